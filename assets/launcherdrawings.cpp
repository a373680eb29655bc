// Drawings of the package launcher: its icon, the family and program buttons, the range
// chooser and the small buttons. A child picks by picture, so each one shows the program's
// main thing large and leaves the rest out.
#include "drawings.h"
#include "painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assets {

// Helpers shared with the other drawings (painting.h).

// Bold text centred in the box, as large as fits up to maxPx; centred on the capitals' height
// so that a line of capitals sits in the middle.
void fitText(QPainter &p, const QRectF &box, const QString &text, QColor ink, double maxPx) {
  double px = maxPx;
  while (px > 4) {
    const QFontMetricsF m(childFont(px));
    if (m.horizontalAdvance(text) <= box.width() && m.capHeight() <= box.height())
      break;
    px -= 0.5;
  }
  const QFont font = childFont(px);
  const QFontMetricsF m(font);
  QPainterPath path;
  path.addText(box.center().x() - m.horizontalAdvance(text) / 2, box.center().y() + m.capHeight() / 2,
               font, text);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(path);
}

void card(QPainter &p, const QRectF &r, QColor fill, QColor line, double width, double radius) {
  p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
}

// A few pips of a die face or a dot pattern.
void dots(QPainter &p, const std::vector<QPointF> &at, double r, QColor c) {
  p.setPen(QPen(c.darker(140), 0.8));
  p.setBrush(c);
  for (const QPointF &d : at)
    p.drawEllipse(d, r, r);
}

void arrowFill(QPainter &p, const QPolygonF &arrow, QColor top, QColor bottom, QColor line) {
  const QRectF r = arrow.boundingRect();
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPolygon(arrow);
}

namespace {

const QColor kInk(0x1a, 0x20, 0x3c);
const QColor kRed(0xe0, 0x3c, 0x34);
const QColor kBlue(0x26, 0x66, 0xd0);
const QColor kGreen(0x1f, 0xa8, 0x3c);
const QColor kYellow(0xff, 0xc4, 0x12);
const QColor kOrange(0xff, 0x8c, 0x1a);
const QColor kPurple(0x8e, 0x44, 0xc8);
const QColor kPaper(0xff, 0xfd, 0xf4);

// A letter card as in Lettertor: paper, a coloured border, the letters.
void letterCard(QPainter &p, const QRectF &r, const QString &letters, QColor border) {
  card(p, r, kPaper, border, 2.2, 4);
  fitText(p, r.adjusted(4, 5, -4, -5), letters, kInk, r.height() * 0.62);
}

// A toy block: a square with a lighter top edge, the mark on its face.
void block(QPainter &p, const QRectF &r, QColor c, const QString &mark) {
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, c.lighter(125));
  g.setColorAt(1, c);
  p.setPen(QPen(c.darker(150), 1.1));
  p.setBrush(g);
  p.drawRoundedRect(r, 2, 2);
  if (!mark.isEmpty())
    fitText(p, r.adjusted(2, 2.5, -2, -2.5), mark, Qt::white, r.height() * 0.75);
}

// A mouth card: what the reading programs show for a sound.
void mouthCard(QPainter &p, const QRectF &r) {
  card(p, r, Qt::white, kBlue, 1.6, 3);
  const double m = r.width() * 0.12;
  emojiIn(p, r.adjusted(m, m, -m, -m), QStringLiteral("👄"));
}

// An arch-topped gate of wooden planks around the opening `in`.
void gate(QPainter &p, const QRectF &in, double frame) {
  const QColor wood(0xb8, 0x6a, 0x2c), line(0x5c, 0x30, 0x0e);
  auto arch = [](const QRectF &r) {
    QPainterPath path(QPointF(r.left(), r.bottom()));
    const double radius = r.width() / 2;
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
  };
  const QRectF out = in.adjusted(-frame, -frame, frame, 0);
  p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(wood);
  p.drawPath(arch(out).subtracted(arch(in)));
  // Bright through the opening, as when a gate stands open.
  p.setBrush(QColor(0xff, 0xf2, 0xa8));
  p.drawPath(arch(in));
  p.setPen(QPen(line, 0.9));
  const double y = out.top() + out.width() / 2;
  p.drawLine(QPointF(out.left(), y + 6), QPointF(in.left(), y + 6));
  p.drawLine(QPointF(in.right(), y + 6), QPointF(out.right(), y + 6));
}

// A shadow on the ground under something standing there.
void groundShadow(QPainter &p, QPointF centre, double rx, double ry) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(centre, rx, ry);
}

// The red person of the bus games, standing with feet at `feet`, `height` tall.
void personAt(QPainter &p, QPointF feet, double height) {
  p.save();
  const double k = height / 44;
  p.translate(feet.x() - 18 * k, feet.y() - 44 * k);
  p.scale(k, k);
  redPerson(p);
  p.restore();
}

void caseBody(QPainter &p, const QRectF &body);

