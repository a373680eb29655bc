// Federkiel's key pictures: how the mouth looks saying each of the eleven sounds, the eraser
// over a written word, and the mouths of A and L above their letter pair.
#include "drawings.h"
#include "painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace assets {

namespace {

const QColor Skin(0xf8, 0xd6, 0xb8), SkinLine(0xc9, 0x92, 0x6c), Cheek(0xf2, 0xa8, 0x98);
const QColor Lip(0xd8, 0x3c, 0x4a), LipLine(0x8c, 0x1c, 0x28);
const QColor Inside(0x4a, 0x0c, 0x14), Tooth(Qt::white), ToothLine(0xb0, 0xb0, 0xb8);
const QColor Tongue(0xf4, 0x7c, 0x8e), TongueLine(0xb8, 0x44, 0x58);

// The lower half of a face on a rounded skin tile, the nose at the top: every key shows the
// mouth at the same place, so only its shape differs from key to key.
void faceTile(QPainter &p) {
  p.setPen(QPen(SkinLine, 1.5));
  p.setBrush(Skin);
  p.drawRoundedRect(QRectF(1.5, 1.5, 57, 57), 9, 9);
  p.setPen(roundPen(SkinLine, 2));
  p.setBrush(Qt::NoBrush);
  QPainterPath nose(QPointF(22, 11));
  nose.cubicTo(QPointF(24, 16), QPointF(36, 16), QPointF(38, 11));
  p.drawPath(nose);
  p.setBrush(SkinLine);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(26.5, 11.5), 1.8, 1.2);
  p.drawEllipse(QPointF(33.5, 11.5), 1.8, 1.2);
}

// Lips as a ring round an opening: the outer shape filled red, the opening dark.
void openLips(QPainter &p, const QRectF &outer, const QRectF &opening) {
  p.setPen(QPen(LipLine, 1.3));
  p.setBrush(Lip);
  p.drawEllipse(outer);
  p.setPen(Qt::NoPen);
  p.setBrush(Inside);
  p.drawEllipse(opening);
}

// The part of `shape` inside the opening, clipped so teeth and tongue stay in the mouth.
void inOpening(QPainter &p, const QRectF &opening, const QRectF &shape, QColor fill, QColor line) {
  p.save();
  QPainterPath clip;
  clip.addEllipse(opening);
  p.setClipPath(clip);
  p.setPen(QPen(line, 1));
  p.setBrush(fill);
  p.drawRect(shape);
  p.restore();
}

void teethRow(QPainter &p, const QRectF &opening, double top, double bottom) {
  inOpening(p, opening, QRectF(opening.left() - 2, top, opening.width() + 4, bottom - top), Tooth,
            ToothLine);
  p.save();
  QPainterPath clip;
  clip.addEllipse(opening);
  p.setClipPath(clip);
  p.setPen(QPen(ToothLine, 0.8));
  for (double x = opening.center().x() - 12; x <= opening.center().x() + 12.1; x += 6)
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.restore();
}

void tongueAtBottom(QPainter &p, const QRectF &opening, double top) {
  p.save();
  QPainterPath clip;
  clip.addEllipse(opening);
  p.setClipPath(clip);
  p.setPen(QPen(TongueLine, 1));
  p.setBrush(Tongue);
  p.drawEllipse(QRectF(opening.left() + 2, top, opening.width() - 4, opening.bottom() - top + 8));
  p.restore();
}

// Closed lips pressed together: an upper and a lower lip meeting on a line.
void closedLips(QPainter &p, double width, double thick) {
  const double l = 30 - width / 2, r = 30 + width / 2, y = 36;
  QPainterPath upper(QPointF(l, y));
  upper.cubicTo(QPointF(l + 6, y - thick), QPointF(27, y - thick - 1), QPointF(30, y - thick + 1));
  upper.cubicTo(QPointF(33, y - thick - 1), QPointF(r - 6, y - thick), QPointF(r, y));
  upper.closeSubpath();
  QPainterPath lower(QPointF(l, y));
  lower.cubicTo(QPointF(l + 8, y + thick + 1), QPointF(r - 8, y + thick + 1), QPointF(r, y));
  lower.closeSubpath();
  p.setPen(QPen(LipLine, 1.3));
  p.setBrush(Lip);
  p.drawPath(upper);
  p.drawPath(lower);
  p.setPen(roundPen(LipLine, 2));
  p.drawLine(QPointF(l, y), QPointF(r, y));
}

void cheeks(QPainter &p, double r) {
  p.setPen(Qt::NoPen);
  p.setBrush(Cheek);
  p.drawEllipse(QPointF(9, 33), r, r);
  p.drawEllipse(QPointF(51, 33), r, r);
}

