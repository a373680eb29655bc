/*
 * Paints the shared pictures: the tick and cross discs, the exit and number-garden icons, the bus
 * family (buses laid out from a kq::BusGeometry, seats, the stop place, people, cursors, marks,
 * plus and minus signs) and the print pictures. Each public draw function first calls designBox,
 * so it works in fixed design units whatever pixel size it is given. The helpers it calls then
 * draw in those units on the same painter. Helpers that must not leak a transform wrap it in save
 * and restore; designBox and printPage deliberately leave theirs in place. standingPerson, head
 * and arm read every colour and the line width from a Look, so one figure serves several looks.
 */
#include "drawings.h"
#include "busgeometry.h"
#include "painting.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace assets {

// Helpers shared with the reading family's drawings (painting.h).

void designBox(QPainter &p, QSize s, double w, double h) {
  // Maps a w-by-h design onto the s-pixel image, each axis on its own. A 32x32 design on a 64x48
  // image scales x by 2 and y by 1.5. The scale stays on the painter and multiplies any transform
  // already there.
  p.scale(s.width() / w, s.height() / h);
}

// Round caps and joins keep the ends and corners of the thick strokes (ticks, crosses, limbs)
// soft.
QPen roundPen(const QColor &c, double width) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A shiny disc filling the 32x32 box: light from the top left, a darker rim.
void disc(QPainter &p, QColor base) {
  // The gradient centre lies up and left of the disc's middle at (16,16). With a radius of 20, the
  // highlight sits top left and fades to the base colour toward the lower right.
  QRadialGradient shine(QPointF(12, 11), 20);
  shine.setColorAt(0, base.lighter(135));
  shine.setColorAt(1, base);
  p.setPen(QPen(base.darker(140), 1.5));
  p.setBrush(shine);
  // The ellipse is inset by 1.5, so the 1.5-wide rim stroke ends at about 0.75 and 31.25 and stays
  // inside the 32x32 box.
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

QFont childFont(double px) {
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  // setPixelSize takes an int, so a fractional size is cut down: 14.4 becomes 14.
  f.setPixelSize(int(px));
  return f;
}

void drawDiscRight(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  disc(p, QColor(0x22, 0xa0, 0x3a));
  p.setPen(roundPen(Qt::white, 4.2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(8.5, 16.5), QPointF(13.8, 22), QPointF(23.5, 10.5)}));
}

void drawDiscWrong(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  disc(p, QColor(0xdd, 0x22, 0x22));
  p.setPen(roundPen(Qt::white, 4.2));
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void drawExit(QPainter &p, QSize s) {
  // The 96x34 box keeps the door and walker in the left part and the word in the right 52 units.
  designBox(p, s, 96, 34);

  // Door frame with bright daylight in the opening.
  const QRectF opening(9, 3, 19, 29);
  p.setPen(QPen(QColor(0x6b, 0x3a, 0x1e), 2.5));
  p.setBrush(QColor(0xff, 0xe0, 0x4d));
  p.drawRect(opening);

  // The door leaf swung open towards us, hinged on the left post, with its knob.
  const QPolygonF leaf({QPointF(9, 3), QPointF(2, 1), QPointF(2, 33), QPointF(9, 32)});
  // Square caps and mitre joins give the door leaf sharp corners, unlike the round pens used
  // elsewhere.
  p.setPen(QPen(QColor(0x6b, 0x3a, 0x1e), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(0xc0, 0x6a, 0x2a));
  p.drawPolygon(leaf);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd0, 0x30));
  p.drawEllipse(QPointF(4, 18), 1.2, 1.2);

  // Someone walking out to the right, as on an exit sign.
  p.save();
  // The walker is drawn in its own units, about 0 to 19 wide. This shift and scale place it from
  // about x 20 to 38, over the door's right side and toward the word.
  p.translate(20, 1.5);
  p.scale(0.95, 0.95);
  const QColor walker(0x1a, 0x9e, 0x3a);
  p.setPen(roundPen(walker, 3.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(11, 10), QPointF(15, 14), QPointF(19, 13)}));   // front arm
  p.drawPolyline(QPolygonF({QPointF(10, 10), QPointF(6.5, 14.5), QPointF(3, 16)})); // back arm
  p.drawPolyline(QPolygonF({QPointF(8, 18.5), QPointF(13, 23), QPointF(16, 29.5)})); // front leg
  p.drawPolyline(QPolygonF({QPointF(8, 18.5), QPointF(5, 24), QPointF(0.5, 27)}));   // back leg
  // The body goes on after the limbs with a wider pen, so it covers where arms and legs meet. The
  // head is drawn last, over the body's top.
  p.setPen(roundPen(walker, 5));
  p.drawLine(QPointF(11, 9.5), QPointF(8.5, 17.5)); // body
  p.setPen(Qt::NoPen);
  p.setBrush(walker);
  p.drawEllipse(QPointF(13, 4.2), 3.6, 3.6); // head
  p.restore();

  // The word, for those who read already.
  p.setFont(childFont(19));
  p.setPen(QColor(0xc8, 0x10, 0x10));
  p.drawText(QRectF(44, 0, 52, 34), Qt::AlignCenter, QStringLiteral("Ende"));
}