// A suitcase seen from the front, open, with its lid standing up behind the body.
void suitcase(QPainter &p, const QRectF &body, const QStringList &words) {
  const QColor leather(0xc8, 0x4a, 0x1e), line(0x5a, 0x1c, 0x06);
  const double lidH = body.height() * 0.85;
  const QRectF lid(body.left() + body.width() * 0.04, body.top() - lidH, body.width() * 0.92, lidH);
  // Lid and its lining.
  p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(leather.darker(115));
  p.drawRoundedRect(lid, 5, 5);
  p.setBrush(QColor(0xf4, 0xd6, 0x9a));
  p.drawRoundedRect(lid.adjusted(3.5, 3.5, -3.5, 0), 3, 3);
  // The handle sits on the lid's far edge when the case is open.
  p.setPen(roundPen(line, 3.6));
  p.setBrush(Qt::NoBrush);
  const double hx = lid.center().x(), hw = lid.width() * 0.16;
  p.drawArc(QRectF(hx - hw, lid.top() - hw * 0.9, 2 * hw, hw * 1.8), 0, 180 * 16);

  // Word cards standing in the case, fanned out, in front of the lining.
  const QColor colours[] = {QColor(0xff, 0xf4, 0x9c), QColor(0xc8, 0xee, 0xff), QColor(0xd8, 0xf6, 0xc8),
                            QColor(0xff, 0xd8, 0xe4)};
  const int n = int(words.size());
  const double cw = body.width() * 0.4, ch = body.height() * 1.05;
  for (int i = 0; i < n; ++i) {
    const double t = n == 1 ? 0 : double(i) / (n - 1) - 0.5; // -0.5 .. 0.5
    p.save();
    p.translate(body.center().x() + t * body.width() * 0.56, body.top() + ch * 0.35);
    p.rotate(t * 34);
    const QRectF r(-cw / 2, -ch, cw, ch);
    card(p, r, colours[i % 4], QColor(0x60, 0x60, 0x70), 1, 2.5);
    fitText(p, r.adjusted(2.5, 2.5, -2.5, -ch * 0.62), words.at(i), kInk, ch * 0.45);
    p.restore();
  }

  caseBody(p, body);
}

// The front of a suitcase: leather, two straps, a lock at the top edge.
void caseBody(QPainter &p, const QRectF &body) {
  const QColor leather(0xc8, 0x4a, 0x1e), line(0x5a, 0x1c, 0x06), strap(0x7a, 0x3a, 0x10);
  QLinearGradient g(0, body.top(), 0, body.bottom());
  g.setColorAt(0, leather.lighter(118));
  g.setColorAt(1, leather.darker(110));
  p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawRoundedRect(body, 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(strap);
  for (double f : {0.22, 0.78})
    p.drawRect(QRectF(body.left() + body.width() * f - 3, body.top() + 0.7, 6, body.height() - 1.4));
  p.setPen(QPen(QColor(0x80, 0x60, 0x00), 0.9));
  p.setBrush(QColor(0xff, 0xd4, 0x40));
  const double lw = std::max(6.0, body.width() * 0.11);
  p.drawRoundedRect(QRectF(body.center().x() - lw / 2, body.top() + 2, lw, lw * 0.8), 1.5, 1.5);
  p.setPen(QPen(line, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(body.left() + 3, body.top() + 1), QPointF(body.right() - 3, body.top() + 1));
}

// A hazelnut, centre c, radius r: a round shell with a little tip and a rough cap on top.
void nut(QPainter &p, QPointF c, double r) {
  const double x = c.x(), y = c.y();
  QPainterPath shell(QPointF(x, y - r * 1.08));
  shell.cubicTo(QPointF(x + r * 0.35, y - r * 0.95), QPointF(x + r, y - r * 0.7), QPointF(x + r, y + r * 0.05));
  shell.cubicTo(QPointF(x + r, y + r * 0.7), QPointF(x + r * 0.55, y + r), QPointF(x, y + r));
  shell.cubicTo(QPointF(x - r * 0.55, y + r), QPointF(x - r, y + r * 0.7), QPointF(x - r, y + r * 0.05));
  shell.cubicTo(QPointF(x - r, y - r * 0.7), QPointF(x - r * 0.35, y - r * 0.95), QPointF(x, y - r * 1.08));
  QRadialGradient g(QPointF(x - r * 0.35, y - r * 0.1), r * 1.3);
  g.setColorAt(0, QColor(0xe0, 0x9c, 0x58));
  g.setColorAt(1, QColor(0xa8, 0x60, 0x28));
  const QColor line(0x5a, 0x30, 0x10);
  p.setPen(QPen(line, std::max(0.8, r * 0.1)));
  p.setBrush(g);
  p.drawPath(shell);
  p.save();
  p.setClipPath(shell);
  QPainterPath cap(QPointF(x - r * 1.2, y - r * 1.2));
  cap.lineTo(x + r * 1.2, y - r * 1.2);
  cap.lineTo(x + r * 1.2, y - r * 0.3);
  for (int i = 5; i >= 0; --i)
    cap.lineTo(x - r * 1.2 + i * r * 0.48, y - r * (i % 2 ? 0.45 : 0.25));
  cap.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x70, 0x42, 0x1c));
  p.drawPath(cap);
  p.restore();
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QPointF(x - r * 0.42, y + r * 0.05), r * 0.18, r * 0.3);
}

