// Pictures the reading programs share for the sounds of a word: the question tile and the
// school-print letters a and l, which the letter cards and keys write too.
#include "drawings.h"
#include "painting.h"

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

// Where a letter of the font has its ink, from the point where it begins on its baseline: the
// outline itself, finer than the font metrics' whole pixels.
QRectF inkOf(const QFont &font, QChar c) {
  QPainterPath letter;
  letter.addText(0, 0, font, QString(c));
  return letter.boundingRect();
}

// How thick the font's o is on each side: its counter within its ink.
QMarginsF ringOf(const QFont &font) {
  QPainterPath o;
  o.addText(0, 0, font, QStringLiteral("o"));
  QList<QPolygonF> parts = o.toSubpathPolygons();
  const auto area = [](const QPolygonF &part) {
    const QRectF r = part.boundingRect();
    return r.width() * r.height();
  };
  std::sort(parts.begin(), parts.end(), [&](const QPolygonF &a, const QPolygonF &b) { return area(a) > area(b); });
  const QRectF outer = parts.value(0).boundingRect(), inner = parts.value(1).boundingRect();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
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

// The a: the ring of the font's o, its counter inset by the o's own thickness, and on its right,
// in place of the ring's side, a stem as wide as the l's from the middle of the ring's top down
// to the baseline.
void schoolA(QPainter &p, const QRectF &bowl, QMarginsF ring, double stem, double baseline, QColor ink) {
  ring.setRight(stem);
  QPainterPath outside, counter, upright;
  outside.addEllipse(bowl);
  counter.addEllipse(bowl.marginsRemoved(ring));
  const double top = bowl.top() + ring.top() / 2;
  upright.addRect(QRectF(bowl.right() - stem, top, stem, baseline - top));
  p.fillPath(outside.subtracted(counter).united(upright), ink);
}

// The l: a straight stem from `top` down to the baseline, where it bends into a hook to the right.
void schoolL(QPainter &p, double x, double top, double baseline, double hook, double stroke, QColor ink) {
  const double bottom = baseline - stroke / 2;
  QPainterPath path(QPointF(x, top));
  path.lineTo(x, bottom - 1.6 * hook);
  path.cubicTo(QPointF(x, bottom + 0.1 * hook), QPointF(x + 1.3 * hook, bottom + 0.1 * hook),
               QPointF(x + 2.2 * hook, bottom - 0.6 * hook));
  p.setPen(schoolInk(ink, stroke));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// How a school letter lies among the font's letters: its strokes, and where its ink lies across
// from the point where the font's letter begins, within `room`.
struct SchoolShape {
  double stroke, hook, left, width;
};

SchoolShape schoolShape(const QFont &font, QChar c, double room) {
  const SchoolLetters l = schoolLettersOf(font);
  const double stroke = l.stroke;
  if (c == u'a') {
    // The font's o with a stem on its right.
    const QRectF o = inkOf(font, u'o');
    const double width = std::min(o.width(), room);
    return {stroke, 0, std::max(0.0, std::min(o.left(), room - width)), width};
  }
  const double bearing = std::max(0.0, inkOf(font, c).left());
  // The stem where the font has it, unless the foot needs that room.
  const double hook = std::min(0.22 * l.xHeight, (room - stroke) / 2.2);
  const double width = stroke + 2.2 * hook;
  return {stroke, hook, std::max(0.0, std::min(bearing, room - width)), width};
}

// A glyph picture: the school a or l as it stands among the letters of `font`, centred across
// the box, on `baseline` or lower where the letter would not fit above it.
void glyphAmong(QPainter &p, QSize s, QChar letter, const QFont &font, double baseline) {
  const double room = s.width() - 1.0;
  const SchoolShape shape = schoolShape(font, letter, room);
  const double top = -inkOf(font, letter == u'a' ? u'o' : letter).top();
  schoolLetter(&p, font, QPointF((s.width() - shape.width) / 2 - shape.left, std::max(baseline, top)), letter,
               Qt::black, room);
}

// Where the glyph's letters stand in its box: a label sets its line from its top; a button or
// a centred label centres the line, its baseline below the middle.
enum class Line { FromTop, Centred };

// The glyph among bold Arial letters of `pixels`, drawn on the background already painted.
void glyphPicture(QPainter &p, QSize s, QChar letter, int pixels, Line line) {
  const QFont font = childFont(pixels);
  const QFontMetricsF m(font);
  const double baseline = line == Line::FromTop ? m.ascent() : (s.height() - m.height()) / 2 + m.ascent();
  glyphAmong(p, s, letter, font, baseline);
}

} // namespace

SchoolLetters schoolLettersOf(const QFont &font) {
  const QRectF stem = inkOf(font, u'l');
  return {QFontMetricsF(font).xHeight(), stem.height(), stem.width()};
}

double schoolLetter(QPainter *p, const QFont &font, QPointF origin, QChar c, QColor ink, double room) {
  const QFontMetricsF m(font);
  const SchoolShape shape = schoolShape(font, c, room);
  const double x = origin.x() + shape.left, base = origin.y();
  if (p && c == u'a') {
    const QRectF o = inkOf(font, u'o');
    schoolA(*p, QRectF(x, base + o.top(), shape.width, o.height()), ringOf(font), shape.stroke, base, ink);
  } else if (p) {
    schoolL(*p, x + shape.stroke / 2, base - schoolLettersOf(font).ascender, base, shape.hook, shape.stroke, ink);
  }
  // The l's foot may reach past the font's advance; the font's bearing follows it.
  return std::max(m.horizontalAdvance(c), shape.left + shape.width + shape.left);
}

double schoolText(QPainter *p, const QFont &font, QPointF origin, const QString &text, QColor ink) {
  const QFontMetricsF m(font);
  double x = origin.x();
  for (const QChar c : text) {
    if (c == u'a' || c == u'l') {
      x += schoolLetter(p, font, QPointF(x, origin.y()), c, ink);
      continue;
    }
    if (p) {
      QPainterPath glyph;
      glyph.addText(x, origin.y(), font, QString(c));
      p->fillPath(glyph, ink);
    }
    x += m.horizontalAdvance(c);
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

// The letter buttons' bold Arial of 48 points, 64 pixels.
void drawSchoolA(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  glyphPicture(p, s, u'a', 64, Line::Centred);
}

void drawSchoolL(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  glyphPicture(p, s, u'l', 64, Line::Centred);
}

// Federkiel's writing line: labels of the same font, the glyph's box at their top.
void drawLineSchoolA(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  glyphPicture(p, s, u'a', 64, Line::FromTop);
}

void drawLineSchoolL(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  glyphPicture(p, s, u'l', 64, Line::FromTop);
}

// Zeilenturm3's strip: labels of bold Arial 36 points, 48 pixels.
void drawStripSchoolA(QPainter &p, QSize s) {
  blackOnStripGrey(p, s);
  glyphPicture(p, s, u'a', 48, Line::FromTop);
}

void drawStripSchoolL(QPainter &p, QSize s) {
  blackOnStripGrey(p, s);
  glyphPicture(p, s, u'l', 48, Line::FromTop);
}

// Zeilenturm1's letter fields: centred labels of bold Arial 53.25 points, 71 pixels.
void drawSchoolAField(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  fieldFrame(p, s);
  glyphPicture(p, s, u'a', 71, Line::Centred);
}

void drawSchoolLField(QPainter &p, QSize s) {
  blackOnWhite(p, s);
  fieldFrame(p, s);
  glyphPicture(p, s, u'l', 71, Line::Centred);
}

} // namespace assets
