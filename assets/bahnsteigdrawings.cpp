// Bahnsteig: children waiting on the grey platform band, grey until painted red or yellow, the
// bus-stop sign, the print figure, and the red and yellow brushes of the colouring aid.
#include "brushgeometry.h"
#include "drawings.h"
#include "painting.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace assets {

namespace {

// The grey band behind the figures on the form (&H00C0C0C0).
const QColor kBand(0xc0, 0xc0, 0xc0);

// Not painted yet: all in light greys, so that a red or yellow child stands out at once.
const Look kGreyChild{QColor(0xee, 0xee, 0xee), QColor(0x66, 0x66, 0x66), QColor(0x90, 0x90, 0x90),
                      QColor(0x55, 0x55, 0x55), QColor(0xe2, 0xe2, 0xe2), QColor(0xa4, 0xa4, 0xa4),
                      QColor(0x55, 0x55, 0x55), QColor(0x6a, 0x6a, 0x6a), QColor(0x44, 0x44, 0x44),
                      1.0};

Look yellowChild() {
  Look k = redLook();
  k.shirt = QColor(0xff, 0xd8, 0x1c);
  k.trousers = QColor(0xf0, 0xb0, 0x00);
  k.clothLine = QColor(0x80, 0x5a, 0x00);
  return k;
}

// Grey clothes and black lines on white: printed in black and white it stays a figure.
const Look kPrintChild{Qt::white, Qt::black, QColor(0x80, 0x80, 0x80), Qt::black,
                       QColor(0xd4, 0xd4, 0xd4), QColor(0x9a, 0x9a, 0x9a), Qt::black, Qt::black,
                       Qt::black, 1.5};

// The stop's 36x51 person as large as the 48x66 place allows, standing on the band.
void waitingChild(QPainter &p, QSize s, const Look &k) {
  designBox(p, s, 48, 66);
  p.fillRect(QRectF(0, 0, 48, 66), kBand);
  const double scale = 66.0 / 51.0;
  p.translate((48 - 36 * scale) / 2, 0);
  p.scale(scale, scale);
  standingPerson(p, k);
}

// The brush emoji with its bristles turned to `paint` (the glyph's are orange).
QImage brush(QSizeF size, QColor paint) {
  QImage img(size.toSize(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter q(&img);
    q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    emojiIn(q, QRectF(QPointF(0, 0), size), QStringLiteral("🖌️"));
  }
  const float paintHue = paint.hsvHueF();
  for (int y = 0; y < img.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = QColor::fromRgba(line[x]);
      const float hue = c.hsvHueF();
      if (c.alpha() == 0 || hue < 0.04f || hue > 0.16f || c.hsvSaturationF() < 0.35f)
        continue;
      // Keep the glyph's shading: only the hue changes, yellow a little lighter.
      const float value = paintHue > 0.1f ? std::min(1.0f, c.valueF() * 1.08f) : c.valueF() * 0.92f;
      line[x] = QColor::fromHsvF(paintHue, std::max(c.hsvSaturationF(), 0.85f), value, c.alphaF()).rgba();
    }
  }
  return img;
}

// A dab of paint on the paper: a round blob with two drops.
void paintBlob(QPainter &p, const QRectF &r, QColor paint) {
  QPainterPath blob;
  blob.addEllipse(r);
  blob.addEllipse(QRectF(r.right() - r.width() * 0.18, r.top() - r.height() * 0.1, r.width() * 0.2,
                         r.height() * 0.32));
  blob.addEllipse(QRectF(r.left() + r.width() * 0.08, r.bottom() - r.height() * 0.12,
                         r.width() * 0.16, r.height() * 0.26));
  p.setPen(QPen(paint.darker(150), 1.2));
  p.setBrush(paint);
  p.drawPath(blob.simplified());
}

void brushButton(QPainter &p, QSize s, QColor paint) {
  designBox(p, s, 65, 81);
  paintBlob(p, QRectF(6, 50, 53, 24), paint);
  // The brush stands over the blob, its tip dipped into the paint.
  p.drawImage(QRectF(8, 4, 50, 50), brush(QSizeF(100, 100), paint));
}

void brushPointer(QPainter &p, QSize s, QColor paint) {
  const double size = kq::BrushPointerSize;
  designBox(p, s, size, size);
  // The glyph fills the icon: its bristles end in the bottom-left corner, at the hot spot.
  p.drawImage(QRectF(0, 0, size, size), brush(QSizeF(2 * size, 2 * size), paint));
}

const QColor kPaintRed(0xe8, 0x14, 0x1e);
const QColor kPaintYellow(0xff, 0xd0, 0x00);

} // namespace

void drawPlatformBand(QPainter &p, QSize s) {
  designBox(p, s, 48, 66);
  p.fillRect(QRectF(0, 0, 48, 66), kBand);
}

void drawGreyWaitingChild(QPainter &p, QSize s) { waitingChild(p, s, kGreyChild); }
void drawRedWaitingChild(QPainter &p, QSize s) { waitingChild(p, s, redLook()); }
void drawYellowWaitingChild(QPainter &p, QSize s) { waitingChild(p, s, yellowChild()); }

void drawPrintChild(QPainter &p, QSize s) {
  designBox(p, s, 56, 72);
  p.fillRect(QRectF(0, 0, 56, 72), Qt::white);
  // The soles touch the bottom edge: on paper the figure stands on the ground strip.
  const double scale = 72.0 / 46.5;
  p.translate((56 - 36 * scale) / 2, 72 - 45.9 * scale);
  p.scale(scale, scale);
  standingPerson(p, kPrintChild);
}

void drawStopSign(QPainter &p, QSize s) {
  designBox(p, s, 66, 89);
  // The post under the sign, as wide and as black as the pole below it.
  p.fillRect(QRectF(29.5, 60, 9, 29), Qt::black);
  // The German stop sign: a green "H" on a yellow disc in a green ring.
  p.setPen(QPen(QColor(0x12, 0x80, 0x36), 4));
  p.setBrush(QColor(0xff, 0xd4, 0x00));
  p.drawEllipse(QRectF(3, 2, 60, 60));
  p.setPen(QColor(0x12, 0x80, 0x36));
  p.setFont(childFont(44));
  p.drawText(QRectF(3, 2, 60, 60), Qt::AlignCenter, QStringLiteral("H"));
  // A small plate with a bus below it.
  p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(10, 65, 46, 23), 3, 3);
  p.save();
  p.translate(13.5, 67.5);
  p.scale(0.88, 0.62);
  littleBus(p);
  p.restore();
}

void drawRedBrushButton(QPainter &p, QSize s) { brushButton(p, s, kPaintRed); }
void drawYellowBrushButton(QPainter &p, QSize s) { brushButton(p, s, kPaintYellow); }
void drawRedBrushPointer(QPainter &p, QSize s) { brushPointer(p, s, kPaintRed); }
void drawYellowBrushPointer(QPainter &p, QSize s) { brushPointer(p, s, kPaintYellow); }

} // namespace assets