// A simple bowl: rim at y `rim`, from x0 to x1.
void bowl(QPainter &p, double x0, double x1, double rim, double depth) {
  const QColor glaze(0x2f, 0x7f, 0xd8), line(0x12, 0x3c, 0x78);
  const double mid = (x0 + x1) / 2;
  QPainterPath body(QPointF(x0, rim));
  body.cubicTo(QPointF(x0 + 1, rim + depth * 0.8), QPointF(mid - 10, rim + depth),
               QPointF(mid, rim + depth));
  body.cubicTo(QPointF(mid + 10, rim + depth), QPointF(x1 - 1, rim + depth * 0.8), QPointF(x1, rim));
  body.closeSubpath();
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0, glaze.lighter(140));
  g.setColorAt(0.45, glaze);
  g.setColorAt(1, glaze.darker(150));
  p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (int i = -2; i <= 2; ++i)
    p.drawEllipse(QPointF(mid + i * (x1 - x0) * 0.16, rim + depth * 0.5 - std::abs(i) * 0.8), 1.5, 1.5);
}

// A yellow crane: tower on the left, jib to the right, a block hanging from its hook.
void crane(QPainter &p, const QString &load, double loadW) {
  const QColor steel(0xff, 0xb0, 0x10), line(0x7a, 0x4a, 0x00);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8a, 0x9a, 0xa8));
  p.drawRect(QRectF(2, 47, 67, 3)); // ground
  p.setBrush(QColor(0x60, 0x6a, 0x74));
  p.drawRect(QRectF(6, 43.5, 16, 4)); // foot
  // Lattice tower and jib: two rails with a zigzag between.
  auto lattice = [&](QPointF a, QPointF b, double w, int bays) {
    const QLineF axis(a, b);
    const QPointF n = QPointF(-axis.dy(), axis.dx()) / axis.length() * (w / 2);
    p.setPen(roundPen(line, 3.6));
    p.drawLine(a + n, b + n);
    p.drawLine(a - n, b - n);
    p.setPen(roundPen(steel, 2.2));
    p.drawLine(a + n, b + n);
    p.drawLine(a - n, b - n);
    p.setPen(roundPen(steel.darker(115), 1.1));
    for (int i = 0; i < bays; ++i) {
      const QPointF u = a + (b - a) * (double(i) / bays), v = a + (b - a) * (double(i + 1) / bays);
      p.drawLine(u + n, v - n);
    }
  };
  lattice(QPointF(14, 44), QPointF(14, 7), 7, 5);
  lattice(QPointF(9, 7), QPointF(66, 7), 5, 8);
  // Cab and the counterweight behind.
  p.setPen(QPen(line, 1));
  p.setBrush(QColor(0x60, 0x6a, 0x74));
  p.drawRect(QRectF(2, 8.5, 7, 5));
  p.setBrush(QColor(0xd8, 0xf1, 0xff));
  p.drawRect(QRectF(16, 9.5, 6, 5));
  // Peak and its stays.
  p.setPen(roundPen(line, 1));
  p.drawLine(QPointF(14, 1.5), QPointF(3, 7));
  p.drawLine(QPointF(14, 1.5), QPointF(60, 7));
  p.setPen(roundPen(steel.darker(110), 2.4));
  p.drawLine(QPointF(14, 1.5), QPointF(14, 5));
  // Trolley, rope, hook.
  const double x = 52;
  p.setPen(QPen(line, 0.8));
  p.setBrush(QColor(0x50, 0x50, 0x50));
  p.drawRect(QRectF(x - 3, 9, 6, 2.5));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.9));
  p.drawLine(QPointF(x, 11.5), QPointF(x, 19));
  p.setPen(roundPen(QColor(0x30, 0x30, 0x30), 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(x, 19), QPointF(x - loadW * 0.32, 24));
  p.drawLine(QPointF(x, 19), QPointF(x + loadW * 0.32, 24));
  block(p, QRectF(x - loadW / 2, 24, loadW, 19), kRed, load);
}

// A ten-frame: two rows of five boxes, the first `filled` holding a counter.
void tenFrame(QPainter &p, QPointF topLeft, double cell, int filled) {
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 1.1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(topLeft, QSizeF(5 * cell, 2 * cell)));
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 0.8));
  for (int i = 1; i < 5; ++i)
    p.drawLine(topLeft + QPointF(i * cell, 0), topLeft + QPointF(i * cell, 2 * cell));
  p.drawLine(topLeft + QPointF(0, cell), topLeft + QPointF(5 * cell, cell));
  std::vector<QPointF> at;
  for (int i = 0; i < filled; ++i)
    at.push_back(topLeft + QPointF((i % 5 + 0.5) * cell, (i / 5 + 0.5) * cell));
  dots(p, at, cell * 0.33, kRed);
}

// The range chooser's number: big, with a white edge so it stands out on the button grey.
void rangeNumber(QPainter &p, const QRectF &box, const QString &number) {
  double px = box.height() * 1.25;
  while (px > 6 && (QFontMetricsF(childFont(px)).horizontalAdvance(number) > box.width() ||
                    QFontMetricsF(childFont(px)).capHeight() > box.height()))
    px -= 0.5;
  const QFont font = childFont(px);
  const QFontMetricsF m(font);
  QPainterPath path;
  path.addText(box.center().x() - m.horizontalAdvance(number) / 2,
               box.center().y() + m.capHeight() / 2, font, number);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawPath(path);
}

} // namespace

