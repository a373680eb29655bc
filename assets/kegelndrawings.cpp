// Drawings of the dice game: the goals, the die, the cards, the two sides (a red and a yellow
// child, the robot in either colour) and the buttons of its forms. Red always adds, yellow
// always subtracts: every picture of a side wears its colour.
#include "drawings.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace assets {

namespace {

const QColor kInk(0x1a, 0x20, 0x3c);
const QColor kRedSide(0xe8, 0x20, 0x2a);
const QColor kRedLine(0x6e, 0x06, 0x0e);
const QColor kYellowSide(0xff, 0xd0, 0x10);
const QColor kYellowLine(0x7a, 0x58, 0x00);

// The goal seen from the pitch's side: the front post faces the pitch on the right, the net
// runs back to the left. `w` x `h` design box.
void goal(QPainter &p, double w, double h) {
  const double front = w - 5, back = 6, top = 4, backTop = 14, ground = h - 4;
  // The net between the posts and down the back.
  QPainterPath net(QPointF(front, top));
  net.lineTo(back, backTop);
  net.lineTo(back, ground);
  net.lineTo(front, ground);
  net.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawPath(net);
  p.save();
  p.setClipPath(net);
  p.setPen(QPen(QColor(0xe8, 0xee, 0xf2), 1));
  for (double x = back; x < front; x += 6)
    p.drawLine(QPointF(x, 0), QPointF(x, h));
  for (double y = top; y < ground; y += 6)
    p.drawLine(QPointF(0, y + 4), QPointF(w, y - 4));
  p.restore();
  // Back post and the bar back to the crossbar, thin; the front post thick and white.
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(QColor(0xd8, 0xd8, 0xd8));
  p.drawRect(QRectF(back - 2, backTop, 3, ground - backTop));
  p.setPen(roundPen(QColor(0x40, 0x40, 0x40), 5.5));
  p.drawLine(QPointF(back, backTop), QPointF(front, top));
  p.drawLine(QPointF(front, top), QPointF(front, ground));
  p.setPen(roundPen(Qt::white, 3.5));
  p.drawLine(QPointF(back, backTop), QPointF(front, top));
  p.drawLine(QPointF(front, top), QPointF(front, ground));
  // The goal line on the grass.
  p.setPen(roundPen(Qt::white, 2));
  p.drawLine(QPointF(1, ground + 1.5), QPointF(w - 1, ground + 1.5));
}

// The die in a 77x55 box: a white cube face with rounded corners, centred.
const QRectF kDieFace(15.5, 4.5, 46, 46);

void dieFace(QPainter &p, QSize s) {
  designBox(p, s, 77, 55);
  p.fillRect(QRectF(0, 0, 77, 55), Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(kDieFace.translated(2, 2), 8, 8);
  QLinearGradient g(kDieFace.topLeft(), kDieFace.bottomRight());
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, QColor(0xe4, 0xe6, 0xea));
  p.setPen(QPen(kInk, 2));
  p.setBrush(g);
  p.drawRoundedRect(kDieFace, 8, 8);
}

// A referee's card held up, slightly turned, on white.
void refereeCard(QPainter &p, QSize s, QColor fill, QColor line) {
  designBox(p, s, 66, 55);
  p.fillRect(QRectF(0, 0, 66, 55), Qt::white);
  p.translate(33, 27.5);
  p.rotate(12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawRoundedRect(QRectF(-14, -21, 30, 44), 3, 3);
  QLinearGradient g(-16, -23, 14, 21);
  g.setColorAt(0, fill.lighter(125));
  g.setColorAt(1, fill);
  p.setPen(QPen(line, 1.6));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(-16, -23, 30, 44), 3, 3);
}

// A side's person of the bus games, fitted into the box.
void sidePerson(QPainter &p, const QRectF &box, QColor shirt, QColor trousers, QColor line) {
  // The person fills x 8..32, y 0..47 of its 36x51 design box.
  const double k = std::min(box.width() / 24, box.height() / 47);
  p.save();
  p.translate(box.center().x() - 20 * k, box.bottom() - 47 * k);
  p.scale(k, k);
  colouredPerson(p, shirt, trousers, line);
  p.restore();
}

void redChild(QPainter &p, const QRectF &box) {
  sidePerson(p, box, kRedSide, QColor(0xb4, 0x12, 0x1c), kRedLine);
}
void yellowChild(QPainter &p, const QRectF &box) {
  sidePerson(p, box, kYellowSide, QColor(0xe0, 0xa8, 0x00), kYellowLine);
}

// The robot: its emoji head on a body in the side's colour, arms up. 43x33 design box.
void robot(QPainter &p, QColor body, QColor line) {
  p.setPen(roundPen(QColor(0x50, 0x5a, 0x66), 3));
  p.drawLine(QPointF(11, 24), QPointF(5, 16));
  p.drawLine(QPointF(32, 24), QPointF(38, 16));
  p.setPen(QPen(QColor(0x30, 0x38, 0x40), 0.8));
  p.setBrush(QColor(0x9a, 0xa4, 0xb0));
  p.drawEllipse(QPointF(4.5, 15.5), 2.4, 2.4);
  p.drawEllipse(QPointF(38.5, 15.5), 2.4, 2.4);
  p.setPen(QPen(line, 1.2));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(10, 16.5, 23, 16), 4, 4);
  emojiIn(p, QRectF(12, 0, 19, 19), QStringLiteral("🤖"));
}

// A button disc lit from above.
void buttonDisc(QPainter &p, const QRectF &r, QColor top, QColor bottom, QColor line) {
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(line, 2));
  p.setBrush(g);
  p.drawEllipse(r);
}

