// Drawings of the reading family (Lese).
#include "drawings.h"
#include "painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace assets {

namespace {

// Returns a path rather than drawing, so the same rounded square can serve as a clip with
// setClipPath; the one radius is used for both the x and y corner rounding.
QPainterPath roundedRect(const QRectF &r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

} // namespace

// The back cover is drawn first, 1.5 wider on each side and 1.5 to 2.5 lower, so a red rim shows
// round the pages. Then come two pages that rise from a sunken spine, then lines of text. `sag` is
// 12% of the height: in the word garden (top 47, bottom 58) it is 1.32. In the next-word picture
// (16 to 40) it is 2.88.
void openBook(QPainter &p, double left, double mid, double right, double top, double bottom) {
  const QColor cover(0xd6, 0x3a, 0x2e), coverLine(0x7a, 0x18, 0x10);
  const QColor page(0xff, 0xfd, 0xf4), pageLine(0x8a, 0x80, 0x70);
  // Depth of the dip at the spine, and also how far the page tops bow above `top` between spine
  // and edge.
  const double sag = (bottom - top) * 0.12;
  p.setPen(QPen(coverLine, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(cover);
  QPainterPath back(QPointF(left - 1.5, top + 1.5));
  back.quadTo(QPointF((left + mid) / 2, top - sag + 1.5), QPointF(mid, top + sag + 1.5));
  back.quadTo(QPointF((mid + right) / 2, top - sag + 1.5), QPointF(right + 1.5, top + 1.5));
  back.lineTo(right + 1.5, bottom + 2.5);
  back.quadTo(QPointF((mid + right) / 2, bottom - sag + 2.5), QPointF(mid, bottom + sag + 2.5));
  back.quadTo(QPointF((left + mid) / 2, bottom - sag + 2.5), QPointF(left - 1.5, bottom + 2.5));
  back.closeSubpath();
  p.drawPath(back);

  p.setPen(QPen(pageLine, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(page);
  // Draws the left page (side -1) and then the right page, each from the spine at `mid` out to its
  // own outer edge.
  for (int side : {-1, 1}) {
    const double outer = side < 0 ? left : right;
    // The page starts at the spine, sag below `top`, bows up through a control point sag above
    // `top`, and ends at the outer corner. Its bottom edge mirrors this, ending sag below
    // `bottom`.
    QPainterPath leaf(QPointF(mid, top + sag));
    leaf.quadTo(QPointF((outer + mid) / 2, top - sag), QPointF(outer, top));
    leaf.lineTo(outer, bottom);
    leaf.quadTo(QPointF((outer + mid) / 2, bottom - sag), QPointF(mid, bottom + sag));
    leaf.closeSubpath();
    p.drawPath(leaf);
  }
  // Lines of text, so the pages read as a book and not as a tent.
  const double rows = std::max(2.0, std::floor((bottom - top) / 4.5) - 1);
  // The line width grows with the book but never drops below 0.8. For the 11-high garden book
  // 11/22 gives 0.5, so 0.8 is used. For the 24-high book it is about 1.09.
  p.setPen(QPen(QColor(0x9a, 0xa4, 0xb4), std::max(0.8, (bottom - top) / 22), Qt::SolidLine,
                Qt::RoundCap));
  for (int side : {-1, 1}) {
    const double outer = side < 0 ? left : right;
    // `rows` is a double here. Rows are spaced evenly between top and bottom: the garden book gets
    // floor(11/4.5) - 1 = 1, raised to the minimum of 2. The next-word book gets floor(24/4.5) - 1
    // = 4.
    for (int i = 1; i <= rows; ++i) {
      const double y = top + (bottom - top) * i / (rows + 1);
      // Each line runs from 18% to 85% of the way from spine to edge. Its spine end is lowered by
      // half the sag so it follows the page's dip.
      const double a = mid + (outer - mid) * 0.18, b = mid + (outer - mid) * 0.85;
      p.drawLine(QPointF(a, y + sag * 0.5), QPointF(b, y));
    }
  }
}

// Seven corners in order: shaft top-left, shaft top at the neck, head top, tip, head bottom, shaft
// bottom at the neck, shaft bottom-left. `mid` is the y of the centre line. The next-word arrow
// (56, 81, 106, 26.5, 7, 19) has its shaft at y 19.5 to 33.5, its head at 7.5 to 45.5 and its tip
// at x 106.
QPolygonF rightArrow(double left, double neck, double tip, double mid, double shaft, double head) {
  return QPolygonF({QPointF(left, mid - shaft), QPointF(neck, mid - shaft),
                    QPointF(neck, mid - head), QPointF(tip, mid), QPointF(neck, mid + head),
                    QPointF(neck, mid + shaft), QPointF(left, mid + shaft)});
}

// Works in the 32x32 coordinates of `disc`. The sun and cloud marks reuse it by translating and
// scaling the painter before the call. The eyes sit 4.7 either side of the centre x 16.
void face(QPainter &p, QColor ink, bool smile) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(11.3, 12.2), 2.3, 2.9);
  p.drawEllipse(QPointF(20.7, 12.2), 2.3, 2.9);
  p.setPen(roundPen(ink, 2.6));
  p.setBrush(Qt::NoBrush);
  QPainterPath mouth;
  // In y-down coordinates a control point below the end points (27.5 under 18) makes the middle
  // sag, which turns the corners up into a smile. The frown puts its control point (16.5) above
  // its ends (24.5).
  if (smile) {
    mouth.moveTo(8.5, 18);
    mouth.quadTo(16, 27.5, 23.5, 18);
  } else {
    mouth.moveTo(9.5, 24.5);
    mouth.quadTo(16, 16.5, 22.5, 24.5);
  }
  p.drawPath(mouth);
}

// Drawing order matters. The stems come first and the book covers their feet (stems end at 50, the
// book starts at 47). The flower heads, each 2 above its stem's top, hide the stem ends. The
// border comes last so it lies over everything at the tile's edge.
void drawWordGarden(QPainter &p, QSize s) {
  designBox(p, s, 64, 64);

  // The same tile as the math family's icon: sky above, grass below.
  const QPainterPath tile = gardenTile(p, QRectF(0.5, 0.5, 63, 63));

  // A, B, C growing out of an open book.
  stem(p, 13, 38, 50, false);
  // Stem tops step up by 11 from left to right (38, 27, 16), so the three flowers climb like a
  // staircase.
  stem(p, 32, 27, 50, true);
  stem(p, 51, 16, 50, true);
  openBook(p, 4, 32, 60, 47, 58);
  flower(p, QPointF(13, 36), 12, QColor(0xff, 0x4d, 0x4d), QStringLiteral("A"));
  flower(p, QPointF(32, 25), 12, QColor(0x3d, 0x7d, 0xff), QStringLiteral("B"));
  flower(p, QPointF(51, 14), 12, QColor(0xff, 0x8c, 0x1a), QStringLiteral("C"));
  gardenBorder(p, tile);
}

// The ink is a dark shade of the disc's own colour, green for happy and red for sad.
void drawHappyFace(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  disc(p, QColor(0x3c, 0xc0, 0x4a));
  face(p, QColor(0x0c, 0x3a, 0x14), true);
}

void drawSadFace(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  disc(p, QColor(0xf0, 0x40, 0x3a));
  face(p, QColor(0x4a, 0x08, 0x08), false);
}

// The book takes the left part of the 109x53 design (x 4 to 48) and the green arrow the right
// part. The arrow's gradient spans y 7 to 46, about the height of its head, 7.5 to 45.5.
void drawNextWord(QPainter &p, QSize s) {
  designBox(p, s, 109, 53);
  openBook(p, 4, 26, 48, 16, 40);

  QLinearGradient g(0, 7, 0, 46);
  g.setColorAt(0, QColor(0x5c, 0xd6, 0x5c));
  g.setColorAt(1, QColor(0x17, 0x96, 0x2e));
  p.setPen(QPen(QColor(0x0c, 0x5c, 0x1a), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPolygon(rightArrow(56, 81, 106, 26.5, 7, 19));
}

namespace {

// The speaker with three waves, in a 109x37 design with the box at x 33..79.
void speakerShape(QPainter &p) {
  // The design is 109x37. The box sits at x 33 to 43 and the cone widens from x 43 to 55 over y
  // 3.5 to 33.5. Both are centred on y 18.5, as are the waves.
  const QColor body(0x2e, 0x3f, 0x55), line(0x14, 0x1e, 0x2c);
  QLinearGradient g(0, 4, 0, 33);
  g.setColorAt(0, body.lighter(160));
  g.setColorAt(1, body);
  p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(33, 12, 10, 13), 1.5, 1.5);
  // The cone's narrow end matches the box's top and bottom (12 and 25), so the two shapes join
  // without a step.
  p.drawPolygon(QPolygonF({QPointF(43, 12), QPointF(55, 3.5), QPointF(55, 33.5), QPointF(43, 25)}));

  // Three waves, growing outward: the sound.
  p.setBrush(Qt::NoBrush);
  const QColor wave(0x1e, 0x6c, 0xe6);
  for (int i = 0; i < 3; ++i) {
    // Radii 7, 13.5 and 20 around (55, 18.5), the cone's mouth. Qt measures arc angles in
    // sixteenths of a degree with 0 at three o'clock, so -50 to +50 degrees opens the arcs to the
    // right.
    const double r = 7 + i * 6.5;
    p.setPen(roundPen(wave, 3.2));
    p.drawArc(QRectF(55 - r, 18.5 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  }
}

} // namespace

void drawSpeaker(QPainter &p, QSize s) {
  designBox(p, s, 109, 37);
  speakerShape(p);
}

void drawSpeakerIcon(QPainter &p, QSize s) {
  designBox(p, s, 50, 50);
  p.translate(-31.5, 6.5);
  speakerShape(p);
}

namespace {

// Eleven cards. drawLetterCard takes card numbers 1 to 11 in this order.
const char *const kCardCapitals[] = {"A", "E", "F", "I", "L", "M", "O", "P", "S", "Sch", "U"};
// The width and height the letters of a card may take, inside the border.
constexpr double kCardRoom = 102;

// The capital and the small letter side by side; "Sch" and "sch" go on two lines.
bool twoLineCard(const QString &capital) { return capital.size() > 1; }
// The gaps are fractions of the pixel size, so they shrink along with the letters when
// cardLetterPx steps down.
double cardGap(double px) { return px * 0.22; }
double cardLineGap(double px) { return px * 0.3; }

// Passing a null painter makes schoolText only measure. A one-line card must hold capital, gap and
// small letter side by side in kCardRoom. A two-line card needs its wider line, and also two
// capital heights plus the line gap stacked, to fit.
bool cardFits(const QString &capital, double px) {
  const QFont font = childFont(px);
  const double a = schoolText(nullptr, font, {}, capital, {});
  const double b = schoolText(nullptr, font, {}, capital.toLower(), {});
  if (twoLineCard(capital))
    return std::max(a, b) <= kCardRoom &&
           2 * QFontMetricsF(font).capHeight() + cardLineGap(px) <= kCardRoom;
  return a + cardGap(px) + b <= kCardRoom;
}

// One size for the letters of every card, the largest at which the widest card still fits,
// so that no card's letters look smaller than the card's beside it.
double cardLetterPx() {
  // Worked out once, on the first call, and kept for the rest of the run. The fonts are fixed
  // before start, so every run gets the same size.
  static const double px = [] {
    // px only ever decreases. Each capital starts from the size the earlier ones left, steps down
    // by 1 until it fits, and stops at 10 even if it still does not fit there. So with text
    // narrowing as px falls, the final px fits every capital that fitted above 10.
    double px = 72;
    for (const char *capital : kCardCapitals)
      while (px > 10 && !cardFits(QString::fromLatin1(capital), px))
        px -= 1;
    return px;
  }();
  return px;
}

} // namespace

void drawLetterCard(QPainter &p, QSize s, int number) {
  // The card number is clamped to 1 to 11 before indexing. For example, 0 gives "A" and 12 gives
  // "Sch".
  const QString capital = QString::fromLatin1(kCardCapitals[std::clamp(number, 1, 11) - 1]);
  const QString small = capital.toLower();
  // A substring test on "AEIOU". It is true only for the single vowels; "Sch" is not contained.
  const bool vowel = QStringLiteral("AEIOU").contains(capital);

  designBox(p, s, 127, 127);
  const QColor border = vowel ? QColor(0xe0, 0x3c, 0x34) : QColor(0x26, 0x66, 0xd0);
  QLinearGradient paper(0, 0, 0, 127);
  paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
  paper.setColorAt(1, QColor(0xff, 0xf4, 0xcc));
  // The 7-wide pen is centred on the rounded square's edge at 4 and 123. Its outer edge reaches
  // 0.5 and 126.5, inside the 127 box.
  p.setPen(QPen(border, 7));
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(4, 4, 119, 119), 13, 13);

  // The small a and l in school print, as the children write them: the font's l is a bare
  // stem that reads as a capital I.
  const double px = cardLetterPx();
  const QFont font = childFont(px);
  const double cap = QFontMetricsF(font).capHeight();
  const QColor ink(0x1a, 0x20, 0x3c);
  const auto width = [&](const QString &text) { return schoolText(nullptr, font, {}, text, ink); };
  // Only "Sch" takes two lines. The block of two capital heights plus the gap is centred on 63.5,
  // the middle of the card. Take cap 28 and px 40: the gap is 12 and the block 68. The first
  // baseline is 63.5 - 34 + 28 = 57.5 and the second 63.5 + 34 = 97.5.
  if (twoLineCard(capital)) {
    const double block = 2 * cap + cardLineGap(px);
    const double first = 63.5 - block / 2 + cap, second = 63.5 + block / 2;
    schoolText(&p, font, {(127 - width(capital)) / 2, first}, capital, ink);
    schoolText(&p, font, {(127 - width(small)) / 2, second}, small, ink);
  } else {
    // Centres the whole row (capital, gap, small letter) across the 127 width.
    const double left = (127 - (width(capital) + cardGap(px) + width(small))) / 2;
    // Dropping the baseline half a capital height below the middle centres the capitals
    // vertically.
    const double base = 63.5 + cap / 2;
    schoolText(&p, font, {left, base}, capital, ink);
    schoolText(&p, font, {left + width(capital) + cardGap(px), base}, small, ink);
  }
}

void drawWordTile(QPainter &p, QSize s) {
  // Insetting the rectangle by 0.8 keeps the 1.2-wide pen, which reaches 0.6 outside the path,
  // inside the 104 box.
  designBox(p, s, 104, 104);
  p.setPen(QPen(QColor(0xa8, 0xb4, 0xc2), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.8, 0.8, 102.4, 102.4), 10, 10);
}

void drawDonkey(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);
  const QColor coat(0x9c, 0x98, 0x96), dark(0x4a, 0x46, 0x44), light(0xee, 0xea, 0xe4);
  const QPen outline(dark, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Every later coordinate is in this shrunk, shifted frame. The ear ellipses reach slightly above
  // y 0 in design units, and the 6 downward shift keeps their tips in the picture.
  p.translate(4, 6); // room for the ear tips
  p.scale(0.92, 0.92);

  // Legs on the far side first, a shade darker.
  p.setPen(outline);
  // The far legs come before the body. The body's lower edge (y 58) then covers their tops at 52,
  // leaving only their lower parts showing.
  for (const QPointF &leg : {QPointF(33, 52), QPointF(63, 52)}) {
    p.setBrush(coat.darker(120));
    p.drawRoundedRect(QRectF(leg.x() - 2.8, leg.y(), 5.6, 28), 2.5, 2.5);
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(leg.x() - 3.2, leg.y() + 26, 6.4, 4.5), 1.5, 1.5);
  }

  // Tail with its dark tuft.
  p.setPen(roundPen(dark, 2.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath tail(QPointF(70, 40));
  tail.quadTo(QPointF(77, 46), QPointF(76, 60));
  p.drawPath(tail);
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawEllipse(QPointF(76, 62), 2.8, 5);

  // Body, neck and head as one shape, so the outline runs round the whole animal.
  QPainterPath body;
  body.addRoundedRect(QRectF(24, 33, 48, 25), 12.5, 12.5);
  QPainterPath neck(QPointF(24, 48));
  neck.lineTo(36, 36);
  neck.lineTo(25, 15);
  neck.lineTo(12, 21);
  neck.closeSubpath();
  QPainterPath head;
  head.addRoundedRect(QRectF(-6.5, -14, 13, 28), 6.5, 6.5);
  // The head is designed upright around its own centre, then moved to (12, 28) and turned 32
  // degrees. Features placed through `tilt.map` stay on the head: the muzzle point (0, 11) lands
  // at about (6.2, 37.3).
  QTransform tilt;
  tilt.translate(12, 28);
  tilt.rotate(32);
  const QPainterPath animal = body.united(neck).united(tilt.map(head));
  QLinearGradient fur(0, 12, 0, 60);
  fur.setColorAt(0, coat.lighter(112));
  fur.setColorAt(1, coat);
  p.setPen(outline);
  p.setBrush(fur);
  p.drawPath(animal);

  // Pale belly and muzzle, as donkeys have.
  p.save();
  p.setClipPath(animal);
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(QPointF(48, 60), 22, 7);
  p.drawEllipse(tilt.map(QPointF(0, 11)), 8, 7);
  p.restore();
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawPath(animal);

  // Near legs.
  for (const QPointF &leg : {QPointF(28, 52), QPointF(58, 52)}) {
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(leg.x() - 3, leg.y(), 6, 29), 2.5, 2.5);
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(leg.x() - 3.4, leg.y() + 27, 6.8, 4.5), 1.5, 1.5);
  }

  // The long ears: what says "donkey" and not "horse".
  for (const auto &[at, angle] :
       {std::pair{QPointF(21, 8), 24.0}, std::pair{QPointF(14.5, 8.5), -8.0}}) {
    // Each ear is drawn in its own rotated frame around its base. Save and restore keep one ear's
    // turn from carrying over into the next ear or the features.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(outline);
    p.setBrush(coat);
    p.drawEllipse(QPointF(0, 0), 4.2, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xb8, 0xb4));
    p.drawEllipse(QPointF(0, 1), 2, 7.5);
    p.setBrush(dark);
    p.drawEllipse(QPointF(0, -9), 2.4, 2.6); // dark tip
    p.restore();
  }

  // Short upright mane along the neck, eye and nostril.
  p.setPen(roundPen(dark, 3.2));
  p.drawLine(QPointF(25, 17), QPointF(35, 36));
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  // The eye and nostril go through the same head transform as the muzzle, so they follow the
  // head's tilt.
  p.drawEllipse(tilt.map(QPointF(1.2, -4)), 1.9, 2.1);
  p.drawEllipse(tilt.map(QPointF(-3, 10.5)), 1.2, 1.6);
  p.setPen(roundPen(dark, 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(tilt.map(QPointF(-2.5, 13.2)), tilt.map(QPointF(2, 13.2))); // mouth
}

void drawLamp(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);

  // Warm light around the bulb: the lamp is on.
  QRadialGradient glow(QPointF(44, 50), 36);
  // The gradient's radius matches the ellipse's, so the glow fades to fully clear exactly at its
  // rim.
  glow.setColorAt(0, QColor(0xff, 0xe8, 0x60, 200));
  glow.setColorAt(1, QColor(0xff, 0xe8, 0x60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(44, 50), 36, 36);
  // Four short rays spread down and out from below the shade, two on each side.
  p.setPen(roundPen(QColor(0xf5, 0xb4, 0x00), 2.6));
  p.drawLine(QPointF(17, 55), QPointF(9, 62));
  p.drawLine(QPointF(71, 55), QPointF(79, 62));
  p.drawLine(QPointF(24, 60), QPointF(19, 70));
  p.drawLine(QPointF(64, 60), QPointF(69, 70));

  // Stand and foot.
  QLinearGradient brass(40, 0, 48, 0);
  brass.setColorAt(0, QColor(0xe8, 0xc2, 0x50));
  brass.setColorAt(1, QColor(0x9c, 0x74, 0x10));
  p.setPen(QPen(QColor(0x6a, 0x4c, 0x08), 1));
  p.setBrush(brass);
  p.drawRect(QRectF(41.5, 46, 5, 30));
  QLinearGradient foot(0, 72, 0, 86);
  foot.setColorAt(0, QColor(0x8a, 0x4a, 0x22));
  foot.setColorAt(1, QColor(0x52, 0x28, 0x0e));
  p.setPen(QPen(QColor(0x3a, 0x1a, 0x06), 1.2));
  p.setBrush(foot);
  QPainterPath base(QPointF(22, 85));
  base.quadTo(QPointF(24, 74), QPointF(44, 73));
  base.quadTo(QPointF(64, 74), QPointF(66, 85));
  base.closeSubpath();
  p.drawPath(base);

  // The bulb (y 41 to 53) is drawn before the shade. The shade's curved bottom, about 46.5 at the
  // centre, then covers its top so only the lower part glows below the rim.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xfb, 0xd8));
  p.drawEllipse(QPointF(44, 47), 8, 6);

  // The shade: wide at the bottom, with a band along its rim.
  QLinearGradient cloth(12, 0, 76, 0);
  cloth.setColorAt(0, QColor(0xff, 0x9a, 0x3a));
  cloth.setColorAt(0.45, QColor(0xff, 0x7a, 0x1a));
  cloth.setColorAt(1, QColor(0xc8, 0x4a, 0x10));
  QPainterPath shade(QPointF(30, 8));
  shade.lineTo(58, 8);
  shade.lineTo(76, 44);
  shade.quadTo(QPointF(44, 49), QPointF(12, 44));
  shade.closeSubpath();
  p.setPen(QPen(QColor(0x8a, 0x30, 0x08), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(cloth);
  p.drawPath(shade);
  p.setPen(roundPen(QColor(0x8a, 0x30, 0x08), 3));
  QPainterPath band(QPointF(14, 40));
  band.quadTo(QPointF(44, 45), QPointF(74, 40));
  p.drawPath(band);
}

void drawBowl(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);
  const QColor glaze(0x2f, 0x7f, 0xd8), line(0x12, 0x3c, 0x78);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(QPointF(44, 78), 26, 4.5);

  // Foot ring, then the body from rim to foot.
  p.setPen(QPen(line, 1.4));
  p.setBrush(glaze.darker(125));
  p.drawRoundedRect(QRectF(29, 68, 30, 9), 3, 3);
  QLinearGradient body(4, 0, 84, 0);
  body.setColorAt(0, glaze.lighter(140));
  body.setColorAt(0.4, glaze);
  body.setColorAt(1, glaze.darker(150));
  // The body's top closes with a straight line at y 36 from x 84 back to 4. The opening ellipse
  // drawn later spans exactly x 4 to 84 at that height and hides it.
  QPainterPath outside(QPointF(4, 36));
  outside.cubicTo(QPointF(6, 60), QPointF(26, 72), QPointF(44, 72));
  outside.cubicTo(QPointF(62, 72), QPointF(82, 60), QPointF(84, 36));
  outside.closeSubpath();
  p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(body);
  p.drawPath(outside);

  // A band of white dots, as on a painted bowl.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xff, 0xff, 230));
  // Seven dots, x from 12.5 to 75.5. Each rises by 5·(|i|/3)² toward the sides to follow the
  // bowl's curve: 53 at the centre and 48 at the ends. They also shrink outward, to 1.85 by 2.15
  // at the ends.
  for (int i = -3; i <= 3; ++i) {
    const double x = 44 + i * 10.5;
    const double y = 53 + std::pow(std::abs(i) / 3.0, 2) * -5;
    p.drawEllipse(QPointF(x, y), 2.6 - std::abs(i) * 0.25, 2.6 - std::abs(i) * 0.15);
  }

  // The opening: the inside lit at the front, in shadow at the back wall.
  QLinearGradient inside(0, 24, 0, 48);
  inside.setColorAt(0, QColor(0x9c, 0xb8, 0xd8));
  inside.setColorAt(1, QColor(0xee, 0xf6, 0xff));
  p.setPen(QPen(line, 1.6));
  p.setBrush(inside);
  p.drawEllipse(QPointF(44, 36), 40, 12);
  p.setPen(QPen(QColor(0xff, 0xff, 0xff, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles count counter-clockwise from three o'clock in sixteenths of a degree. 200 to 340
  // degrees is the lower, front part of the rim, where the highlight sits.
  p.drawArc(QRectF(6, 25.5, 76, 21), 200 * 16, 140 * 16);
}

void drawStove(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);
  const QColor iron(0x3a, 0x40, 0x48), line(0x12, 0x14, 0x18);

  // Stovepipe up to the top edge.
  QLinearGradient pipe(37, 0, 51, 0);
  pipe.setColorAt(0, QColor(0x70, 0x78, 0x82));
  pipe.setColorAt(1, QColor(0x26, 0x2a, 0x30));
  p.setPen(QPen(line, 1.2));
  p.setBrush(pipe);
  p.drawRect(QRectF(37, 1, 14, 22));
  // A collar round the pipe, wider than the pipe itself.
  p.drawRect(QRectF(35, 14, 18, 4));

  // Legs, body and the top plate.
  p.setBrush(iron.darker(130));
  // The legs come before the body, whose bottom at 78 covers their tops at 76.
  p.drawRect(QRectF(19, 76, 6, 10));
  p.drawRect(QRectF(63, 76, 6, 10));
  QLinearGradient body(14, 0, 74, 0);
  body.setColorAt(0, iron.lighter(150));
  body.setColorAt(0.5, iron);
  body.setColorAt(1, iron.darker(150));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(15, 26, 58, 52), 4, 4);
  p.drawRoundedRect(QRectF(11, 21, 66, 8), 3, 3);

  // The door with the fire behind its window.
  p.setBrush(QColor(0x58, 0x60, 0x6a));
  p.drawRoundedRect(QRectF(22, 34, 44, 32), 4, 4);
  QLinearGradient embers(0, 38, 0, 62);
  embers.setColorAt(0, QColor(0x5a, 0x14, 0x08));
  embers.setColorAt(1, QColor(0xc8, 0x3a, 0x08));
  p.setBrush(embers);
  p.drawRoundedRect(QRectF(26, 38, 36, 24), 3, 3);
  p.save();
  // The clip keeps flames and log inside the window's rounded corners. Restore removes it again
  // before the glint and handle are drawn.
  p.setClipPath(roundedRect(QRectF(26, 38, 36, 24), 3));
  p.setPen(Qt::NoPen);
  // Each flame stands on y 60, `w` to either side of `x`, with its tip `h` higher. flame(45, 8,
  // 22) spans x 37 to 53 and peaks at (45, 38), the window's top edge.
  auto flame = [&](double x, double w, double h, QColor c) {
    QPainterPath f(QPointF(x - w, 60));
    f.cubicTo(QPointF(x - w, 60 - h * 0.5), QPointF(x - w * 0.2, 60 - h * 0.6), QPointF(x, 60 - h));
    f.cubicTo(QPointF(x + w * 0.3, 60 - h * 0.6), QPointF(x + w, 60 - h * 0.5), QPointF(x + w, 60));
    f.closeSubpath();
    p.setBrush(c);
    p.drawPath(f);
  };
  flame(34, 7, 19, QColor(0xff, 0x6a, 0x10));
  flame(45, 8, 22, QColor(0xff, 0x80, 0x10));
  flame(55, 6, 16, QColor(0xff, 0x6a, 0x10));
  // The yellow cores come after the orange flames so they sit inside them.
  flame(37, 4, 12, QColor(0xff, 0xd0, 0x30));
  flame(46, 5, 15, QColor(0xff, 0xe0, 0x40));
  flame(54, 3.5, 10, QColor(0xff, 0xd0, 0x30));
  p.setBrush(QColor(0x6e, 0x3c, 0x1a));
  p.drawRoundedRect(QRectF(29, 57, 30, 4.5), 2, 2);
  p.restore();
  p.setPen(QPen(QColor(0xd8, 0xdc, 0xe0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(28, 40), QPointF(34, 40)); // glint on the glass

  // Handle and ash drawer.
  p.setPen(QPen(line, 1));
  p.setBrush(QColor(0xc8, 0xcc, 0xd2));
  p.drawRoundedRect(QRectF(62, 46, 6, 9), 2, 2);
  p.setBrush(QColor(0x22, 0x26, 0x2c));
  p.drawRoundedRect(QRectF(28, 69, 32, 4), 2, 2);
}

namespace {

// Light waves on water, each a small double arc around its point.
void waves(QPainter &p, std::initializer_list<QPointF> at, QColor colour) {
  p.setPen(roundPen(colour, 1.6));
  p.setBrush(Qt::NoBrush);
  for (const QPointF &w : at) {
    QPainterPath wave(QPointF(w.x() - 6, w.y()));
    wave.quadTo(QPointF(w.x() - 3, w.y() - 2.5), QPointF(w.x(), w.y()));
    wave.quadTo(QPointF(w.x() + 3, w.y() - 2.5), QPointF(w.x() + 6, w.y()));
    p.drawPath(wave);
  }
}

} // namespace

void drawLake(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);
  // The clip rounds the picture's corners and cuts the water ellipse, which reaches x -12 to 100.
  // It is switched off at the end so it does not stay on the painter.
  p.setClipPath(roundedRect(QRectF(0, 0, 88, 88), 9));

  QLinearGradient sky(0, 0, 0, 36);
  sky.setColorAt(0, QColor(0x7c, 0xc6, 0xff));
  sky.setColorAt(1, QColor(0xd6, 0xf0, 0xff));
  // The fill reaches y 40, below the gradient's end at 36, so the band under the hills keeps the
  // palest sky colour.
  p.fillRect(QRectF(0, 0, 88, 40), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd8, 0x30));
  p.drawEllipse(QPointF(72, 11), 6.5, 6.5);

  // Far shore: green hills with trees.
  p.setBrush(QColor(0x5a, 0xa8, 0x48));
  QPainterPath hills(QPointF(0, 38));
  hills.quadTo(QPointF(18, 22), QPointF(40, 33));
  hills.quadTo(QPointF(62, 20), QPointF(88, 34));
  hills.lineTo(88, 44);
  hills.lineTo(0, 44);
  hills.closeSubpath();
  p.drawPath(hills);
  // Trunks go before crowns so each crown covers the top of its trunk.
  for (const QPointF &t : {QPointF(14, 27), QPointF(22, 29), QPointF(66, 26)}) {
    p.setBrush(QColor(0x6a, 0x44, 0x22));
    p.drawRect(QRectF(t.x() - 1, t.y(), 2, 7));
    p.setBrush(QColor(0x2e, 0x7a, 0x2e));
    p.drawEllipse(t, 4.5, 5.5);
  }

  // The water, wider than the picture, with light waves on it.
  QLinearGradient water(0, 36, 0, 72);
  water.setColorAt(0, QColor(0x3a, 0x8c, 0xe0));
  water.setColorAt(1, QColor(0x18, 0x5c, 0xb0));
  p.setBrush(water);
  // The water's top at y 35 covers the lower edge of the hills, which ends at 44.
  p.drawEllipse(QPointF(44, 55), 56, 20);
  waves(p, {QPointF(22, 48), QPointF(50, 45), QPointF(64, 55), QPointF(34, 58), QPointF(52, 66)},
        QColor(0xd8, 0xee, 0xff));

  // Near shore: meadow with reeds on both sides.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4c, 0xb8, 0x3c));
  QPainterPath meadow(QPointF(0, 70));
  meadow.quadTo(QPointF(44, 62), QPointF(88, 72));
  meadow.lineTo(88, 88);
  meadow.lineTo(0, 88);
  meadow.closeSubpath();
  p.drawPath(meadow);
  // Each reed is a stalk leaning by `lean` from its base, with a brown head 4 by 9 placed near the
  // top at 0.8 of the lean.
  auto reed = [&](double x, double base, double h, double lean) {
    p.setPen(roundPen(QColor(0x2a, 0x7a, 0x22), 1.6));
    p.drawLine(QPointF(x, base), QPointF(x + lean, base - h));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x4a, 0x20));
    p.drawRoundedRect(QRectF(x + lean * 0.8 - 2, base - h + 3, 4, 9), 2, 2);
  };
  reed(7, 80, 30, -2);
  reed(12, 82, 36, 0);
  reed(17, 80, 27, 2);
  reed(71, 80, 28, -2);
  reed(77, 82, 34, 1);
  reed(83, 80, 25, 3);
  p.setClipping(false);
}

void drawIsland(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);
  p.setClipPath(roundedRect(QRectF(0, 0, 88, 88), 9));

  // Open sea up to the horizon: water on every side of the land, unlike the lake.
  QLinearGradient sky(0, 0, 0, 30);
  sky.setColorAt(0, QColor(0x7c, 0xc6, 0xff));
  sky.setColorAt(1, QColor(0xd6, 0xf0, 0xff));
  p.fillRect(QRectF(0, 0, 88, 30), sky);
  QLinearGradient sea(0, 30, 0, 88);
  sea.setColorAt(0, QColor(0x3a, 0x8c, 0xe0));
  sea.setColorAt(1, QColor(0x12, 0x4e, 0xa6));
  p.fillRect(QRectF(0, 30, 88, 58), sea);

  // The island: a sandy beach all round, a green hill with round bushes on it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0xf0, 0xff));
  // The surf ellipse is 3 wider and 2 taller than the beach on each side, leaving a pale ring
  // round the sand.
  p.drawEllipse(QPointF(44, 58), 38, 12);   // surf round the beach
  p.setBrush(QColor(0xf2, 0xd2, 0x8a));
  p.drawEllipse(QPointF(44, 57), 35, 10);
  p.setBrush(QColor(0x4c, 0xae, 0x3c));
  // The hill's top is a cubic. Its base curves back through a control at y 62 to the start,
  // dipping to about 59 in the middle, onto the beach.
  QPainterPath hill(QPointF(16, 56));
  hill.cubicTo(QPointF(22, 30), QPointF(62, 26), QPointF(72, 56));
  hill.quadTo(QPointF(44, 62), QPointF(16, 56));
  p.drawPath(hill);
  p.setBrush(QColor(0x38, 0x8e, 0x2c));
  for (const QPointF &b : {QPointF(34, 42), QPointF(46, 38), QPointF(56, 45)})
    p.drawEllipse(b, 6, 5);

  // Waves on the water in front of and beside the island.
  waves(p, {QPointF(10, 40), QPointF(78, 38), QPointF(18, 76), QPointF(44, 80), QPointF(70, 75)},
        QColor(0xe4, 0xf4, 0xff));
  p.setClipping(false);
}

void drawSubmarine(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);
  p.setClipPath(roundedRect(QRectF(0, 0, 88, 88), 9));

  // Sky above the surface, sea below: the periscope looks out.
  p.fillRect(QRectF(0, 0, 88, 16), QColor(0xd6, 0xf0, 0xff));
  QLinearGradient sea(0, 14, 0, 88);
  sea.setColorAt(0, QColor(0x4a, 0xaa, 0xea));
  sea.setColorAt(1, QColor(0x12, 0x4a, 0x96));
  QPainterPath water(QPointF(0, 16));
  // Four humps, each 22 wide, with controls at y 12. That puts the crests at 14 along a surface at
  // 16, across the full 88.
  for (int i = 0; i < 4; ++i)
    water.quadTo(QPointF(i * 22 + 11, 12), QPointF(i * 22 + 22, 16));
  water.lineTo(88, 88);
  water.lineTo(0, 88);
  water.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawPath(water);

  const QColor yellow(0xff, 0xd0, 0x1a), line(0x8a, 0x5a, 0x00);
  p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

  // Periscope, tail fins and propeller behind the hull.
  p.setBrush(QColor(0x9a, 0xa2, 0xac));
  QPainterPath scope(QPointF(49, 34));
  scope.lineTo(49, 8);
  scope.lineTo(60, 8);
  scope.lineTo(60, 13);
  scope.lineTo(54, 13);
  scope.lineTo(54, 34);
  scope.closeSubpath();
  p.drawPath(scope);
  p.setBrush(yellow.darker(115));
  p.drawPolygon(QPolygonF({QPointF(14, 52), QPointF(6, 40), QPointF(12, 40), QPointF(22, 50)}));
  p.drawPolygon(QPolygonF({QPointF(14, 60), QPointF(6, 72), QPointF(12, 72), QPointF(22, 62)}));
  p.setBrush(QColor(0x8a, 0x92, 0x9c));
  p.drawEllipse(QPointF(5, 50), 2.5, 5.5);
  p.drawEllipse(QPointF(5, 62), 2.5, 5.5);

  // Hull and tower.
  QLinearGradient paint(0, 30, 0, 70);
  paint.setColorAt(0, yellow.lighter(130));
  paint.setColorAt(1, yellow.darker(115));
  p.setBrush(paint);
  // The tower comes before the hull, whose top at 43 covers the tower's lower part (down to 50).
  // Both share one gradient so they read as one body.
  p.drawRoundedRect(QRectF(34, 28, 26, 22), 5, 5);
  QPainterPath hull(QPointF(8, 56));
  hull.cubicTo(QPointF(8, 49), QPointF(16, 43), QPointF(30, 43));
  hull.lineTo(68, 43);
  hull.cubicTo(QPointF(80, 43), QPointF(85, 50), QPointF(85, 56));
  hull.cubicTo(QPointF(85, 62), QPointF(80, 69), QPointF(68, 69));
  hull.lineTo(30, 69);
  hull.cubicTo(QPointF(16, 69), QPointF(8, 63), QPointF(8, 56));
  p.drawPath(hull);

  // Round windows.
  for (double x : {32.0, 48.0, 64.0}) {
    p.setPen(QPen(line, 1.2));
    p.setBrush(QColor(0xe0, 0xe4, 0xea));
    p.drawEllipse(QPointF(x, 56), 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x7c, 0xc8));
    p.drawEllipse(QPointF(x, 56), 3.6, 3.6);
    p.setBrush(QColor(0xff, 0xff, 0xff, 200));
    p.drawEllipse(QPointF(x - 1.2, 54.8), 1.1, 1.1);
  }

  // Bubbles rising from the propeller.
  p.setPen(QPen(QColor(0xe8, 0xf6, 0xff), 1.1));
  p.setBrush(QColor(0xff, 0xff, 0xff, 60));
  for (const QPointF &b : {QPointF(8, 35), QPointF(13, 28), QPointF(7, 22), QPointF(18, 77),
                           QPointF(26, 82)})
    p.drawEllipse(b, 2.2, 2.2);
  p.setClipping(false);
}

} // namespace assets

namespace assets {

namespace {

// The square both marks stand in: a coloured ground inside a thick frame.
void markGround(QPainter &p, QColor ground, QColor frame) {
  // An 8-wide pen centred on the edge at 4 and 106 reaches out to 0 and 110, so the frame fills
  // the 110 box exactly. Square caps and mitre joins keep its corners sharp.
  p.setPen(QPen(frame, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(ground);
  p.drawRect(QRectF(4, 4, 102, 102));
}

} // namespace

void drawSunMark(QPainter &p, QSize s) {
  designBox(p, s, 110, 110);
  markGround(p, QColor(0xbf, 0xe6, 0xff), QColor(0x22, 0xa0, 0x3a));

  const QPointF c(55, 55);
  const QColor yellow(0xff, 0xd4, 0x1a), rim(0xe0, 0x8a, 0x00);
  // Twelve rays, long and short by turns.
  p.setPen(QPen(rim, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(yellow);
  for (int i = 0; i < 12; ++i) {
    // Rays every 30 degrees, 0.16 radians either side of the centre at the base. The base lies at
    // radius 25, just under the disc's 26, so the disc hides it. Even rays reach 45 and odd ones
    // 38.
    const double a = i * M_PI / 6, w = 0.16;
    const double out = i % 2 ? 38 : 45;
    p.drawPolygon(QPolygonF({c + QPointF(std::cos(a - w), std::sin(a - w)) * 25,
                             c + QPointF(std::cos(a), std::sin(a)) * out,
                             c + QPointF(std::cos(a + w), std::sin(a + w)) * 25}));
  }
  QRadialGradient shine(QPointF(48, 47), 30);
  shine.setColorAt(0, QColor(0xff, 0xf4, 0x9a));
  shine.setColorAt(1, yellow);
  p.setPen(QPen(rim, 2));
  p.setBrush(shine);
  p.drawEllipse(c, 26, 26);

  // The results form's smile: the sun is pleased.
  p.translate(55 - 16 * 1.5, 56 - 16 * 1.5);
  p.scale(1.5, 1.5);
  face(p, QColor(0x8a, 0x4a, 0x00), true);
}

void drawRainCloudMark(QPainter &p, QSize s) {
  designBox(p, s, 110, 110);
  markGround(p, QColor(0x3a, 0x6c, 0xc4), QColor(0xdd, 0x22, 0x22));

  // Rain first, so that it falls from under the cloud.
  p.setPen(roundPen(QColor(0xc8, 0xe8, 0xff), 3.2));
  // Each drop is a short line slanting down and left by (−4, 9).
  for (const QPointF &d : {QPointF(32, 72), QPointF(46, 80), QPointF(60, 72), QPointF(74, 80),
                           QPointF(38, 88), QPointF(66, 90), QPointF(80, 68)})
    p.drawLine(d, d + QPointF(-4, 9));

  QPainterPath cloud;
  // Winding fill makes the overlapping ellipses and rectangle fill as one. simplified() then
  // merges them into a single outline, so the pen strokes only the cloud's outer edge.
  cloud.setFillRule(Qt::WindingFill);
  cloud.addEllipse(QPointF(36, 52), 17, 15);
  cloud.addEllipse(QPointF(55, 40), 21, 20);
  cloud.addEllipse(QPointF(75, 50), 17, 16);
  cloud.addRoundedRect(QRectF(20, 48, 72, 20), 10, 10);
  QLinearGradient grey(0, 20, 0, 68);
  grey.setColorAt(0, QColor(0xd4, 0xd8, 0xde));
  grey.setColorAt(1, QColor(0x86, 0x8c, 0x96));
  p.setPen(QPen(QColor(0x3c, 0x40, 0x48), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(grey);
  p.drawPath(cloud.simplified());

  // The results form's frown: the cloud is sad.
  p.translate(55 - 16 * 1.1, 53 - 16 * 1.1);
  p.scale(1.1, 1.1);
  face(p, QColor(0x2a, 0x2e, 0x36), false);
}

void drawFlag(QPainter &p, QSize s) {
  designBox(p, s, 88, 88);

  // The pole with a golden knob, standing in the ground.
  QLinearGradient wood(0, 0, 6, 0);
  wood.setColorAt(0, QColor(0xb0, 0x7a, 0x40));
  wood.setColorAt(1, QColor(0x6a, 0x42, 0x18));
  p.setPen(QPen(QColor(0x3a, 0x22, 0x08), 1));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(12, 10, 5, 76), 2, 2);
  p.setBrush(QColor(0xf0, 0xc0, 0x30));
  p.drawEllipse(QPointF(14.5, 8), 4.5, 4.5);

  // The cloth waves in the wind: two stripes following the same wave.
  const double left = 17, right = 82, top = 14, bottom = 56, mid = (top + bottom) / 2;
  // The edge starts at the pole at height `y`, swings up and then down through controls 9·lift
  // either side, and ends 2·lift higher at the free end. Every edge uses the same wave, so the
  // edges run parallel.
  const auto wave = [&](double y, double lift) {
    QPainterPath edge(QPointF(left, y));
    edge.cubicTo(QPointF(left + 20, y - 9 * lift), QPointF(left + 38, y + 9 * lift),
                 QPointF(right, y - 2 * lift));
    return edge;
  };
  // The top edge runs left to right. A line then goes to the right end of the reversed lower edge,
  // which returns right to left, and closing adds the edge along the pole. Both stripes meet on
  // the same wave at `mid` (35), so no gap shows between them.
  const auto stripe = [&](double from, double to, QColor colour) {
    QPainterPath band = wave(from, 1);
    const QPainterPath lower = wave(to, 1).toReversed();
    band.lineTo(lower.pointAtPercent(0));
    band.connectPath(lower);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(band);
  };
  stripe(top, mid, QColor(0xe0, 0x26, 0x2a));
  stripe(mid, bottom, QColor(0xff, 0xd2, 0x1e));
  // Folds: a shade in each trough of the wave.
  QLinearGradient folds(left, 0, right, 0);
  folds.setColorAt(0.0, QColor(0, 0, 0, 0));
  folds.setColorAt(0.3, QColor(0, 0, 0, 40));
  folds.setColorAt(0.55, QColor(255, 255, 255, 50));
  folds.setColorAt(0.8, QColor(0, 0, 0, 40));
  folds.setColorAt(1.0, QColor(0, 0, 0, 0));
  QPainterPath cloth = wave(top, 1);
  const QPainterPath under = wave(bottom, 1).toReversed();
  cloth.lineTo(under.pointAtPercent(0));
  cloth.connectPath(under);
  cloth.closeSubpath();
  p.setBrush(folds);
  p.drawPath(cloth);
  p.setPen(QPen(QColor(0x5a, 0x10, 0x10), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cloth);
}

namespace {

// A grown-up with a child at its side: the parent large behind, the child in front.
void parentAndChild(QPainter &p, QSize s, const QString &parent, const QString &child) {
  // The parent fills a 62-square box at the top left and the child a 44-square box at the bottom
  // right. The child is drawn second, so where the boxes overlap it covers the parent. A missing
  // emoji font or glyph fails the picture.
  designBox(p, s, 88, 88);
  emojiIn(p, QRectF(0, 2, 62, 62), parent);
  emojiIn(p, QRectF(44, 40, 44, 44), child);
}

} // namespace

void drawMama(QPainter &p, QSize s) { parentAndChild(p, s, QStringLiteral("👩"), QStringLiteral("👧")); }
void drawPapa(QPainter &p, QSize s) { parentAndChild(p, s, QStringLiteral("👨"), QStringLiteral("👦")); }

namespace {

// A child in a coloured shirt: the face above, the shirt below, so two names get two children.
void childInShirt(QPainter &p, QSize s, const QString &face, const QColor &shirt) {
  // The shirt comes first, rising from the bottom edge (x 18 to 70) to a rounded top at y 56. The
  // face's box (y 2 to 58) is drawn over that top.
  designBox(p, s, 88, 88);
  p.setPen(QPen(shirt.darker(160), 1.5));
  p.setBrush(shirt);
  QPainterPath body;
  body.moveTo(18, 88);
  body.cubicTo(18, 62, 30, 56, 44, 56);
  body.cubicTo(58, 56, 70, 62, 70, 88);
  body.closeSubpath();
  p.drawPath(body);
  emojiIn(p, QRectF(16, 2, 56, 56), face);
}

} // namespace

// The skin-tone emoji and the green shirt set this child apart from Uli's.
void drawAli(QPainter &p, QSize s) { childInShirt(p, s, QStringLiteral("👦🏽"), QColor(0x2e, 0x7d, 0x32)); }
void drawUli(QPainter &p, QSize s) { childInShirt(p, s, QStringLiteral("👧🏼"), QColor(0xd8, 0x1b, 0x60)); }

} // namespace assets