// ---- launcher icon and families ----------------------------------------------------------

void drawLauncherIcon(QPainter &p, QSize s) {
  designBox(p, s, 64, 64);
  const QPainterPath tile = gardenTile(p, QRectF(0.5, 0.5, 63, 63));
  // Reading and math as in their own icons, the word box's case between them.
  stem(p, 14, 26, 56, false);
  stem(p, 50, 26, 56, true);
  flower(p, QPointF(14, 19), 12.5, QColor(0xff, 0x4d, 0x4d), QStringLiteral("A"));
  flower(p, QPointF(50, 19), 12.5, QColor(0xff, 0x8c, 0x1a), QStringLiteral("1"));
  // Closed, with its handle up: at icon size an open case reads as a bag.
  p.setPen(roundPen(QColor(0x5a, 0x1c, 0x06), 3));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(27, 33, 10, 9), 0, 180 * 16);
  caseBody(p, QRectF(17, 37.5, 30, 20));
  gardenBorder(p, tile);
}

void drawReadingFamily(QPainter &p, QSize s) {
  // The reading family's icon made wide: its flowers grow from a book, the sun looks on.
  designBox(p, s, 80, 64);
  const QPainterPath tile = gardenTile(p, QRectF(0.5, 0.5, 79, 63));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd8, 0x30));
  p.drawEllipse(QPointF(11, 11), 6.5, 6.5);
  stem(p, 22, 37, 50, false);
  stem(p, 44, 26, 50, true);
  stem(p, 66, 15, 50, true);
  openBook(p, 6, 40, 74, 47, 58);
  flower(p, QPointF(22, 35), 12.5, QColor(0xff, 0x4d, 0x4d), QStringLiteral("A"));
  flower(p, QPointF(44, 24), 12.5, QColor(0x3d, 0x7d, 0xff), QStringLiteral("B"));
  flower(p, QPointF(66, 13), 12.5, QColor(0xff, 0x8c, 0x1a), QStringLiteral("C"));
  gardenBorder(p, tile);
}

void drawWordBoxFamily(QPainter &p, QSize s) {
  designBox(p, s, 80, 64);
  // A warm tile of the same shape as the gardens, so the three buttons look like one set.
  QPainterPath tile;
  tile.addRoundedRect(QRectF(0.5, 0.5, 79, 63), 11, 11);
  QLinearGradient g(0, 0, 0, 64);
  g.setColorAt(0, QColor(0xff, 0xf0, 0xc8));
  g.setColorAt(1, QColor(0xff, 0xd8, 0x90));
  p.setPen(QPen(QColor(0xc0, 0x78, 0x20), 1));
  p.setBrush(g);
  p.drawPath(tile);
  suitcase(p, QRectF(10, 33, 60, 26),
           {QStringLiteral("Hut"), QStringLiteral("Ball"), QStringLiteral("Oma")});
}

void drawMathFamily(QPainter &p, QSize s) {
  designBox(p, s, 80, 64);
  const QPainterPath tile = gardenTile(p, QRectF(0.5, 0.5, 79, 63));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd8, 0x30));
  p.drawEllipse(QPointF(11, 11), 6.5, 6.5);
  stem(p, 22, 40, 56, false);
  stem(p, 44, 28, 56, true);
  stem(p, 66, 16, 56, true);
  flower(p, QPointF(22, 40), 12.5, QColor(0xff, 0x4d, 0x4d), QStringLiteral("1"));
  flower(p, QPointF(44, 28), 12.5, QColor(0x3d, 0x7d, 0xff), QStringLiteral("2"));
  flower(p, QPointF(66, 16), 12.5, QColor(0xff, 0x8c, 0x1a), QStringLiteral("3"));
  gardenBorder(p, tile);
}

// ---- reading programs ---------------------------------------------------------------------

void drawLettertor1(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  gate(p, QRectF(6, 6, 30, 44), 5);
  letterCard(p, QRectF(8.5, 20, 25, 27), QStringLiteral("A"), kRed);
  emojiIn(p, QRectF(40, 5, 31, 45), QStringLiteral("🐒"));
}

void drawLettertor2(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  gate(p, QRectF(6, 6, 30, 44), 5);
  letterCard(p, QRectF(7.5, 20, 27, 27), QStringLiteral("Fi"), kBlue);
  emojiIn(p, QRectF(41, 14, 30, 30), QStringLiteral("🐟"));
}

void drawSoundAndSign(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  mouthCard(p, QRectF(2, 6, 30, 39));
  p.setPen(roundPen(kInk, 2.2));
  p.drawLine(QPointF(33.5, 22.5), QPointF(37.5, 22.5));
  p.drawLine(QPointF(33.5, 28.5), QPointF(37.5, 28.5));
  letterCard(p, QRectF(39, 6, 30, 39), QStringLiteral("a"), kRed);
}

void drawSoundCards(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  emojiIn(p, QRectF(23, 0.5, 25, 18), QStringLiteral("👁️"));
  for (int i = 0; i < 3; ++i)
    mouthCard(p, QRectF(3 + i * 22.5, 21, 20, 28));
}

