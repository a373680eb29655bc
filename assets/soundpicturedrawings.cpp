// Pictures the reading programs share for the sounds of a word: the question tile and the
// school-print letters a and l, which the letter cards write too.
#include "drawings.h"
#include "painting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace assets {

namespace {

// One pixel a bit, as the old letter bitmaps were: white paper, black ink, no grey edges.
void blackOnWhite(QPainter &p, QSize s) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
}

// The same on the light grey of Zeilenturm3's strip, where the built word's letters stand.
void blackOnStripGrey(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  p.fillRect(QRect(QPoint(0, 0), s), QColor(192, 192, 192));
}

// Where the strip's letters (bold Arial of 48 pixels, set from the top of their label) stand:
// a glyph among them shares their baseline, x-height and ascender height.
struct StripLetters {
  double baseline;
  SchoolLetters letters;
};
StripLetters stripLetters() {
  const QFont font = childFont(48);
  SchoolLetters l = schoolLettersOf(font);
  // One pixel a bit draws heavier than the font's smoothed edges: half a pixel less ink.
  l.stroke -= 0.5;
  return {double(QFontMetrics(font).ascent()), l};
}

// The frame of a letter field, one pixel all round like the label's border.
void fieldFrame(QPainter &p, QSize s) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(0, 0, s.width() - 1, s.height() - 1));
}

QPen schoolInk(QColor ink, double width) {
  return QPen(ink, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

void schoolA(QPainter &p, const QRectF &bowl, double stroke, QColor ink) {
  p.setPen(schoolInk(ink, stroke));
  p.setBrush(Qt::NoBrush);
  const double half = stroke / 2;
  p.drawEllipse(bowl.adjusted(half, half, -half, -half));
  p.drawLine(QPointF(bowl.right() - half, bowl.top() + half), QPointF(bowl.right() - half, bowl.bottom()));
}

void schoolL(QPainter &p, double x, double top, double baseline, double hook, double stroke,
             QColor ink) {
  const double bottom = baseline - stroke / 2;
  QPainterPath path(QPointF(x, top));
  path.lineTo(x, bottom - 1.6 * hook);
  path.cubicTo(QPointF(x, bottom + 0.1 * hook), QPointF(x + 1.3 * hook, bottom + 0.1 * hook),
               QPointF(x + 2.2 * hook, bottom - 0.6 * hook));
  p.setPen(schoolInk(ink, stroke));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

SchoolLetters schoolLettersOf(const QFont &font) {
  const QFontMetricsF m(font);
  const QRectF stem = m.tightBoundingRect(QStringLiteral("l"));
  return {m.xHeight(), stem.height(), stem.width()};
}

double schoolText(QPainter *p, const QFont &font, QPointF origin, const QString &text, QColor ink) {
  const QFontMetricsF m(font);
  const SchoolLetters l = schoolLettersOf(font);
  const double base = origin.y();
  double x = origin.x();
  for (const QChar c : text) {
    if (c == u'a') {
      // The bowl as wide as the font's a, with its side bearings.
      const double left = m.leftBearing(c), right = m.rightBearing(c), advance = m.horizontalAdvance(c);
      if (p)
        schoolA(*p, QRectF(x + left, base - l.xHeight, advance - left - right, l.xHeight), l.stroke, ink);
      x += advance;
    } else if (c == u'l') {
      // The stem where the font has it; the foot reaches out to the right, the font's bearing
      // after it.
      const double bearing = m.leftBearing(c), hook = 0.22 * l.xHeight;
      const double stem = x + bearing + l.stroke / 2;
      if (p)
        schoolL(*p, stem, base - l.ascender, base, hook, l.stroke, ink);
      x = std::max(x + m.horizontalAdvance(c), stem + 2.2 * hook + l.stroke / 2 + bearing);
    } else {
      if (p) {
        QPainterPath glyph;
        glyph.addText(x, base, font, QString(c));
        p->fillPath(glyph, ink);
      }
      x += m.horizontalAdvance(c);
    }
  }
  return x - origin.x();
}

void drawQuestionTile(QPainter &p, QSize s) {
  p.save();
  drawWordTile(p, s);
  p.restore();
  designBox(p, s, 150, 150);
  p.setFont(childFont(112));
  p.setPen(QColor(0x34, 0x4a, 0xb4));
  p.drawText(QRectF(0, 0, 150, 150), Qt::AlignCenter, QStringLiteral("?"));
}

void drawSchoolA(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  designBox(p, s, 32, 47);
  schoolA(p, QRectF(2, 18, 28, 27), 5);
}

void drawSchoolL(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  designBox(p, s, 20, 46);
  schoolL(p, 4.5, 2, 45, 5.5, 5);
}

void drawStripSchoolA(QPainter &p, QSize s) {
  blackOnStripGrey(p, s);
  designBox(p, s, 29, 56);
  const StripLetters s48 = stripLetters();
  const SchoolLetters &l = s48.letters;
  // Side bearings as the font's letters have them, so that no neighbour touches the bowl.
  schoolA(p, QRectF(2.5, s48.baseline - l.xHeight, 23, l.xHeight), l.stroke);
}

void drawStripSchoolL(QPainter &p, QSize s) {
  blackOnStripGrey(p, s);
  designBox(p, s, 16, 56);
  const StripLetters s48 = stripLetters();
  const SchoolLetters &l = s48.letters;
  // The foot ends inside the box: the next letter keeps its own side bearing.
  schoolL(p, 0.5 + l.stroke / 2, s48.baseline - l.ascender, s48.baseline, 3.6, l.stroke);
}

void drawSchoolAField(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  fieldFrame(p, s);
  designBox(p, s, 150, 89);
  schoolA(p, QRectF(55, 31, 40, 38), 9);
}

void drawSchoolLField(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  fieldFrame(p, s);
  designBox(p, s, 150, 89);
  schoolL(p, 66, 15, 69, 11, 9);
}

} // namespace assets
