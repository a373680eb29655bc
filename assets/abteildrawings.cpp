// Pictures of the counting programs' start form (the Abteil programs and Nuss1): how the
// child wants to see the pictures, for a long look or a quick one.
#include "drawings.h"
#include "painting.h"

#include <QPainter>

namespace assets {

namespace {

// The little bus, doubled, at the left of the 132x60 box.
void bigLittleBus(QPainter &p) {
  p.save();
  p.translate(2, 3);
  p.scale(1.75, 1.75);
  littleBus(p);
  p.restore();
}

} // namespace

void drawLongLook(QPainter &p, QSize s) {
  designBox(p, s, 132, 60);
  bigLittleBus(p);
  emojiIn(p, QRectF(82, 4, 50, 50), QStringLiteral("👁️"));
}

void drawQuickLook(QPainter &p, QSize s) {
  designBox(p, s, 132, 60);
  bigLittleBus(p);
  emojiIn(p, QRectF(84, 2, 46, 56), QStringLiteral("⚡"));
}

void drawRunningHare(QPainter &p, QSize s) {
  designBox(p, s, 41, 41);
  emojiIn(p, QRectF(0, 3, 33, 35), QStringLiteral("🐇"));
  // Speed lines behind it: the hare runs to the left.
  p.setPen(roundPen(QColor(0x70, 0x70, 0x70), 2.2));
  p.drawLine(QPointF(31, 14), QPointF(39, 14));
  p.drawLine(QPointF(33, 21), QPointF(40, 21));
  p.drawLine(QPointF(31, 28), QPointF(39, 28));
}

} // namespace assets