void drawLineTower1(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // A tower whose storeys are word lines, battlements on top.
  const QColor stone(0xd8, 0xb0, 0x78), line(0x6a, 0x48, 0x1c);
  p.setPen(QPen(line, 1.1));
  p.setBrush(stone);
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(5 + i * 12, 2, 8, 6));
  p.drawRect(QRectF(3, 7, 38, 43));
  const char *words[] = {"Maus", "Opa", "Igel"};
  for (int i = 0; i < 3; ++i) {
    const QRectF r(6, 10 + i * 13.3, 32, 11.5);
    card(p, r, Qt::white, line, 0.9, 1.5);
    fitText(p, r.adjusted(1.5, 2, -1.5, -2), QString::fromLatin1(words[i]), kInk, 10);
  }
  emojiIn(p, QRectF(44, 12, 27, 27), QStringLiteral("🐭"));
}

void drawLineTower2(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  const QColor colours[] = {kYellow, QColor(0x5c, 0xb8, 0xff), QColor(0x7a, 0xd0, 0x5a)};
  for (int i = 0; i < 3; ++i) {
    const QRectF r(8, 2 + i * 16.2, 16, 15.5);
    block(p, r, colours[i], QString());
    emojiIn(p, r.adjusted(2, 3, -2, -3), QStringLiteral("👄"));
  }
  emojiIn(p, QRectF(33, 11, 34, 30), QStringLiteral("🐟"));
}

void drawLineTower3(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  const QColor colours[] = {kRed, kBlue, kGreen};
  const char *letters[] = {"O", "P", "A"};
  for (int i = 0; i < 3; ++i)
    block(p, QRectF(8, 2 + i * 16.2, 16, 15.5), colours[i], QString::fromLatin1(letters[i]));
  emojiIn(p, QRectF(33, 9, 34, 34), QStringLiteral("👴"));
}

void drawQuill(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // A sheet with writing lines, the quill's tip at the end of the word.
  p.save();
  p.translate(4, 12);
  p.rotate(-4);
  card(p, QRectF(0, 0, 48, 36), Qt::white, QColor(0x90, 0x98, 0xa8), 1, 2);
  p.setPen(QPen(QColor(0xa8, 0xc8, 0xf0), 0.9));
  for (double y : {15.0, 28.0})
    p.drawLine(QPointF(3, y), QPointF(45, y));
  QFont f = childFont(16);
  f.setItalic(true);
  QPainterPath word;
  word.addText(4, 27, f, QStringLiteral("Abc"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1e, 0x3c, 0xb4));
  p.drawPath(word);
  p.restore();
  // The feather's tip points down to the right; mirrored, it ends where the writing stops.
  p.translate(78, 0);
  p.scale(-1, 1);
  emojiIn(p, QRectF(8, 0, 34, 34), QStringLiteral("🪶"));
}

// ---- word box programs --------------------------------------------------------------------

void drawTileGame(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  const QColor colours[] = {kRed, kBlue, kGreen, kOrange, kPurple, QColor(0x10, 0xa0, 0xa8)};
  const char *letters = "ABCDEF";
  for (int i = 0; i < 6; ++i) {
    const QRectF r(2.5 + (i % 3) * 22.5, 2.5 + (i / 3) * 24, 21, 22);
    block(p, r, colours[i], QString(QLatin1Char(letters[i])));
  }
}

void drawTypingBox(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // The word typed so far, with the cursor behind it.
  card(p, QRectF(10, 1, 51, 19), Qt::white, QColor(0x60, 0x70, 0x88), 1.2, 2.5);
  fitText(p, QRectF(14, 4, 34, 13), QStringLiteral("Hut"), kInk, 14);
  p.setPen(roundPen(kRed, 1.6));
  p.drawLine(QPointF(51, 5), QPointF(51, 16));
  // The keyboard.
  card(p, QRectF(1, 23, 69, 27), QColor(0x5a, 0x64, 0x72), QColor(0x2a, 0x30, 0x3a), 1.2, 3);
  const char *rows[] = {"QWERTZ", "ASDFGH"};
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 6; ++i) {
      const QRectF key(3.5 + r * 2.5 + i * 10.3, 25.5 + r * 11.5, 9.2, 10);
      card(p, key, Qt::white, QColor(0x9a, 0xa4, 0xb0), 0.7, 1.5);
      fitText(p, key.adjusted(1.5, 2, -1.5, -2), QString(QLatin1Char(rows[r][i])), kInk, 7);
    }
}

void drawScribbleBook(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // A spiral notebook with a coloured scribble, a pencil beside it.
  card(p, QRectF(3, 5, 46, 44), QColor(0xff, 0xfb, 0xe8), QColor(0x8a, 0x80, 0x60), 1.2, 2.5);
  p.setPen(roundPen(QColor(0x70, 0x70, 0x78), 1.6));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i)
    p.drawEllipse(QRectF(7 + i * 7, 2, 3.5, 6));
  QPainterPath squiggle(QPointF(9, 34));
  squiggle.cubicTo(QPointF(12, 14), QPointF(20, 14), QPointF(20, 28));
  squiggle.cubicTo(QPointF(20, 42), QPointF(30, 42), QPointF(30, 26));
  squiggle.cubicTo(QPointF(30, 14), QPointF(42, 16), QPointF(42, 30));
  p.setPen(roundPen(QColor(0xe8, 0x20, 0x60), 2.6));
  p.drawPath(squiggle);
  p.setPen(roundPen(QColor(0x20, 0x90, 0xe0), 2.2));
  p.drawArc(QRectF(11, 36, 28, 8), 0, 180 * 16);
  emojiIn(p, QRectF(40, 6, 31, 40), QStringLiteral("✏️"));
}

