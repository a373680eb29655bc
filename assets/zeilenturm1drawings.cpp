// Zeilenturm1's form pictures: the chooser's two exercise buttons, and the back, next-word and
// end buttons of its exercises.
#include "drawings.h"
#include "painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace assets {

namespace {

// The word on both chooser buttons, with the emoji of its sounds' pictures: M Mond, a Ananas.
const QString kChooserWord = QStringLiteral("Mama");
const QString kChooserSounds[] = {QStringLiteral("🌙"), QStringLiteral("🍍"),
                                  QStringLiteral("🌙"), QStringLiteral("🍍")};

constexpr double kTile = 54, kTileGap = 5, kGap = 14, kArrow = 52;
constexpr double kWordPx = 46;

// Four small sound tiles from `left`, centred on `mid`.
double soundRow(QPainter &p, double left, double mid) {
  for (int i = 0; i < 4; ++i) {
    const QRectF tile(left + i * (kTile + kTileGap), mid - kTile / 2, kTile, kTile);
    p.setPen(QPen(QColor(0xa8, 0xb4, 0xc2), 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tile, 7, 7);
    emojiIn(p, tile.adjusted(7, 7, -7, -7), kChooserSounds[i]);
  }
  return left + 4 * kTile + 3 * kTileGap;
}

// The word in dark letters with its left edge at `left`; returns its right edge.
double word(QPainter &p, double left, double mid) {
  const QFont font = childFont(kWordPx);
  const QFontMetricsF m(font);
  const double w = m.horizontalAdvance(kChooserWord);
  p.setFont(font);
  p.setPen(QColor(0x1c, 0x24, 0x40));
  p.drawText(QRectF(left, mid - 45, w + 4, 90), Qt::AlignVCenter | Qt::AlignLeft, kChooserWord);
  return left + w;
}

double wordWidth() { return QFontMetricsF(childFont(kWordPx)).horizontalAdvance(kChooserWord); }

// A fat arrow to the right between `left` and `right`.
void chooserArrow(QPainter &p, double left, double right, double mid) {
  QLinearGradient g(0, mid - 22, 0, mid + 22);
  g.setColorAt(0, QColor(0xff, 0x9a, 0x3c));
  g.setColorAt(1, QColor(0xe0, 0x5a, 0x10));
  p.setPen(QPen(QColor(0x8a, 0x30, 0x06), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPolygon(rightArrow(left, right - 22, right, mid, 8, 20));
}

void chooserCard(QPainter &p, QColor top, QColor bottom) {
  QLinearGradient g(0, 0, 0, 177);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(bottom.darker(140), 2));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 477, 173), 16, 16);
}

// Start and end of the row: pictures, arrow and word, centred in the 481 x 177 card.
double rowLeft() {
  const double row = 4 * kTile + 3 * kTileGap + 2 * kGap + kArrow + wordWidth();
  return (481 - row) / 2;
}

} // namespace

namespace {

// The row of a chooser button on its card: the sound tiles, then the arrow and the word, or
// the word first.
void chooser(QPainter &p, QSize s, bool tilesFirst, QColor top, QColor bottom) {
  designBox(p, s, 481, 177);
  chooserCard(p, top, bottom);
  const double mid = 88.5;
  const double end = tilesFirst ? soundRow(p, rowLeft(), mid) : word(p, rowLeft(), mid);
  chooserArrow(p, end + kGap, end + kGap + kArrow, mid);
  if (tilesFirst)
    word(p, end + 2 * kGap + kArrow, mid);
  else
    soundRow(p, end + 2 * kGap + kArrow, mid);
}

} // namespace

void drawChooseBildwort(QPainter &p, QSize s) {
  chooser(p, s, true, QColor(0xff, 0xf6, 0xc8), QColor(0xf4, 0xd8, 0x6a));
}

void drawChooseWortbild(QPainter &p, QSize s) {
  chooser(p, s, false, QColor(0xdc, 0xf0, 0xff), QColor(0x8c, 0xc4, 0xf0));
}

void drawMainMenuSign(QPainter &p, QSize s) {
  designBox(p, s, 38, 38);
  // A yellow diamond road sign with a black rim.
  const QPolygonF diamond({QPointF(19, 1), QPointF(37, 19), QPointF(19, 37), QPointF(1, 19)});
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(diamond);
  const QPolygonF inner({QPointF(19, 4.5), QPointF(33.5, 19), QPointF(19, 33.5), QPointF(4.5, 19)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xcc, 0x00));
  p.drawPolygon(inner);
  // A black arrow pointing left, back to the menu.
  p.setBrush(QColor(0x10, 0x10, 0x10));
  QTransform mirror(-1, 0, 0, 1, 38, 0);
  p.drawPolygon(mirror.map(rightArrow(10, 20, 28, 19, 2.6, 7)));
}

void drawNextArrow(QPainter &p, QSize s) {
  designBox(p, s, 96, 34);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0x10, 0x10, 0x10));
  p.drawPolygon(rightArrow(6, 62, 90, 17, 6, 15));
}

void drawStopEnd(QPainter &p, QSize s) {
  designBox(p, s, 90, 48);
  // The octagon of the stop sign: red with a white rim and a black outline.
  auto octagon = [](QPointF c, double r) {
    QPolygonF poly;
    for (int i = 0; i < 8; ++i) {
      const double a = (22.5 + 45 * i) * M_PI / 180;
      poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
  };
  const QPointF c(22, 24);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
  p.setBrush(Qt::white);
  p.drawPolygon(octagon(c, 21.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0x14, 0x14));
  p.drawPolygon(octagon(c, 18.5));
  p.setFont(childFont(10.5));
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 14, 38, 20), Qt::AlignCenter, QStringLiteral("STOP"));

  p.setFont(childFont(15));
  p.setPen(QColor(0xc8, 0x10, 0x10));
  p.drawText(QRectF(44, 0, 46, 48), Qt::AlignCenter, QStringLiteral("ENDE"));
}

} // namespace assets
