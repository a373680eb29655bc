#include "drawings.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assets {

namespace {

// Each picture is designed in its own box; a different size scales the design.
void designBox(QPainter &p, QSize s, double w, double h) {
  p.scale(s.width() / w, s.height() / h);
}

QPen roundPen(const QColor &c, double width) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A shiny disc filling the 32x32 box: light from the top left, a darker rim.
void disc(QPainter &p, QColor base) {
  QRadialGradient shine(QPointF(12, 11), 20);
  shine.setColorAt(0, base.lighter(135));
  shine.setColorAt(1, base);
  p.setPen(QPen(base.darker(140), 1.5));
  p.setBrush(shine);
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

QFont childFont(double px) {
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(int(px));
  return f;
}

} // namespace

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
  designBox(p, s, 96, 34);

  // Door frame with bright daylight in the opening.
  const QRectF opening(9, 3, 19, 29);
  p.setPen(QPen(QColor(0x6b, 0x3a, 0x1e), 2.5));
  p.setBrush(QColor(0xff, 0xe0, 0x4d));
  p.drawRect(opening);

  // The door leaf swung open towards us, hinged on the left post, with its knob.
  const QPolygonF leaf({QPointF(9, 3), QPointF(2, 1), QPointF(2, 33), QPointF(9, 32)});
  p.setPen(QPen(QColor(0x6b, 0x3a, 0x1e), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(0xc0, 0x6a, 0x2a));
  p.drawPolygon(leaf);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd0, 0x30));
  p.drawEllipse(QPointF(4, 18), 1.2, 1.2);

  // Someone walking out to the right, as on an exit sign.
  p.save();
  p.translate(20, 1.5);
  p.scale(0.95, 0.95);
  const QColor walker(0x1a, 0x9e, 0x3a);
  p.setPen(roundPen(walker, 3.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(11, 10), QPointF(15, 14), QPointF(19, 13)}));   // front arm
  p.drawPolyline(QPolygonF({QPointF(10, 10), QPointF(6.5, 14.5), QPointF(3, 16)})); // back arm
  p.drawPolyline(QPolygonF({QPointF(8, 18.5), QPointF(13, 23), QPointF(16, 29.5)})); // front leg
  p.drawPolyline(QPolygonF({QPointF(8, 18.5), QPointF(5, 24), QPointF(0.5, 27)}));   // back leg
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

namespace {

// A flower head with a number in its middle.
void numberFlower(QPainter &p, QPointF at, double r, QColor petals, int number) {
  p.setPen(QPen(petals.darker(130), 1));
  p.setBrush(petals);
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.translate(at);
    p.rotate(i * 60.0);
    p.drawEllipse(QPointF(0, -r * 0.64), r * 0.4, r * 0.4);
    p.restore();
  }
  p.setPen(QPen(QColor(0xe0, 0xa0, 0x00), 1));
  p.setBrush(QColor(0xff, 0xf3, 0xa0));
  p.drawEllipse(at, r * 0.64, r * 0.64);
  p.setFont(childFont(r * 1.2));
  p.setPen(QColor(0x20, 0x20, 0x60));
  p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(number));
}

void stem(QPainter &p, double x, double top, double bottom, bool leafLeft) {
  const QColor green(0x2f, 0x8f, 0x2a);
  p.setPen(roundPen(green, 2.5));
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  const double y = (top + bottom) / 2 + 2;
  QPainterPath leaf(QPointF(x, y));
  const double d = leafLeft ? -8 : 8;
  leaf.quadTo(QPointF(x + d * 0.5, y - 6), QPointF(x + d, y - 4));
  leaf.quadTo(QPointF(x + d * 0.5, y + 1), QPointF(x, y));
  p.drawPath(leaf);
}

} // namespace

void drawNumberGarden(QPainter &p, QSize s) {
  designBox(p, s, 64, 64);

  // Sky and grass on a rounded tile, so the icon holds together on any background.
  QPainterPath tile;
  tile.addRoundedRect(QRectF(0.5, 0.5, 63, 63), 11, 11);
  p.setClipPath(tile);
  QLinearGradient sky(0, 0, 0, 64);
  sky.setColorAt(0, QColor(0x8e, 0xd4, 0xff));
  sky.setColorAt(1, QColor(0xd8, 0xf1, 0xff));
  p.fillRect(QRectF(0, 0, 64, 64), sky);
  p.fillRect(QRectF(0, 53, 64, 11), QColor(0x4c, 0xb8, 0x3c));
  p.setClipping(false);

  // 1, 2, 3 growing taller from left to right.
  stem(p, 13, 40, 56, false);
  stem(p, 32, 28, 56, true);
  stem(p, 51, 16, 56, true);
  numberFlower(p, QPointF(13, 40), 12, QColor(0xff, 0x4d, 0x4d), 1);
  numberFlower(p, QPointF(32, 28), 12, QColor(0x3d, 0x7d, 0xff), 2);
  numberFlower(p, QPointF(51, 16), 12, QColor(0xff, 0x8c, 0x1a), 3);

  p.setPen(QPen(QColor(0x2c, 0x80, 0x28), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tile);
}

} // namespace assets