// A disc in the side's colour with its sign, for the menu's choice of the child's side.
void signDisc(QPainter &p, QSize s, QColor fill, QColor line, bool plus) {
  designBox(p, s, 41, 41);
  buttonDisc(p, QRectF(2, 2, 37, 37), fill.lighter(125), fill, line);
  p.setPen(Qt::NoPen);
  p.setBrush(plus ? Qt::white : kInk);
  p.drawRoundedRect(QRectF(9, 18, 23, 5.5), 1.5, 1.5);
  if (plus)
    p.drawRoundedRect(QRectF(17.75, 9.25, 5.5, 23), 1.5, 1.5);
}

} // namespace

void drawGoalLeft(QPainter &p, QSize s) {
  designBox(p, s, 56, 128);
  goal(p, 56, 128);
}

void drawGoalRight(QPainter &p, QSize s) {
  designBox(p, s, 56, 128);
  p.translate(56, 0);
  p.scale(-1, 1);
  goal(p, 56, 128);
}

void drawDieUnknown(QPainter &p, QSize s) {
  dieFace(p, s);
  fitText(p, kDieFace.adjusted(9, 9, -9, -9), QStringLiteral("?"), QColor(0x26, 0x66, 0xd0), 40);
}

void drawDie(QPainter &p, QSize s, int pips) {
  dieFace(p, s);
  const QPointF c = kDieFace.center();
  const double d = 12.5;
  std::vector<QPointF> at;
  if (pips % 2 == 1)
    at.push_back(c);
  if (pips >= 2)
    at.insert(at.end(), {c + QPointF(-d, -d), c + QPointF(d, d)});
  if (pips >= 4)
    at.insert(at.end(), {c + QPointF(d, -d), c + QPointF(-d, d)});
  if (pips == 6)
    at.insert(at.end(), {c + QPointF(-d, 0), c + QPointF(d, 0)});
  dots(p, at, 4.6, kInk);
}

void drawNoCard(QPainter &p, QSize s) {
  designBox(p, s, 66, 55);
  p.fillRect(QRectF(0, 0, 66, 55), Qt::white);
  p.setPen(QPen(QColor(0xc8, 0xcc, 0xd2), 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(18, 5.5, 30, 44), 3, 3);
}

void drawYellowCard(QPainter &p, QSize s) {
  refereeCard(p, s, QColor(0xff, 0xd8, 0x00), QColor(0x8a, 0x6a, 0x00));
}

void drawRedCard(QPainter &p, QSize s) { refereeCard(p, s, QColor(0xe0, 0x10, 0x18), kRedLine); }

void drawCheering(QPainter &p, QSize s) {
  designBox(p, s, 66, 55);
  p.fillRect(QRectF(0, 0, 66, 55), Qt::white);
  emojiIn(p, QRectF(8, 1, 50, 53), QStringLiteral("🥳"));
}

void drawRedChild(QPainter &p, QSize s) {
  designBox(p, s, 22, 33);
  redChild(p, QRectF(0, 0, 22, 33));
}

void drawYellowChild(QPainter &p, QSize s) {
  designBox(p, s, 22, 33);
  yellowChild(p, QRectF(0, 0, 22, 33));
}

void drawRedRobot(QPainter &p, QSize s) {
  designBox(p, s, 43, 33);
  robot(p, kRedSide, kRedLine);
}

void drawYellowRobot(QPainter &p, QSize s) {
  designBox(p, s, 43, 33);
  robot(p, kYellowSide, kYellowLine);
}

void drawUpToTheDie(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  // The launcher's forward arrow turned to point up.
  p.translate(0, 32);
  p.rotate(-90);
  arrowFill(p, rightArrow(2, 15, 30, 16, 5, 13), QColor(0xff, 0xb0, 0x30), QColor(0xf0, 0x6a, 0x00),
            QColor(0x8a, 0x36, 0x00));
}

void drawStopGame(QPainter &p, QSize s) {
  designBox(p, s, 97, 41);
  emojiIn(p, QRectF(2, 2, 37, 37), QStringLiteral("🛑"));
  fitText(p, QRectF(42, 8, 52, 25), QStringLiteral("Stopp"), QColor(0xb0, 0x10, 0x18), 22);
}

void drawTwoChildren(QPainter &p, QSize s) {
  designBox(p, s, 97, 41);
  redChild(p, QRectF(16, 1, 26, 39));
  yellowChild(p, QRectF(55, 1, 26, 39));
}

void drawChildAndRobot(QPainter &p, QSize s) {
  designBox(p, s, 97, 41);
  // The child in neither colour yet: the side is chosen next with "+" or "-".
  sidePerson(p, QRectF(12, 1, 26, 39), QColor(0x2e, 0x7d, 0xe0), QColor(0x1c, 0x3c, 0x80),
             QColor(0x10, 0x24, 0x50));
  p.translate(44, 4);
  robot(p, QColor(0xb0, 0xb8, 0xc4), QColor(0x40, 0x48, 0x54));
}

void drawPlusSide(QPainter &p, QSize s) { signDisc(p, s, kRedSide, kRedLine, true); }
void drawMinusSide(QPainter &p, QSize s) { signDisc(p, s, kYellowSide, kYellowLine, false); }

void drawStartGame(QPainter &p, QSize s) {
  designBox(p, s, 48, 48);
  buttonDisc(p, QRectF(2, 2, 44, 44), QColor(0x5c, 0xd6, 0x5c), QColor(0x17, 0x96, 0x2e),
             QColor(0x0c, 0x5c, 0x1a));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(18, 12), QPointF(36, 24), QPointF(18, 36)}));
}

} // namespace assets