void mouthA(QPainter &p) {
  // Wide open, the jaw dropped: upper teeth and the tongue lying low.
  const QRectF opening(18, 22, 24, 30);
  openLips(p, QRectF(14, 18, 32, 38), opening);
  teethRow(p, opening, 20, 26);
  tongueAtBottom(p, opening, 43);
}

void mouthE(QPainter &p) {
  // Spread wide and half open: both rows of teeth show.
  const QRectF opening(12, 29, 36, 13);
  openLips(p, QRectF(8, 25, 44, 21), opening);
  teethRow(p, opening, 27, 33);
  teethRow(p, opening, 38.5, 44);
}

void mouthF(QPainter &p) {
  // The upper teeth rest on the lower lip.
  QPainterPath upper(QPointF(13, 33));
  upper.cubicTo(QPointF(18, 24), QPointF(27, 25), QPointF(30, 27));
  upper.cubicTo(QPointF(33, 25), QPointF(42, 24), QPointF(47, 33));
  upper.closeSubpath();
  p.setPen(QPen(LipLine, 1.3));
  p.setBrush(Lip);
  p.drawPath(upper);
  p.setPen(QPen(ToothLine, 1));
  p.setBrush(Tooth);
  p.drawRect(QRectF(19, 32, 22, 8));
  p.setPen(QPen(ToothLine, 0.8));
  for (double x = 24.5; x < 41; x += 5.5)
    p.drawLine(QPointF(x, 32), QPointF(x, 40));
  QPainterPath lower(QPointF(14, 37));
  lower.cubicTo(QPointF(20, 37), QPointF(24, 39), QPointF(30, 39));
  lower.cubicTo(QPointF(36, 39), QPointF(40, 37), QPointF(46, 37));
  lower.cubicTo(QPointF(42, 49), QPointF(18, 49), QPointF(14, 37));
  p.setPen(QPen(LipLine, 1.3));
  p.setBrush(Lip);
  p.drawPath(lower);
}

void mouthI(QPainter &p) {
  // A wide smile, the corners drawn up, the teeth just apart.
  QPainterPath outer(QPointF(6, 28));
  outer.cubicTo(QPointF(18, 32), QPointF(42, 32), QPointF(54, 28));
  outer.cubicTo(QPointF(46, 46), QPointF(14, 46), QPointF(6, 28));
  p.setPen(QPen(LipLine, 1.3));
  p.setBrush(Lip);
  p.drawPath(outer);
  QPainterPath opening(QPointF(11, 31));
  opening.cubicTo(QPointF(22, 34), QPointF(38, 34), QPointF(49, 31));
  opening.cubicTo(QPointF(42, 41), QPointF(18, 41), QPointF(11, 31));
  p.setPen(Qt::NoPen);
  p.setBrush(Inside);
  p.drawPath(opening);
  p.save();
  p.setClipPath(opening);
  p.setPen(QPen(ToothLine, 1));
  p.setBrush(Tooth);
  p.drawRect(QRectF(8, 28, 44, 7.5));
  p.restore();
}

void mouthL(QPainter &p) {
  // Open, the tip of the tongue lifted up behind the upper teeth.
  const QRectF opening(16, 25, 28, 24);
  openLips(p, QRectF(12, 21, 36, 32), opening);
  teethRow(p, opening, 23, 28);
  p.save();
  QPainterPath clip;
  clip.addEllipse(opening);
  p.setClipPath(clip);
  QPainterPath tongue(QPointF(16, 52));
  tongue.cubicTo(QPointF(20, 40), QPointF(24, 28), QPointF(30, 28));
  tongue.cubicTo(QPointF(36, 28), QPointF(40, 40), QPointF(44, 52));
  tongue.closeSubpath();
  p.setPen(QPen(TongueLine, 1));
  p.setBrush(Tongue);
  p.drawPath(tongue);
  p.restore();
}

void mouthM(QPainter &p) { closedLips(p, 30, 5); }

void mouthO(QPainter &p) {
  // A round opening in thick rounded lips.
  openLips(p, QRectF(15, 20, 30, 32), QRectF(21.5, 26.5, 17, 19));
}

