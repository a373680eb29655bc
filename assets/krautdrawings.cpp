// Kraut's pictures: the meadow, the eleven dandelions standing on it (each on its own piece of
// the meadow), the vase holding 0 to 6
// of them and the cursor of a carried dandelion. The dandelion and the vase are the painters
// the launcher's button uses too.
#include "drawings.h"
#include "krautgeometry.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets {

namespace {

const QColor kPetal(0xff, 0xc8, 0x00);
const QColor kPetalEdge(0xd0, 0x84, 0x00);
const QColor kHeart(0xf5, 0xa6, 0x00);
const QColor kStalk(0x3b, 0x8c, 0x2c);
const QColor kLeaf(0x4c, 0xa8, 0x36);
const QColor kLeafEdge(0x2a, 0x6e, 0x20);

double rad(double degrees) { return degrees * M_PI / 180; }

// A leaf with the teeth that give the plant its name: its outline zigzags from the base out
// to the tip and back, each tooth pointing back towards the base.
QPainterPath toothedLeaf(double length, double width) {
  constexpr int teeth = 4;
  const auto half = [&](double t) { return width * std::pow(std::sin(M_PI * std::min(t, 0.97)), 0.7); };
  QPolygonF edge;
  edge << QPointF(0, 0);
  for (int side : {-1, 1}) {
    QPolygonF run;
    for (int i = 0; i < teeth; ++i) {
      const double t0 = 0.1 + 0.85 * i / teeth;
      const double t1 = t0 + 0.85 / teeth;
      run << QPointF(t0 * length, side * half(t0) * 0.35) << QPointF((t0 + 0.2 * (t1 - t0)) * length, side * half(t0 + 0.1));
    }
    run << QPointF(length, 0);
    if (side > 0)
      std::reverse(run.begin(), run.end());
    edge << run;
  }
  QPainterPath path;
  path.addPolygon(edge);
  path.closeSubpath();
  return path;
}

void leaf(QPainter &p, QPointF base, double angle, double length) {
  p.save();
  p.translate(base);
  p.rotate(-angle);
  const double width = std::max(2.6, length * 0.24);
  p.setPen(QPen(kLeafEdge, std::max(0.7, length * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kLeaf);
  p.drawPath(toothedLeaf(length, width));
  p.setPen(roundPen(kLeaf.lighter(140), std::max(0.5, length * 0.04)));
  p.drawLine(QPointF(1, 0), QPointF(length * 0.85, 0));
  p.restore();
}

} // namespace

void dandelionStalk(QPainter &p, const Dandelion &d) {
  QPainterPath stalk(d.base);
  const QPointF mid = (d.base + d.head) / 2 + QPointF(d.bend, 0);
  stalk.quadTo(mid, d.head);
  p.setPen(roundPen(kStalk, std::max(1.4, d.radius * 0.2)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stalk);
}

void dandelionHead(QPainter &p, QPointF at, double r, double turn) {
  // Green bracts curl down under the head, round the top of the stalk: a dandelion's mark,
  // and what keeps the yellow apart from a sun.
  p.setPen(roundPen(kStalk, std::max(0.9, r * 0.13)));
  p.setBrush(Qt::NoBrush);
  for (double a : {-70.0, -35.0, 35.0, 70.0}) {
    QPainterPath bract(at + QPointF(std::sin(rad(a)) * r * 0.3, r * 0.75));
    bract.quadTo(at + QPointF(std::sin(rad(a)) * r * 0.75, r * 0.85),
                 at + QPointF(std::sin(rad(a)) * r * 0.85, r * 1.15));
    p.drawPath(bract);
  }
  // Many thin petals whose tips stand apart, so the head looks fluffy; each tip with a
  // darker edge, so that the head shows on white paper too. The inner ring is shorter and
  // brighter, as the head fills towards its middle.
  const int count = std::max(16, int(std::lround(r * 2.2)));
  const double width = std::max(1.1, r * 0.15);
  const auto ring = [&](double inner, double outer, double offset, QColor fill) {
    for (int pass = 0; pass < 2; ++pass) {
      p.setPen(pass == 0 ? roundPen(kPetalEdge, width + std::max(0.6, r * 0.06)) : roundPen(fill, width));
      for (int i = 0; i < count; ++i) {
        const double a = rad(turn + offset + i * 360.0 / count);
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(at + dir * (r * inner), at + dir * (r - width / 2) * outer);
      }
    }
  };
  ring(0.3, 1.0, 0, kPetal);
  ring(0.15, 0.74, 180.0 / count, kPetal.lighter(112));
  p.setPen(Qt::NoPen);
  p.setBrush(kHeart);
  p.drawEllipse(at, r * 0.24, r * 0.24);
}

void dandelion(QPainter &p, const Dandelion &d) {
  dandelionStalk(p, d);
  // Leaves fan out from the base between the two outermost, which rise leafRise above the
  // ground; the middle ones stand steeper.
  for (int i = 0; i < d.leaves; ++i) {
    const double t = d.leaves == 1 ? 0.0 : double(i) / (d.leaves - 1);
    const double angle = d.leafRise + t * (180 - 2 * d.leafRise);
    const double steep = std::sin(M_PI * t);
    leaf(p, d.base, angle, d.leafLength * (1 - 0.15 * steep));
  }
  dandelionHead(p, d.head, d.radius, d.turn);
}

void flowerVase(QPainter &p, const QRectF &body) {
  const auto at = [&](double x, double y) {
    return QPointF(body.left() + x * body.width(), body.top() + y * body.height());
  };
  // A round-bellied vase: a narrow neck, the belly low down, a flat foot.
  QPainterPath vase(at(0.2, 0.04));
  vase.lineTo(at(0.8, 0.04));
  vase.cubicTo(at(0.8, 0.3), at(1.0, 0.35), at(1.0, 0.65));
  vase.cubicTo(at(1.0, 0.92), at(0.82, 1.0), at(0.5, 1.0));
  vase.cubicTo(at(0.18, 1.0), at(0.0, 0.92), at(0.0, 0.65));
  vase.cubicTo(at(0.0, 0.35), at(0.2, 0.3), at(0.2, 0.04));
  QLinearGradient g(body.left(), 0, body.right(), 0);
  g.setColorAt(0, QColor(0x6c, 0xb4, 0xff));
  g.setColorAt(1, QColor(0x1e, 0x5c, 0xc0));
  const double line = std::max(1.2, body.width() * 0.03);
  p.setPen(QPen(QColor(0x12, 0x3c, 0x78), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(vase);
  // The rim of the opening.
  p.drawRoundedRect(QRectF(at(0.14, 0.0), at(0.86, 0.1)), line, line);
  // A shine down the belly.
  p.setPen(roundPen(QColor(255, 255, 255, 150), std::max(1.0, body.width() * 0.06)));
  QPainterPath shine(at(0.2, 0.5));
  shine.quadTo(at(0.17, 0.7), at(0.27, 0.85));
  p.drawPath(shine);
}

// ---- the meadow -------------------------------------------------------------------------

namespace {

// The meadow in its own pixels.
void meadow(QPainter &p) {
  const QRectF all(0, 0, kq::MeadowWidth, kq::MeadowHeight);
  // Lighter far away at the top, deeper green in front.
  QLinearGradient g(0, 0, 0, all.height());
  g.setColorAt(0, QColor(0xa8, 0xdc, 0x78));
  g.setColorAt(1, QColor(0x5c, 0xae, 0x3e));
  p.fillRect(all, g);
  // Blades of grass in tufts, from a fixed sequence so every build draws the same meadow;
  // no flowers of any kind, so that the dandelions are the only thing to count.
  unsigned seed = 17;
  const auto next = [&seed](double lo, double hi) {
    seed = seed * 1103515245u + 12345u;
    return lo + (hi - lo) * double((seed >> 8) & 0xffff) / 65535.0;
  };
  // Soft patches of lighter and darker grass.
  p.setPen(Qt::NoPen);
  for (int patch = 0; patch < 40; ++patch) {
    const QPointF at(next(0, all.width()), next(0, all.height()));
    const bool light = patch % 2 == 0;
    p.setBrush(light ? QColor(255, 255, 200, 28) : QColor(20, 80, 10, 24));
    p.drawEllipse(at, next(18, 45), next(6, 14));
  }
  p.setBrush(Qt::NoBrush);
  for (int tuft = 0; tuft < 260; ++tuft) {
    const QPointF foot(next(0, all.width()), next(4, all.height() + 4));
    const double depth = foot.y() / all.height();
    const double height = 3.5 + 8 * depth * next(0.7, 1.2);
    const QColor blade = QColor(0x3a, 0x84, 0x28).lighter(int(135 - 30 * depth));
    p.setPen(roundPen(blade, 0.7 + 0.5 * depth));
    const int blades = 3 + int(next(0, 2.99));
    for (int b = 0; b < blades; ++b) {
      const double dx = (b - (blades - 1) / 2.0) * 1.5;
      const double lean = next(-0.6, 0.6) * height;
      QPainterPath path(foot + QPointF(dx, 0));
      path.quadTo(foot + QPointF(dx, -height * 0.6), foot + QPointF(dx + lean, -height));
      p.drawPath(path);
    }
  }
  p.setPen(QPen(QColor(0x3a, 0x7a, 0x2a), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(0.75, 0.75, -0.75, -0.75));
}

} // namespace

void drawMeadow(QPainter &p, QSize s) {
  designBox(p, s, kq::MeadowWidth, kq::MeadowHeight);
  meadow(p);
}

// ---- the dandelions of the meadow -------------------------------------------------------

namespace {

// How each of the eleven differs from the others: head size and lean, the stalk's bend, the
// leaves, the turn of the petals.
struct Variation {
  double radius;
  double lean;    // the head's offset from the middle
  double bend;
  int leaves;
  double leafRise;
  double turn;
};

constexpr Variation kVariation[kq::Dandelions] = {
    {10.0, 1.0, 2.0, 2, 22, 0},   {10.5, -1.5, -3.0, 3, 26, 7},  {13.0, 2.0, 3.0, 3, 18, 3},
    {10.5, 0.5, -4.0, 3, 32, 11}, {9.5, -1.0, 2.5, 2, 20, 5},    {10.5, 2.0, 3.0, 2, 28, 13},
    {10.0, -2.0, -2.5, 3, 24, 2}, {10.0, 0.0, -2.0, 2, 18, 9},   {9.5, 1.5, 2.0, 3, 22, 4},
    {10.0, -1.0, 3.0, 2, 26, 12}, {11.0, 1.0, -3.5, 2, 24, 6}};

} // namespace

void drawMeadowDandelion(QPainter &p, QSize s, int number) {
  const kq::FlowerPlace &place = kq::DandelionPlace[number - 1];
  designBox(p, s, place.width, place.height);
  // The dandelion stands on its piece of the meadow: where it is drawn over the meadow, on
  // the screen or on paper, no edge shows.
  p.save();
  p.translate(-place.left, -place.top);
  meadow(p);
  p.restore();
  const Variation &v = kVariation[number - 1];
  const double w = place.width, h = place.height;
  Dandelion d;
  d.radius = v.radius;
  d.base = QPointF(w / 2, h - 2);
  d.head = QPointF(w / 2 + v.lean, v.radius + 1.5);
  d.bend = v.bend;
  d.leaves = v.leaves;
  d.leafLength = w / 2 - 1.5;
  d.leafRise = v.leafRise;
  d.turn = v.turn;
  dandelion(p, d);
}

// ---- the vase ---------------------------------------------------------------------------

namespace {

constexpr double kVaseHead = 11.5;

// Where the heads stand above the vase for each count, spread so that no two touch.
std::vector<QPointF> bouquet(int count) {
  switch (count) {
  case 1: return {{61, 24}};
  case 2: return {{41, 28}, {81, 28}};
  case 3: return {{30, 36}, {61, 20}, {92, 36}};
  case 4: return {{22, 42}, {46, 20}, {76, 20}, {100, 42}};
  case 5: return {{18, 48}, {36, 24}, {61, 14}, {86, 24}, {104, 48}};
  case 6: return {{22, 48}, {35, 18}, {61, 12}, {61, 44}, {87, 18}, {100, 48}};
  default: return {};
  }
}

} // namespace

void drawVase(QPainter &p, QSize s, int count) {
  designBox(p, s, kq::VaseWidth, kq::VaseHeight);
  const QRectF body(31, 64, 60, 57);
  const std::vector<QPointF> heads = bouquet(count);
  // The stalks meet in the neck, spread across it in the order of their heads.
  std::vector<QPointF> sorted = heads;
  std::sort(sorted.begin(), sorted.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
  for (size_t i = 0; i < sorted.size(); ++i) {
    Dandelion d;
    d.radius = kVaseHead;
    d.head = sorted[i];
    const double spread = sorted.size() == 1 ? 0.5 : double(i) / double(sorted.size() - 1);
    d.base = QPointF(52 + 18 * spread, 72);
    dandelionStalk(p, d);
  }
  flowerVase(p, body);
  for (size_t i = 0; i < heads.size(); ++i)
    dandelionHead(p, heads[i], kVaseHead, 8.0 * double(i));
}

// ---- the cursor -------------------------------------------------------------------------

void drawCarriedDandelion(QPainter &p, QSize s) {
  designBox(p, s, 32, 32);
  Dandelion d;
  d.radius = 9.5;
  d.head = QPointF(18, 11);
  d.base = QPointF(10, 31);
  d.bend = -3;
  d.leaves = 1;
  d.leafLength = 11;
  d.leafRise = 30;
  dandelion(p, d);
}

void drawCarriedDandelionLow(QPainter &p, QSize s) { hardEdged(p, s, drawCarriedDandelion); }

} // namespace assets
