// The fruit pictures of the Nuss programs: one to six fruits of one kind, laid out like the
// pips of a die, all of one size and none touching, so a child sees the count at a glance
// and never judges a count by the size of the fruit.
#include "drawings.h"
#include "painting.h"

#include <QPainter>

#include <vector>

namespace assets {

namespace {

// Pip centres in the 168x112 design box: three columns and three rows, a die turned on
// its side. The fruit is smaller than the gap between two pips, so no two fruits touch.
constexpr double Column[3] = {30, 84, 138};
constexpr double Row[3] = {30, 56, 82};
constexpr double FruitSize = 44;

std::vector<QPointF> pips(int count) {
  const auto at = [](int c, int r) { return QPointF(Column[c], Row[r]); };
  switch (count) {
  case 1: return {at(1, 1)};
  case 2: return {at(0, 0), at(2, 2)};
  case 3: return {at(0, 0), at(1, 1), at(2, 2)};
  case 4: return {at(0, 0), at(2, 0), at(0, 2), at(2, 2)};
  case 5: return {at(0, 0), at(2, 0), at(1, 1), at(0, 2), at(2, 2)};
  case 6: return {at(0, 0), at(1, 0), at(2, 0), at(0, 2), at(1, 2), at(2, 2)};
  default: return {};
  }
}

QString glyphOf(Fruit fruit) {
  switch (fruit) {
  case Fruit::Apple: return QStringLiteral("🍎");
  case Fruit::Strawberry: return QStringLiteral("🍓");
  case Fruit::Orange: return QStringLiteral("🍊");
  case Fruit::Banana: return QStringLiteral("🍌");
  }
  return {};
}

} // namespace

void drawFruits(QPainter &p, QSize s, Fruit fruit, int count) {
  designBox(p, s, 168, 112);
  // A white card with a grey edge: on paper, where two cards stand side by side, it keeps
  // the left fruits apart from the right ones.
  p.setPen(QPen(QColor(0x8c, 0x8c, 0x8c), 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(1, 1, 166, 110), 8, 8);
  const QString glyph = glyphOf(fruit);
  for (const QPointF &c : pips(count))
    emojiIn(p, QRectF(c.x() - FruitSize / 2, c.y() - FruitSize / 2, FruitSize, FruitSize), glyph);
}

} // namespace assets