void mouthP(QPainter &p) {
  // Lips shut on puffed cheeks, a puff of air bursting out.
  cheeks(p, 8);
  closedLips(p, 26, 4.5);
  p.setPen(QPen(QColor(0x4a, 0x8c, 0xd8), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(QColor(0xe6, 0xf2, 0xff));
  p.drawEllipse(QPointF(49, 48), 6, 5);
  p.drawEllipse(QPointF(43, 51), 4.5, 4);
  p.drawLine(QPointF(36, 44), QPointF(40, 46));
  p.drawLine(QPointF(54, 40), QPointF(56, 37));
}

void mouthS(QPainter &p) {
  // Lips apart, the teeth closed on each other.
  const QRectF opening(13, 28, 34, 15);
  openLips(p, QRectF(9, 24, 42, 23), opening);
  teethRow(p, opening, 26, 45);
  p.setPen(QPen(ToothLine, 1.2));
  p.drawLine(QPointF(14, 35.5), QPointF(46, 35.5));
}

void mouthSch(QPainter &p) {
  // Lips rounded and pushed forward like a funnel, the teeth closed inside.
  const QRectF opening(20, 27, 20, 17);
  openLips(p, QRectF(13, 20, 34, 31), opening);
  p.setPen(QPen(LipLine, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(16.5, 23.5, 27, 24));
  teethRow(p, opening, 26, 46);
  p.setPen(QPen(ToothLine, 1.2));
  p.drawLine(QPointF(20, 35.5), QPointF(40, 35.5));
}

void mouthU(QPainter &p) {
  // Lips pushed far out to a small round hole.
  p.setPen(QPen(LipLine, 1.3));
  p.setBrush(Lip);
  p.drawEllipse(QRectF(19, 24, 22, 24));
  p.setPen(QPen(QColor(0xf0, 0x86, 0x90), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(22, 27, 16, 18), 60 * 16, 60 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(Inside);
  p.drawEllipse(QRectF(26.5, 32, 7, 8));
  p.setPen(roundPen(SkinLine, 1.3));
  p.drawArc(QRectF(13, 20, 34, 32), 200 * 16, 140 * 16);
}

void mouthOf(QPainter &p, int key) {
  switch (key) {
  case 0: mouthA(p); break;
  case 1: mouthE(p); break;
  case 2: mouthF(p); break;
  case 3: mouthI(p); break;
  case 4: mouthL(p); break;
  case 5: mouthM(p); break;
  case 6: mouthO(p); break;
  case 7: mouthP(p); break;
  case 8: mouthS(p); break;
  case 9: mouthSch(p); break;
  default: mouthU(p); break;
  }
}

} // namespace

void drawMouth(QPainter &p, QSize s, int key) {
  designBox(p, s, 60, 60);
  faceTile(p);
  mouthOf(p, key);
}

void drawMouthWithPair(QPainter &p, QSize s, int key) {
  p.save();
  designBox(p, s, 60, 95);
  faceTile(p);
  mouthOf(p, key);
  p.restore();
  // The pair as the other keys caption theirs ("E  e"), in their bold Arial of 20.25 points and
  // on the key's own face; the key centres this picture, whose bottom edge then lies where the
  // captions' line ends.
  const QFont font = childFont(27);
  const QString pair = key == 0 ? QStringLiteral("A  a") : QStringLiteral("L  l");
  const double width = schoolText(nullptr, font, {}, pair, Qt::black);
  schoolText(&p, font, QPointF((s.width() - width) / 2, s.height() - QFontMetricsF(font).descent()), pair,
             Qt::black);
}

void drawEraser(QPainter &p, QSize s) {
  designBox(p, s, 126, 60);
  // A word written in pencil, half rubbed out where the eraser has been.
  QPainterPath word(QPointF(8, 40));
  const double step = 9;
  for (int i = 0; i < 10; ++i) {
    const double x = 8 + i * step;
    word.cubicTo(QPointF(x + 2, 20 + (i % 3) * 3), QPointF(x + 7, 20), QPointF(x + step, 40));
  }
  p.setPen(QPen(QColor(0x50, 0x58, 0x68), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(word);
  p.setPen(QPen(QColor(0x50, 0x58, 0x68, 0x60), 2.6));
  p.drawLine(QPointF(8, 46), QPointF(110, 46));
  // Crumbs of the eraser.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0x90, 0x98));
  for (const QPointF &c : {QPointF(70, 52), QPointF(76, 55), QPointF(84, 51), QPointF(92, 55)})
    p.drawEllipse(c, 1.8, 1.4);
  // The eraser, tilted: a pink rubber half, a blue half.
  p.save();
  p.translate(84, 28);
  p.rotate(-25);
  const QRectF body(-30, -13, 60, 26);
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 1.5));
  p.setBrush(QColor(0xf4, 0x9a, 0xa8));
  p.drawRoundedRect(body, 4, 4);
  p.setBrush(QColor(0x3a, 0x6e, 0xd0));
  p.drawRoundedRect(QRectF(0, -13, 30, 26), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawRoundedRect(QRectF(-27, -10, 52, 6), 3, 3);
  p.restore();
}

} // namespace assets
