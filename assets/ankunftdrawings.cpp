// Ankunft's own picture: the check button. The bus, its seats and the platform figures are
// the shared ones of drawings.cpp.
#include "drawings.h"
#include "painting.h"

#include <QPainter>

namespace assets {

void drawSmileFertig(QPainter &p, QSize s) {
  designBox(p, s, 77, 77);
  p.save();
  p.translate(14.5, 1);
  p.scale(1.5, 1.5);
  disc(p, QColor(0xff, 0xcc, 0x1e));
  face(p, QColor(0x5a, 0x32, 0x08), true);
  p.restore();
  p.setFont(childFont(20));
  p.setPen(QColor(0x1f, 0x4f, 0xa0));
  p.drawText(QRectF(0, 50, 77, 26), Qt::AlignCenter, QStringLiteral("fertig"));
}

} // namespace assets