// A flower head with a number or a letter in its middle.
void flower(QPainter &p, QPointF at, double r, QColor petals, const QString &mark) {
  p.setPen(QPen(petals.darker(130), 1));
  p.setBrush(petals);
  // There are six petals. Each is a circle of radius 0.4r centred 0.64r from the middle, placed by
  // rotating the painter 60° at a time; save and restore undo each rotation before the next.
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.translate(at);
    p.rotate(i * 60.0);
    p.drawEllipse(QPointF(0, -r * 0.64), r * 0.4, r * 0.4);
    p.restore();
  }
  p.setPen(QPen(QColor(0xe0, 0xa0, 0x00), 1));
  p.setBrush(QColor(0xff, 0xf3, 0xa0));
  // The centre disc of radius 0.64r is drawn after the petals and covers their inner halves.
  p.drawEllipse(at, r * 0.64, r * 0.64);
  p.setFont(childFont(r * 1.2));
  p.setPen(QColor(0x20, 0x20, 0x60));
  // The mark is centred in the 2r square around `at`. For r = 12, the font is int(14.4) = 14
  // pixels.
  p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, mark);
}

void stem(QPainter &p, double x, double top, double bottom, bool leafLeft) {
  const QColor green(0x2f, 0x8f, 0x2a);
  p.setPen(roundPen(green, 2.5));
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  // The leaf starts 2 units below the stem's midpoint. For top 40 and bottom 56, that is y = 50.
  const double y = (top + bottom) / 2 + 2;
  QPainterPath leaf(QPointF(x, y));
  // The sign of d picks the side. The leaf tip ends 8 units left or right of the stem and 4 units
  // higher than its base.
  const double d = leafLeft ? -8 : 8;
  leaf.quadTo(QPointF(x + d * 0.5, y - 6), QPointF(x + d, y - 4));
  // The two quadratic curves go out and back through different control points and close into a
  // leaf shape, filled with no stroke.
  leaf.quadTo(QPointF(x + d * 0.5, y + 1), QPointF(x, y));
  p.drawPath(leaf);
}

// Returns the rounded tile path, so the caller can stroke the border last, over everything drawn
// on the tile.
QPainterPath gardenTile(QPainter &p, const QRectF &r) {
  // Sky and grass on a rounded tile, so the icon holds together on any background.
  QPainterPath tile;
  tile.addRoundedRect(r, 11, 11);
  p.save();
  // The clip keeps sky and grass inside the rounded shape. restore drops the clip again before the
  // caller draws on.
  p.setClipPath(tile);
  QLinearGradient sky(0, r.top(), 0, r.bottom());
  sky.setColorAt(0, QColor(0x8e, 0xd4, 0xff));
  sky.setColorAt(1, QColor(0xd8, 0xf1, 0xff));
  // The fills overshoot r by 1 on every side; the clip trims them to the rounded edge.
  p.fillRect(r.adjusted(-1, -1, 1, 1), sky);
  p.fillRect(QRectF(r.left() - 1, r.bottom() - 10.5, r.width() + 2, 11.5), QColor(0x4c, 0xb8, 0x3c));
  p.restore();
  return tile;
}