void drawCraneLetter(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  crane(p, QStringLiteral("B"), 18);
}

void drawCraneSyllable(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  crane(p, QStringLiteral("Ma"), 26);
}

void drawTrackSearch(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // Paw prints going up to a word card.
  const QPointF steps[] = {{6, 42}, {17, 35}, {27, 41}, {36, 31}};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8a, 0x4e, 0x1c));
  for (const QPointF &c : steps) {
    p.drawEllipse(c + QPointF(0, 2.6), 4.2, 3.6);
    for (int t = -1; t <= 1; ++t)
      p.drawEllipse(c + QPointF(t * 3.5, -3 - (t == 0 ? 1.3 : 0)), 1.6, 1.9);
  }
  card(p, QRectF(38, 3, 31, 19), QColor(0xff, 0xf4, 0x9c), QColor(0xb0, 0x80, 0x00), 1.4, 3);
  fitText(p, QRectF(41, 7, 25, 11), QStringLiteral("Hase"), kInk, 12);
  emojiIn(p, QRectF(44, 25, 24, 24), QStringLiteral("🐰"));
}

void drawPuzzle(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // Two jigsaw shapes joined: the knob of the left one sits in the right one's notch; a knob
  // on top of each makes them a puzzle rather than two boxes.
  const double top = 14, h = 33, w = 31, gap = 1.2, r = 5;
  auto jigsaw = [&](double x, bool knobRight, bool notchLeft) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, top, w, h), 2, 2);
    QPainterPath knob;
    knob.addEllipse(QPointF(x + w / 2, top - r * 0.55), r, r);
    path = path.united(knob);
    const QPointF side(3 + w + r * 0.55, top + h / 2);
    if (knobRight) {
      QPainterPath k;
      k.addEllipse(side, r, r);
      path = path.united(k);
    }
    if (notchLeft) {
      QPainterPath n;
      n.addEllipse(side, r + gap, r + gap);
      path = path.subtracted(n);
    }
    return path;
  };
  p.setPen(QPen(kBlue.darker(150), 1.2));
  p.setBrush(kBlue);
  p.drawPath(jigsaw(3 + w + gap, false, true));
  p.setPen(QPen(kRed.darker(150), 1.2));
  p.setBrush(kRed);
  p.drawPath(jigsaw(3, true, false));
  fitText(p, QRectF(5.5, top + 5, w - 5, h - 10), QStringLiteral("Ro"), Qt::white, 17);
  fitText(p, QRectF(3 + w + gap + 5.5, top + 5, w - 8, h - 10), QStringLiteral("se"), Qt::white, 17);
}

void drawMosaic(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // A board of little tiles with a red heart laid into it.
  card(p, QRectF(2, 1, 67, 49), QColor(0xb8, 0x7a, 0x3c), QColor(0x5c, 0x34, 0x10), 1.2, 3);
  static const char *heart[] = {
      ".........",
      "..##.##..",
      ".#######.",
      ".#######.",
      "..#####..",
      "...###...",
      "....#....",
  };
  const QColor ground[] = {QColor(0xff, 0xe8, 0x70), QColor(0x9c, 0xdc, 0xff)};
  const double cell = 6.6;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 9; ++c) {
      const QColor fill = heart[r][c] == '#' ? kRed : ground[(r + c) % 2];
      p.setPen(QPen(fill.darker(135), 0.6));
      p.setBrush(fill);
      p.drawRoundedRect(QRectF(5.9 + c * cell, 2.9 + r * cell, cell - 0.9, cell - 0.9), 0.8, 0.8);
    }
}

void drawBeatFinder(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  emojiIn(p, QRectF(20, 0, 31, 24), QStringLiteral("👏"));
  // The word in its syllables, an arc under each as children draw them when clapping.
  const char *syllables[] = {"Ba", "na", "ne"};
  const QColor colours[] = {kRed, kBlue, kGreen};
  const QFont font = childFont(15);
  const QFontMetricsF m(font);
  double x = 3;
  for (int i = 0; i < 3; ++i) {
    const QString syl = QString::fromLatin1(syllables[i]);
    const double w = m.horizontalAdvance(syl);
    const double slot = 65.0 / 3;
    const double left = x + (slot - w) / 2;
    QPainterPath path;
    path.addText(left, 38, font, syl);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(path);
    p.setPen(roundPen(colours[i], 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x + 1.5, 35, slot - 3, 13), 200 * 16, 140 * 16);
    x += slot;
  }
}

// ---- math programs -------------------------------------------------------------------------

