// Pictures the reading programs share for the sounds of a word: the question tile and the
// school-print letters a and l.
#include "drawings.h"
#include "painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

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
  double baseline, xHeight, ascender, stroke;
};
StripLetters stripLetters() {
  const QFont font = childFont(48);
  const QFontMetrics m(font);
  const QFontMetricsF mf(font);
  const QRectF stem = mf.tightBoundingRect(QStringLiteral("l"));
  // One pixel a bit draws heavier than the font's smoothed edges: half a pixel less ink.
  return {double(m.ascent()), mf.xHeight(), stem.height(), stem.width() - 0.5};
}

QPen ink(double width) { return QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// School-print a: a round bowl with a straight stem on its right, standing on the baseline
// at the bottom of `bowl`.
void schoolA(QPainter &p, const QRectF &bowl, double stroke) {
  p.setPen(ink(stroke));
  p.setBrush(Qt::NoBrush);
  const double half = stroke / 2;
  p.drawEllipse(bowl.adjusted(half, half, -half, -half));
  p.drawLine(QPointF(bowl.right() - half, bowl.top() + half), QPointF(bowl.right() - half, bowl.bottom()));
}

// School-print l: a straight stem from `top` down to the baseline, where it bends into a
// hook to the right.
void schoolL(QPainter &p, double x, double top, double baseline, double hook, double stroke) {
  const double bottom = baseline - stroke / 2;
  QPainterPath path(QPointF(x, top));
  path.lineTo(x, bottom - 1.6 * hook);
  path.cubicTo(QPointF(x, bottom + 0.1 * hook), QPointF(x + 1.3 * hook, bottom + 0.1 * hook),
               QPointF(x + 2.2 * hook, bottom - 0.6 * hook));
  p.setPen(ink(stroke));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// The frame of a letter field, one pixel all round like the label's border.
void fieldFrame(QPainter &p, QSize s) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(0, 0, s.width() - 1, s.height() - 1));
}

} // namespace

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
  const StripLetters l = stripLetters();
  // Side bearings as the font's letters have them, so that no neighbour touches the bowl.
  schoolA(p, QRectF(2.5, l.baseline - l.xHeight, 23, l.xHeight), l.stroke);
}

void drawStripSchoolL(QPainter &p, QSize s) {
  blackOnStripGrey(p, s);
  designBox(p, s, 16, 56);
  const StripLetters l = stripLetters();
  // The foot ends inside the box: the next letter keeps its own side bearing.
  schoolL(p, 0.5 + l.stroke / 2, l.baseline - l.ascender, l.baseline, 3.6, l.stroke);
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