void gardenBorder(QPainter &p, const QPainterPath &tile) {
  p.setPen(QPen(QColor(0x2c, 0x80, 0x28), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tile);
}

void drawNumberGarden(QPainter &p, QSize s) {
  designBox(p, s, 64, 64);

  // The tile is inset by 0.5, so its 1-wide border stroke lies within the 64x64 box.
  const QPainterPath tile = gardenTile(p, QRectF(0.5, 0.5, 63, 63));

  // 1, 2, 3 growing taller from left to right.
  stem(p, 13, 40, 56, false);
  stem(p, 32, 28, 56, true);
  stem(p, 51, 16, 56, true);
  flower(p, QPointF(13, 40), 12, QColor(0xff, 0x4d, 0x4d), QStringLiteral("1"));
  flower(p, QPointF(32, 28), 12, QColor(0x3d, 0x7d, 0xff), QStringLiteral("2"));
  flower(p, QPointF(51, 16), 12, QColor(0xff, 0x8c, 0x1a), QStringLiteral("3"));
  gardenBorder(p, tile);
}


// Rechenzug20: the bus, its seats and the bus stop.

namespace {

// One look for a person everywhere: whoever is carried from the stop is the one seated.
const Look kRedPerson{QColor(0xff, 0xd2, 0xa6), QColor(0x9c, 0x5e, 0x30), QColor(0x7a, 0x42, 0x16),
                      QColor(0x4a, 0x26, 0x0a), QColor(0xe8, 0x20, 0x2a), QColor(0xb4, 0x12, 0x1c),
                      QColor(0x6e, 0x06, 0x0e), QColor(0x3a, 0x2c, 0x28), QColor(0x3a, 0x1e, 0x0e),
                      1.0};
// Outline only, for worksheets printed in black and white.
const Look kPrintPerson{Qt::white, Qt::black, Qt::black, Qt::black, Qt::white, Qt::white,
                        Qt::black, Qt::black, Qt::black, 1.6};

const QColor kPane(0xd8, 0xf1, 0xff); // window glass, also behind each seat
const QColor kBusBody(0xff, 0xc4, 0x12);
const QColor kBusLine(0x8a, 0x56, 0x00);
const QColor kRubber(0x3b, 0x44, 0x4e);
const QColor kSeat(0x2e, 0x6c, 0xd8);
const QColor kSeatLine(0x15, 0x35, 0x78);
const QColor kSpot(0xff, 0xe8, 0x70);
const QColor kSpotLine(0xa8, 0x82, 0x00);

// Paints back hair, face, fringe, eyes and mouth in that order, each covering the one before.
// Every offset scales with r, the face's vertical radius, so the same head serves the seat (r 7),
// the cursor (r 7) and the standing figure (r 7.6).
void head(QPainter &p, QPointF c, double r, const Look &k) {
  const double x = c.x(), y = c.y();
  p.setPen(QPen(k.hairLine, k.line * 0.8));
  p.setBrush(k.hair);
  // The hair ellipse is wider than the face (2.16r against 1.9r) and reaches 1.12r above the
  // centre, so it shows as a rim at the sides and top.
  p.drawEllipse(QRectF(x - r * 1.08, y - r * 1.12, r * 2.16, r * 1.75));
  p.setPen(QPen(k.skinLine, k.line));
  p.setBrush(k.skin);
  p.drawEllipse(c, r * 0.95, r);
  // The fringe keeps the face round and friendly rather than bald.
  QPainterPath fringe(QPointF(x - r * 0.95, y - r * 0.1));
  // The fringe runs over the top from temple to temple, then back along a lower curve. This leaves
  // the face bare below about y - 0.6r.
  fringe.cubicTo(x - r * 0.95, y - r * 1.3, x + r * 0.95, y - r * 1.3, x + r * 0.95, y - r * 0.1);
  fringe.cubicTo(x + r * 0.55, y - r * 0.6, x - r * 0.25, y - r * 0.62, x - r * 0.95, y - r * 0.1);
  p.setPen(QPen(k.hairLine, k.line * 0.8));
  p.setBrush(k.hair);
  p.drawPath(fringe);
  p.setPen(Qt::NoPen);
  p.setBrush(k.feature);
  p.drawEllipse(QPointF(x - r * 0.36, y + r * 0.1), r * 0.14, r * 0.17);
  p.drawEllipse(QPointF(x + r * 0.36, y + r * 0.1), r * 0.14, r * 0.17);
  // The mouth pen is never thinner than 0.9, so small heads keep a visible smile; at r = 7 it is
  // 0.91.
  p.setPen(QPen(k.feature, std::max(0.9, r * 0.13), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree. This arc starts at 200° and spans 140°, the lower
  // part of the ellipse, which reads as a smile.
  p.drawArc(QRectF(x - r * 0.45, y - r * 0.02, r * 0.9, r * 0.66), 200 * 16, 140 * 16);
}

// A sleeve along the points with the hand at its end.
void arm(QPainter &p, const QPolygonF &path, double width, const Look &k) {
  p.setBrush(Qt::NoBrush);
  // The sleeve is stroked twice: first in the cloth-line colour, widened by 2*k.line, then in the
  // shirt colour on top. That leaves an outline k.line wide on each side. The hand is a disc as
  // wide as the sleeve at the last point.
  p.setPen(roundPen(k.clothLine, width + 2 * k.line));
  p.drawPolyline(path);
  p.setPen(roundPen(k.shirt, width));
  p.drawPolyline(path);
  p.setPen(QPen(k.skinLine, k.line * 0.8));
  p.setBrush(k.skin);
  p.drawEllipse(path.last(), width * 0.5, width * 0.5);
}

QPainterPath torso(double left, double right, double top, double bottom) {
  // The outline starts and ends at the bottom left, rounds only the two top corners with radius 4,
  // and leaves the bottom square.
  QPainterPath shirt(QPointF(left, bottom));
  shirt.lineTo(left, top + 4);
  shirt.quadTo(left, top, left + 4, top);
  shirt.lineTo(right - 4, top);
  shirt.quadTo(right, top, right, top + 4);
  shirt.lineTo(right, bottom);
  shirt.closeSubpath();
  return shirt;
}

} // namespace

void standingPerson(QPainter &p, const Look &k) {
  const QPen cloth(k.clothLine, k.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Works in the 36x51 stop box and paints back to front: legs, shoes, arms, torso, head. The
  // torso covers the shoulder ends of the arms, and the soles end at y 45.8.
  p.setPen(cloth);
  p.setBrush(k.trousers);
  p.drawRoundedRect(QRectF(12, 30, 5.6, 13.5), 1.5, 1.5);
  p.drawRoundedRect(QRectF(18.4, 30, 5.6, 13.5), 1.5, 1.5);
  p.setPen(QPen(k.clothLine, k.line * 0.6));
  p.setBrush(k.shoe);
  p.drawEllipse(QRectF(9.2, 41.6, 8.6, 4.2));
  p.drawEllipse(QRectF(18.2, 41.6, 8.6, 4.2));
  arm(p, QPolygonF({QPointF(12.5, 19.5), QPointF(9.6, 25), QPointF(9, 30.5)}), 3.4, k);
  // This arm is raised, with its hand at (30.2,10), beside the head.
  arm(p, QPolygonF({QPointF(23.5, 19.5), QPointF(28, 16.5), QPointF(30.2, 10)}), 3.4, k);
  p.setPen(cloth);
  p.setBrush(k.shirt);
  p.drawPath(torso(11, 25, 16.3, 32.5));
  head(p, QPointF(18, 8.8), 7.6, k);
}

namespace {

// The marked place at the stop, in a 36x51 box.
void stopSpot(QPainter &p, QColor fill, QColor line, double width) {
  // The dashed rim with flat caps marks the place. The ellipse spans y 34 to 49, under the
  // standing figure's feet.
  p.setPen(QPen(line, width, Qt::DashLine, Qt::FlatCap));
  p.setBrush(fill);
  p.drawEllipse(QRectF(1.5, 34, 33, 15));
}

// Two soles, toes outward, filled: outlines alone read as rings at this size.
void footprints(QPainter &p, QColor ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // side -1 and +1 put one sole on each side of x=18, tilted by ±10°. Each sole is a larger
  // ellipse for the ball of the foot above a small heel circle.
  for (int side : {-1, 1}) {
    p.save();
    p.translate(18 + side * 4.3, 42);
    p.rotate(side * 10);
    QPainterPath sole;
    sole.addEllipse(QRectF(-2.9, -6.2, 5.8, 7.4));
    sole.addEllipse(QRectF(-2.1, 1.6, 4.2, 4.2));
    p.drawPath(sole);
    p.restore();
  }
}

QPainterPath capsule(QPointF from, QPointF to, double width) {
  const QLineF axis(from, to);
  QPainterPath path;
  // The stadium is built along the x axis with length axis + width, so its round ends are centred
  // on `from` and `to`. It is then turned and moved to `from`. QTransform::rotate turns the other
  // way round from QLineF::angle, hence the minus.
  path.addRoundedRect(QRectF(-width / 2, -width / 2, axis.length() + width, width), width / 2,
                      width / 2);
  QTransform t;
  t.translate(from.x(), from.y());
  t.rotate(-axis.angle());
  return t.map(path);
}

} // namespace

// Has no designBox of its own. The body covers about x 1 to 43 and y 2 to 24, and the wheels reach
// y 28.6. Callers place and scale it with translate and scale inside save and restore.
void littleBus(QPainter &p) {
  p.setPen(QPen(kBusLine, 1.2));
  p.setBrush(kBusBody);
  p.drawRoundedRect(QRectF(1, 2, 42, 22), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(kRubber);
  p.drawRoundedRect(QRectF(8, 5, 29, 9), 1.5, 1.5);
  p.setBrush(kPane);
  // Three panes 8 wide at steps of 9.5 (x 9, 18.5, 28) sit inside the rubber strip from 8 to 37.
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(9 + i * 9.5, 6, 8, 7));
  p.setBrush(kRubber);
  p.drawRoundedRect(QRectF(2.5, 5, 4.5, 16), 1, 1); // door
  p.setBrush(kPane);
  p.drawRect(QRectF(3.3, 6, 2.9, 14));
  p.drawRoundedRect(QRectF(38.5, 5, 3.5, 9), 1, 1); // windscreen
  p.setBrush(QColor(0xe8, 0x20, 0x2a));
  p.drawRect(QRectF(7, 17, 35, 2));
  for (double x : {12.0, 33.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    p.drawEllipse(QPointF(x, 24), 4.6, 4.6);
    p.setBrush(QColor(0xcc, 0xcc, 0xcc));
    p.drawEllipse(QPointF(x, 24), 2, 2);
  }
}

const Look &redLook() { return kRedPerson; }

void redPerson(QPainter &p) { standingPerson(p, kRedPerson); }

// Copies the red look and changes only the clothes, so skin, hair, face and line width stay the
// same in every coloured figure.
void colouredPerson(QPainter &p, QColor shirt, QColor trousers, QColor clothLine) {
  Look k = kRedPerson;
  k.shirt = shirt;
  k.trousers = trousers;
  k.clothLine = clothLine;
  standingPerson(p, k);
}

namespace {

// A yellow line bus seen from the side, front to the right, with a window behind each seat
// of `g`; everything else follows from the seats, the wheels and the picture's size.
void paintBus(QPainter &p, QSize s, const kq::BusGeometry &g) {
  // The design box is the geometry's own width and height, so the seat positions in g are also
  // picture coordinates.
  designBox(p, s, g.width, g.height);
  const double w = g.width;
  // The roof lies 22 units above the first seat row and the floor 22 units above the bottom edge.
  // The other heights follow from these.
  const double roof = g.seatTop[0] - 22;
  const double floor = g.height - 22;
  const double wheelY = floor - 2;
  const double wheelR = g.wheelRadius;

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawEllipse(QRectF(10, g.height - 12, w - 20, 10));

  QPainterPath box;
  box.addRoundedRect(QRectF(3, roof, w - 8, floor - roof), 14, 14);
  QPainterPath arches;
  // Each arch has radius wheelR + 4, leaving a 4-unit gap around the tyre.
  for (int x : g.wheelX)
    arches.addEllipse(QPointF(x, wheelY), wheelR + 4, wheelR + 4);
  // The shell is the body minus the arches. The body-and-arch overlap is painted dark first as the
  // wheel wells, then the shell goes over the rest.
  const QPainterPath shell = box.subtracted(arches);
  p.setBrush(QColor(0x33, 0x33, 0x33));
  p.drawPath(box.intersected(arches)); // wheel wells

  QLinearGradient paint(0, roof, 0, floor);
  paint.setColorAt(0, kBusBody.lighter(115));
  paint.setColorAt(1, kBusBody.darker(104));
  p.setPen(QPen(kBusLine, 2));
  p.setBrush(paint);
  p.drawPath(shell);

  // A red band along the side, as on a real line bus.
  p.save();
  // Clipping to the shell keeps the red band inside the rounded body and out of the wheel arches.
  p.setClipPath(shell);
  p.fillRect(QRectF(0, floor - 30, w, 7), QColor(0xe8, 0x20, 0x2a));
  p.restore();

  // Ten windows, one behind each seat picture.
  const double left = g.seatLeft[0];
  // The window block spans from the first column to the last and from the first seat row to the
  // bottom of the second, so g.seatTop needs at least two rows. The rubber frame reaches 5 units
  // beyond it on every side.
  const double right = g.seatLeft[g.columns - 1] + g.seatWidth;
  const double bottom = g.seatTop[1] + g.seatHeight;
  p.setPen(Qt::NoPen);
  p.setBrush(kRubber);
  p.drawRoundedRect(QRectF(left - 5, g.seatTop[0] - 5, right - left + 10, bottom - g.seatTop[0] + 10),
                    6, 6);
  p.setBrush(kPane);
  // Each seat cell gets a pane of g.seatWidth by g.seatHeight at the seat's own position.
  for (int top : g.seatTop)
    for (int c = 0; c < g.columns; ++c)
      p.drawRect(QRectF(g.seatLeft[c], top, g.seatWidth, g.seatHeight));

  // The door at the back, two glass leaves.
  const double doorTop = g.seatTop[0] - 3;
  // The door runs from 3 units above the first seat row down to 4 units above the floor. Both
  // glass leaves are inset 2 from its top and bottom.
  const double doorHeight = floor - 4 - doorTop;
  p.setBrush(kRubber);
  p.drawRoundedRect(QRectF(7, doorTop, 21, doorHeight), 3, 3);
  p.setBrush(kPane);
  p.drawRect(QRectF(9, doorTop + 2, 8, doorHeight - 4));
  p.drawRect(QRectF(18, doorTop + 2, 8, doorHeight - 4));
  p.setPen(roundPen(kRubber, 2));
  const double handle = doorTop + doorHeight / 2 + 2.5;
  p.drawLine(QPointF(9, handle), QPointF(26, handle));

  // The front: windscreen, mirror, headlight, bumpers.
  const double screenTop = g.seatTop[0] - 4;
  // The windscreen ends 12 units above the bottom of the window block. Its top right corner is
  // rounded by the quadratic curve.
  const double screenBottom = bottom - 12;
  QPainterPath screen(QPointF(w - 20, screenTop));
  screen.lineTo(w - 12, screenTop);
  screen.quadTo(w - 6.5, screenTop + 1, w - 6.5, screenTop + 10);
  screen.lineTo(w - 6.5, screenBottom);
  screen.lineTo(w - 20, screenBottom);
  screen.closeSubpath();
  p.setPen(QPen(kRubber, 2.5));
  p.setBrush(kPane);
  p.drawPath(screen);
  p.setPen(roundPen(kRubber, 1.5));
  p.drawLine(QPointF(w - 17, screenBottom - 4), QPointF(w - 11, screenBottom - 18)); // wiper
  p.setPen(Qt::NoPen);
  p.setBrush(kRubber);
  // The mirror arm and the mirror stick out past the front at w - 4.
  p.drawRect(QRectF(w - 6, screenTop + 7, 4, 2));
  p.drawRoundedRect(QRectF(w - 4, screenTop + 4, 3.5, 13), 1.5, 1.5);
  p.setPen(QPen(kBusLine, 1.2));
  p.setBrush(QColor(0xff, 0xfa, 0xd0));
  p.drawEllipse(QPointF(w - 12.5, floor - 15), 4.5, 5);
  p.setBrush(QColor(0xff, 0x8c, 0x1a));
  p.drawEllipse(QPointF(w - 12, floor - 39), 2.5, 2.5);
  p.setBrush(QColor(0xe8, 0x20, 0x2a));
  p.drawRoundedRect(QRectF(3.5, floor - 48, 3, 14), 1, 1); // tail light
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x55, 0x55, 0x55));
  p.drawRoundedRect(QRectF(w - 20, floor - 8, 18, 7), 3, 3);
  p.drawRoundedRect(QRectF(1, floor - 8, 14, 7), 3, 3);

  // The tyre has radius wheelR and the hub disc wheelR - 10, so a wheel radius of 16 gives a hub
  // of 6. A radius of 10 or less leaves no visible hub.
  for (int x : g.wheelX) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x26, 0x26));
    p.drawEllipse(QPointF(x, wheelY), wheelR, wheelR);
    p.setPen(QPen(QColor(0x77, 0x77, 0x77), 1.2));
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawEllipse(QPointF(x, wheelY), wheelR - 10, wheelR - 10);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawEllipse(QPointF(x, wheelY), 3, 3);
  }
}

} // namespace