void drawDandelions(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // Kraut's dandelions in Kraut's vase, three of them.
  struct Head {
    QPointF at;
    double r;
  };
  const Head heads[] = {{{21, 12}, 8.5}, {{36, 8.5}, 8.5}, {{51, 12}, 8.5}};
  for (const Head &h : heads) {
    Dandelion d;
    d.head = h.at;
    d.radius = h.r;
    d.base = QPointF(36 + (h.at.x() - 36) * 0.25, 36);
    dandelionStalk(p, d);
  }
  flowerVase(p, QRectF(21.5, 30, 29, 20.5));
  for (int i = 0; i < 3; ++i)
    dandelionHead(p, heads[i].at, heads[i].r, 7.0 * i);
}

void drawNutBowl(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  groundShadow(p, QPointF(35.5, 48), 22, 2.5);
  const QPointF back[] = {{25, 21}, {46, 21}};
  for (const QPointF &c : back)
    nut(p, c, 10);
  const QPointF front[] = {{16, 28}, {35.5, 25}, {55, 28}};
  for (const QPointF &c : front)
    nut(p, c, 10);
  bowl(p, 7, 64, 31, 17);
}

void drawNutCompare(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // Three nuts are more than two.
  for (const QPointF &c : {QPointF(9, 35), QPointF(26, 35), QPointF(17.5, 18)})
    nut(p, c, 8.5);
  for (const QPointF &c : {QPointF(56, 35), QPointF(62, 18)})
    nut(p, c, 8.5);
  p.setPen(roundPen(kRed, 4));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(36, 18), QPointF(46, 27), QPointF(36, 36)}));
}

void drawArrival(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // Two people walking up to the bus's open door.
  p.save();
  p.translate(23, 14);
  p.scale(1.07, 1.07);
  littleBus(p);
  p.restore();
  personAt(p, QPointF(8, 49), 28);
  personAt(p, QPointF(19, 47), 26);
}

void drawCompartment(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // Part of the bus's side: yellow paint, one window row with its seats.
  QLinearGradient paint(0, 0, 0, 51);
  paint.setColorAt(0, QColor(0xff, 0xd4, 0x50));
  paint.setColorAt(1, QColor(0xf4, 0xb8, 0x10));
  p.setPen(QPen(QColor(0x8a, 0x56, 0x00), 1.2));
  p.setBrush(paint);
  p.drawRoundedRect(QRectF(1, 4, 69, 44), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3b, 0x44, 0x4e));
  p.drawRoundedRect(QRectF(3, 11, 65, 23), 2.5, 2.5);
  p.fillRect(QRectF(1.6, 39, 67.8, 3), QColor(0xe8, 0x20, 0x2a));
  const bool taken[] = {true, false, true};
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(5 + i * 21, 13);
    drawSeat(p, QSize(19, 19), i + 1, taken[i]);
    p.restore();
  }
}

void drawPlatform(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  // The stop sign between the two groups: a green H on yellow, on a post.
  p.setPen(roundPen(QColor(0x70, 0x78, 0x80), 2));
  p.drawLine(QPointF(35.5, 14), QPointF(35.5, 49));
  p.setPen(QPen(QColor(0x1a, 0x7a, 0x2a), 1.4));
  p.setBrush(QColor(0xff, 0xd8, 0x20));
  p.drawEllipse(QPointF(35.5, 9), 8, 8);
  fitText(p, QRectF(31, 4.5, 9, 9), QStringLiteral("H"), QColor(0x1a, 0x7a, 0x2a), 11);
  p.fillRect(QRectF(0, 48.5, 71, 2.5), QColor(0xb0, 0xb4, 0xb8));
  for (double x : {7.0, 17.0, 27.0})
    personAt(p, QPointF(x, 49), 25);
  for (double x : {46.0, 58.0})
    personAt(p, QPointF(x, 49), 25);
}

void drawCountingBus(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  p.save();
  p.translate(1, 18);
  drawSmallBus(p, QSize(56, 32));
  p.restore();
  // Plus and minus as on the program's own buttons.
  auto sign = [&](const QRectF &bar, bool plus, QColor c) {
    QPainterPath path;
    path.addRoundedRect(bar, 1.5, 1.5);
    if (plus) {
      QPainterPath up;
      up.addRoundedRect(QRectF(bar.center().x() - bar.height() / 2, bar.center().y() - bar.width() / 2,
                               bar.height(), bar.width()),
                        1.5, 1.5);
      path = path.united(up);
    }
    p.setPen(QPen(c.darker(170), 1.1));
    p.setBrush(c);
    p.drawPath(path);
  };
  sign(QRectF(33, 7, 15, 5.5), true, QColor(0x1e, 0x6c, 0xe6));
  sign(QRectF(55, 7, 14, 5.5), false, QColor(0xf0, 0x6a, 0x10));
}

void drawDiceTrack(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  emojiIn(p, QRectF(2, 1, 26, 26), QStringLiteral("🎲"));
  // A number track with a counter on 3.
  const QColor colours[] = {QColor(0xff, 0xe8, 0x70), QColor(0x9c, 0xdc, 0xff)};
  for (int i = 0; i < 5; ++i) {
    const QRectF r(1.5 + i * 13.6, 33, 13.2, 15);
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 1));
    p.setBrush(colours[i % 2]);
    p.drawRect(r);
    fitText(p, r.adjusted(2.5, 3, -2.5, -3), QString::number(i + 1), kInk, 10);
  }
  p.setPen(QPen(kRed.darker(150), 1));
  QRadialGradient g(QPointF(36.5, 18.5), 6);
  g.setColorAt(0, kRed.lighter(150));
  g.setColorAt(1, kRed);
  p.setBrush(g);
  p.drawEllipse(QPointF(35.5, 22), 4.5, 4.5); // the counter's head
  QPainterPath body(QPointF(30, 32));
  body.lineTo(41, 32);
  body.quadTo(37.5, 27, 35.5, 24);
  body.quadTo(33.5, 27, 30, 32);
  p.drawPath(body);
}