// The three buses share one painter and differ only in their geometry.
void drawSmallBus(QPainter &p, QSize s) { paintBus(p, s, kq::SmallBus); }
void drawLargeBus(QPainter &p, QSize s) { paintBus(p, s, kq::LargeBus); }
void drawSixSeatBus(QPainter &p, QSize s) { paintBus(p, s, kq::SixSeatBus); }

void drawSeat(QPainter &p, QSize s, int number, bool taken) {
  designBox(p, s, 44, 38);
  // The cell is filled with the window-glass colour, the same one paintBus uses for each seat
  // pane.
  p.fillRect(QRectF(0, 0, 44, 38), kPane);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x55, 0x5e, 0x6a));
  p.drawRect(QRectF(9, 30, 2.6, 7.5));
  p.drawRect(QRectF(32.4, 30, 2.6, 7.5));
  QLinearGradient cover(0, 3, 0, 26);
  cover.setColorAt(0, kSeat.lighter(130));
  cover.setColorAt(1, kSeat);
  p.setPen(QPen(kSeatLine, 1.2));
  p.setBrush(cover);
  p.drawRoundedRect(QRectF(8, 3, 28, 23), 6, 6);
  p.setBrush(kSeat.lighter(118));
  // The cushion is drawn after the backrest and overlaps it from y 23 to 26, so it sits in front.
  p.drawRoundedRect(QRectF(4.5, 23, 35, 8), 4, 4);

  // Shins are drawn first, then the lap bar across them, then shoes, torso, arms and head, each
  // covering the one before.
  if (taken) {
    const Look &k = kRedPerson;
    const QPen cloth(k.clothLine, k.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Seen from the front: short thighs on the cushion, shins hanging over its edge.
    p.setPen(cloth);
    p.setBrush(k.trousers);
    p.drawRoundedRect(QRectF(15.5, 28, 5, 6.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(23.5, 28, 5, 6.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(14, 24.5, 16, 6), 2.5, 2.5);
    p.setPen(QPen(k.clothLine, 0.6));
    p.setBrush(k.shoe);
    p.drawEllipse(QRectF(14.3, 33.2, 7, 4));
    p.drawEllipse(QRectF(22.7, 33.2, 7, 4));
    p.setPen(cloth);
    p.setBrush(k.shirt);
    p.drawPath(torso(14.5, 29.5, 15.5, 27));
    arm(p, QPolygonF({QPointF(15.5, 18.5), QPointF(13, 23.5), QPointF(16.5, 26.5)}), 3.2, k);
    arm(p, QPolygonF({QPointF(28.5, 18.5), QPointF(31, 23.5), QPointF(27.5, 26.5)}), 3.2, k);
    head(p, QPointF(22, 9.2), 7, k);
  }

  // The number in the same corner of every seat, free or taken, so a row counts 1..5.
  const QRectF badge(0.8, 0.8, 14, 14);
  p.setPen(QPen(kSeatLine, 1.2));
  p.setBrush(Qt::white);
  p.drawEllipse(badge);
  // Two-digit numbers get a 9-pixel font and single digits 11, so "10" still fits the 14-unit
  // badge. The badge is drawn last, over any seated person.
  p.setFont(childFont(number >= 10 ? 9 : 11));
  p.setPen(kSeatLine);
  p.drawText(badge, Qt::AlignCenter, QString::number(number));
}

void drawStopPlace(QPainter &p, QSize s) {
  designBox(p, s, 36, 51);
  stopSpot(p, kSpot, kSpotLine, 1.4);
  footprints(p, kSpotLine);
}

void drawStopPerson(QPainter &p, QSize s) {
  designBox(p, s, 36, 51);
  // This is the same spot as drawStopPlace, with the figure standing on it instead of the
  // footprints.
  stopSpot(p, kSpot, kSpotLine, 1.4);
  standingPerson(p, kRedPerson);
}

namespace {

// Both arms are raised, with the hands at y 5, and the legs are shorter than the standing
// figure's, so it fits a 32x32 box.
void carriedPerson(QPainter &p) {
  const Look &k = kRedPerson;
  const QPen cloth(k.clothLine, k.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(cloth);
  p.setBrush(k.trousers);
  p.drawRoundedRect(QRectF(11.5, 23.5, 4.3, 5.5), 1.2, 1.2);
  p.drawRoundedRect(QRectF(16.2, 23.5, 4.3, 5.5), 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(k.shoe);
  p.drawEllipse(QRectF(10, 27.8, 6, 3.6));
  p.drawEllipse(QRectF(16, 27.8, 6, 3.6));
  arm(p, QPolygonF({QPointF(12.5, 18.5), QPointF(7.5, 13), QPointF(5, 5)}), 3, k);
  arm(p, QPolygonF({QPointF(19.5, 18.5), QPointF(24.5, 13), QPointF(27, 5)}), 3, k);
  p.setPen(cloth);
  p.setBrush(k.shirt);
  p.drawPath(torso(11, 21, 16, 25.5));
  // A big face: at cursor size the smile is what says "a person".
  head(p, QPointF(16, 9.5), 7, k);
}

} // namespace

void drawCarriedPerson(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  carriedPerson(p);
}

// Paints fn into a separate transparent image of size s with the caller's render hints. It then
// thresholds alpha: 127 becomes fully transparent and 128 fully opaque, keeping the pixel's
// colour. fn gets the full size and does its own designBox, while p's current transform still
// applies to the final drawImage.
void hardEdged(QPainter &p, QSize s, void (*fn)(QPainter &, QSize)) {
  QImage img(s, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter q(&img);
    // The inner QPainter ends with this block, before the pixels are read.
    q.setRenderHints(p.renderHints());
    fn(q, s);
  }
  for (int y = 0; y < img.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      line[x] = qAlpha(line[x]) < 128 ? qRgba(0, 0, 0, 0) : (line[x] | 0xff000000u);
  }
  p.drawImage(0, 0, img);
}

void drawCarriedPersonLow(QPainter &p, QSize s) {
  // Low-colour cursors have no soft edges: each pixel is the person or not.
  hardEdged(p, s, drawCarriedPerson);
}

void drawOpenHand(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  // Palm, wrist, four finger capsules and a thumb capsule from (11.5,22) to (4.5,13.5) are united
  // into one path, so a single stroke runs round the whole hand.
  QPainterPath hand, wrist;
  hand.addRoundedRect(QRectF(9.2, 12.5, 17, 14.5), 5, 5);
  wrist.addRect(QRectF(11.5, 22, 12.5, 9));
  hand = hand.united(wrist);
  hand = hand.united(capsule(QPointF(11, 14), QPointF(11, 5.5), 3.8));
  hand = hand.united(capsule(QPointF(15.6, 14), QPointF(15.6, 3), 3.8));
  hand = hand.united(capsule(QPointF(20.2, 14), QPointF(20.2, 4), 3.8));
  hand = hand.united(capsule(QPointF(24.5, 15), QPointF(24.5, 8), 3.4));
  hand = hand.united(capsule(QPointF(11.5, 22), QPointF(4.5, 13.5), 4.4));
  p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  // Creases between the fingers, which the union has merged.
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13.3, 8), QPointF(13.3, 14.5));
  p.drawLine(QPointF(17.9, 7), QPointF(17.9, 14.5));
  p.drawLine(QPointF(22.35, 10.5), QPointF(22.35, 15));
}

namespace {

void markRing(QPainter &p, QColor c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  // A faint shadow sits offset by about (0.5,2.5) from the white disc, whose 9-wide coloured ring
  // is drawn over it.
  p.drawEllipse(QRectF(7, 8, 100, 100));
  p.setPen(QPen(c, 9));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(6.5, 5.5, 96, 96));
}

// All outlines first, then all fills, so crossing strokes join without a seam.
void boldStrokes(QPainter &p, const std::vector<QPolygonF> &lines, QColor c) {
  p.setBrush(Qt::NoBrush);
  // The outline pen is 16 wide and the fill 12, leaving a darker 2-unit edge on each side of every
  // stroke.
  p.setPen(roundPen(c.darker(135), 16));
  for (const QPolygonF &line : lines)
    p.drawPolyline(line);
  p.setPen(roundPen(c, 12));
  for (const QPolygonF &line : lines)
    p.drawPolyline(line);
}

} // namespace

void drawSolvedMark(QPainter &p, QSize s) {
  designBox(p, s, 110, 110);
  const QColor green(0x1f, 0xa8, 0x3c);
  markRing(p, green);
  boldStrokes(p, {QPolygonF({QPointF(29, 55), QPointF(47, 74), QPointF(80, 33)})}, green);
}

void drawWrongMark(QPainter &p, QSize s) {
  designBox(p, s, 110, 110);
  const QColor red(0xdc, 0x1e, 0x1e);
  markRing(p, red);
  // The cross is two separate polylines; boldStrokes outlines both before filling either, so they
  // meet without a seam.
  boldStrokes(p,
              {QPolygonF({QPointF(35, 34), QPointF(74, 73)}),
               QPolygonF({QPointF(74, 34), QPointF(35, 73)})},
              red);
}

void drawNextTask(QPainter &p, QSize s) {
  designBox(p, s, 97, 49);
  p.save();
  // The bus stays at its own size and moves down 11 units to sit left of the arrow.
  p.translate(1, 11);
  littleBus(p);
  p.restore();

  // The shaft runs from x 49 to 71 between y 18 and 31. The head widens to y 6 to 43 and ends in
  // its tip at (95,24.5).
  const QPolygonF arrow({QPointF(49, 18), QPointF(71, 18), QPointF(71, 6), QPointF(95, 24.5),
                         QPointF(71, 43), QPointF(71, 31), QPointF(49, 31)});
  QLinearGradient g(0, 6, 0, 43);
  g.setColorAt(0, QColor(0x5c, 0xd6, 0x5c));
  g.setColorAt(1, QColor(0x17, 0x96, 0x2e));
  p.setPen(QPen(QColor(0x0c, 0x5c, 0x1a), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPolygon(arrow);
}

namespace {

void sign(QPainter &p, const QPainterPath &shape, QColor c) {
  // The gradient runs over fixed y 4 to 37, the height of the signs in their 45x41 box.
  QLinearGradient g(0, 4, 0, 37);
  g.setColorAt(0, c.lighter(135));
  g.setColorAt(1, c);
  p.setPen(QPen(c.darker(170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(shape);
}

QPainterPath bar(const QRectF &r) {
  QPainterPath path;
  path.addRoundedRect(r, 2.5, 2.5);
  return path;
}

} // namespace

void drawPlusSign(QPainter &p, QSize s) {
  designBox(p, s, 45, 41);
  // Uniting the two bars gives one outline, so the plus has no crossing lines inside.
  sign(p, bar(QRectF(4.5, 14.5, 36, 12)).united(bar(QRectF(16.5, 2.5, 12, 36))), QColor(0x1e, 0x6c, 0xe6));
}

void drawMinusSign(QPainter &p, QSize s) {
  designBox(p, s, 45, 41);
  // The minus uses the same horizontal bar as the plus, so the two signs match in size and place.
  sign(p, bar(QRectF(4.5, 14.5, 36, 12)), QColor(0xf0, 0x6a, 0x10));
}

namespace {

// Print pictures: the stop scene of 36x51 a little larger, black lines on white.
void printPage(QPainter &p, QSize s) {
  // Leaves the scale and offset on the painter. The 36x51 scene drawn next therefore comes out 8%
  // larger: 38.9 by 55.1 units from (0.5,3), within the 40x60 white page.
  designBox(p, s, 40, 60);
  p.fillRect(QRectF(0, 0, 40, 60), Qt::white);
  p.translate(0.5, 3);
  p.scale(1.08, 1.08);
}

} // namespace

void drawPrintPerson(QPainter &p, QSize s) {
  printPage(p, s);
  stopSpot(p, Qt::white, Qt::black, 1.3);
  standingPerson(p, kPrintPerson);
}

void drawPrintPersonGone(QPainter &p, QSize s) {
  drawPrintPerson(p, s);
  p.setPen(roundPen(Qt::black, 4.2));
  // The two thick lines cross the figure corner to corner over x 3 to 33 and y 3 to 47, still in
  // the scaled scene units.
  p.drawLine(QPointF(3, 3), QPointF(33, 47));
  p.drawLine(QPointF(33, 3), QPointF(3, 47));
}

void drawPrintPlace(QPainter &p, QSize s) {
  printPage(p, s);
  stopSpot(p, Qt::white, Qt::black, 1.3);
  // This is the print place: the same rim and footprints as drawStopPlace, in black on white.
  footprints(p, Qt::black);
}

} // namespace assets