// ---- range chooser -------------------------------------------------------------------------

void drawRange6(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  rangeNumber(p, QRectF(2, 4, 28, 43), QStringLiteral("6"));
  // Six dots as on a die.
  card(p, QRectF(35, 6, 33, 39), Qt::white, QColor(0x40, 0x48, 0x58), 1.2, 5);
  std::vector<QPointF> at;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      at.push_back(QPointF(44 + c * 15, 14 + r * 11.5));
  dots(p, at, 4, kRed);
}

void drawRange10(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  rangeNumber(p, QRectF(6, 1, 59, 27), QStringLiteral("10"));
  tenFrame(p, QPointF(12.5, 31.5), 9.2, 10);
}

void drawRange20(QPainter &p, QSize s) {
  designBox(p, s, 71, 51);
  rangeNumber(p, QRectF(6, 1, 59, 24), QStringLiteral("20"));
  tenFrame(p, QPointF(1, 30), 6.8, 10);
  tenFrame(p, QPointF(36.5, 30), 6.8, 10);
}

// ---- the small buttons ------------------------------------------------------------------

void drawBack(QPainter &p, QSize s) {
  designBox(p, s, 48, 30);
  // The forward arrow mirrored, in blue: back where you came from.
  p.translate(48, 0);
  p.scale(-1, 1);
  arrowFill(p, rightArrow(3, 24, 46, 15, 6, 13.5), QColor(0x6c, 0xb4, 0xff), QColor(0x1e, 0x5c, 0xc0),
            QColor(0x0c, 0x30, 0x70));
}

void drawNames(QPainter &p, QSize s) {
  designBox(p, s, 60, 48);
  // A name badge on its clip: a face, and lines to write a name on.
  p.setPen(QPen(QColor(0x70, 0x78, 0x80), 1.1));
  p.setBrush(QColor(0xc8, 0xd0, 0xd8));
  p.drawRoundedRect(QRectF(24, 1, 12, 8), 2, 2);
  card(p, QRectF(2, 6, 56, 40), Qt::white, kBlue, 2, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawRoundedRect(QRectF(3, 7, 54, 9), 4, 4);
  p.drawRect(QRectF(3, 11, 54, 5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(25, 9, 10, 3), 1.5, 1.5);
  // The face, with the bus people's colours.
  p.setPen(QPen(QColor(0x9c, 0x5e, 0x30), 1));
  p.setBrush(QColor(0xff, 0xd2, 0xa6));
  p.drawEllipse(QPointF(15, 30), 8, 8.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x7a, 0x42, 0x16));
  QPainterPath hair(QPointF(7, 29));
  hair.cubicTo(QPointF(7, 19), QPointF(23, 19), QPointF(23, 29));
  hair.cubicTo(QPointF(20, 25), QPointF(12, 24), QPointF(7, 29));
  p.drawPath(hair);
  p.setBrush(QColor(0x3a, 0x1e, 0x0e));
  p.drawEllipse(QPointF(12.2, 30), 1.1, 1.3);
  p.drawEllipse(QPointF(17.8, 30), 1.1, 1.3);
  p.setPen(roundPen(QColor(0x3a, 0x1e, 0x0e), 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(11.5, 30.5, 7, 5), 200 * 16, 140 * 16);
  // Empty lines for the name, and a pencil about to write it: no name of anyone on it.
  p.setPen(QPen(QColor(0xa8, 0xb4, 0xc8), 1.2));
  p.drawLine(QPointF(27, 27), QPointF(54, 27));
  p.drawLine(QPointF(27, 38), QPointF(54, 38));
  p.save();
  p.translate(44, 31);
  p.rotate(-40);
  p.setPen(QPen(QColor(0x5a, 0x40, 0x10), 0.8));
  p.setBrush(QColor(0xff, 0xc8, 0x2a));
  p.drawRect(QRectF(-2.5, -13, 5, 14));                // body
  p.setBrush(QColor(0xf4, 0x9a, 0xa0));
  p.drawRect(QRectF(-2.5, -16, 5, 3));                 // eraser
  p.setBrush(QColor(0xf2, 0xd8, 0xa8));
  p.drawPolygon(QPolygonF({QPointF(-2.5, 1), QPointF(2.5, 1), QPointF(0, 7)}));   // wood
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawPolygon(QPolygonF({QPointF(-0.9, 4.8), QPointF(0.9, 4.8), QPointF(0, 7)})); // lead
  p.restore();
}

void drawOn(QPainter &p, QSize s) {
  designBox(p, s, 72, 64);
  arrowFill(p, rightArrow(3, 36, 69, 32, 12, 28), QColor(0x5c, 0xd6, 0x5c), QColor(0x17, 0x96, 0x2e),
            QColor(0x0c, 0x5c, 0x1a));
}

} // namespace assets
