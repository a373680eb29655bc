// Painting helpers shared by the drawings (in drawings.cpp unless another file is named).
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace assets {

// Each picture is designed in its own box; a different size scales the design.
void designBox(QPainter &p, QSize s, double w, double h);
QPen roundPen(const QColor &c, double width);
// A shiny disc filling a 32x32 box.
void disc(QPainter &p, QColor base);
// Arial bold (Liberation Sans here) at a pixel size.
QFont childFont(double px);
// A flower head of radius r with a number or letter in its middle, and a green stem with a leaf.
void flower(QPainter &p, QPointF at, double r, QColor petals, const QString &mark);
void stem(QPainter &p, double x, double top, double bottom, bool leafLeft);
// The families' rounded tile with sky above and grass below; returns its outline for the border.
QPainterPath gardenTile(QPainter &p, const QRectF &r);
void gardenBorder(QPainter &p, const QPainterPath &tile);
// An open book seen from the front, spine at x = mid (readingdrawings.cpp).
void openBook(QPainter &p, double left, double mid, double right, double top, double bottom);
// Eyes and a mouth on the 32x32 disc; the mouth bends up for a smile, down for a frown
// (readingdrawings.cpp).
void face(QPainter &p, QColor ink, bool smile);
// An arrow to the right: shaft from `left` to `neck`, head to `tip`; half heights `shaft`,
// `head` (readingdrawings.cpp).
QPolygonF rightArrow(double left, double neck, double tip, double mid, double shaft, double head);
// A small yellow bus seen from the side, front to the right, in a 44x30 box.
void littleBus(QPainter &p);
// How a person is drawn: colours of skin, hair and clothes, and the width of the lines.
struct Look {
  QColor skin, skinLine, hair, hairLine, shirt, trousers, clothLine, shoe, feature;
  double line;
};
// The one in red who waits at the bus stop and sits in the bus.
const Look &redLook();
// Someone standing and waving, feet at y 44 of a 36x51 box, as at the bus stop.
void standingPerson(QPainter &p, const Look &k);
void redPerson(QPainter &p);
// The same person in other clothes.
void colouredPerson(QPainter &p, QColor shirt, QColor trousers, QColor clothLine);
// Bold text centred in the box, as large as fits up to maxPx; centred on the capitals' height
// so that a line of capitals sits in the middle (launcherdrawings.cpp).
void fitText(QPainter &p, const QRectF &box, const QString &text, QColor ink, double maxPx);
// A rounded card with an outline (launcherdrawings.cpp).
void card(QPainter &p, const QRectF &r, QColor fill, QColor line, double width, double radius);
// Pips of a die face or a dot pattern (launcherdrawings.cpp).
void dots(QPainter &p, const std::vector<QPointF> &at, double r, QColor c);
// An arrow polygon filled with a gradient from top to bottom, outlined (launcherdrawings.cpp).
void arrowFill(QPainter &p, const QPolygonF &arrow, QColor top, QColor bottom, QColor line);
// A dandelion (krautdrawings.cpp): a yellow head of thin petals over curled green bracts, on
// a stalk from `base` that bends sideways by `bend` on its way up; `leaves` toothed leaves
// spread from the base (none for a dandelion standing in a vase).
struct Dandelion {
  QPointF base;
  QPointF head;
  double radius;
  double bend = 0;
  int leaves = 0;
  double leafLength = 0;
  double leafRise = 25; // degrees above the ground of the outermost leaves
  double turn = 0;      // degrees the petals are turned, so no two heads look stamped
};
void dandelionStalk(QPainter &p, const Dandelion &d);
void dandelionHead(QPainter &p, QPointF at, double r, double turn);
void dandelion(QPainter &p, const Dandelion &d);
// The blue vase the dandelions stand in, its body filling `body` (krautdrawings.cpp).
void flowerVase(QPainter &p, const QRectF &body);
// Draws `fn` into the box with hard edges: each pixel is the picture or clear, as low-colour
// cursors need.
void hardEdged(QPainter &p, QSize s, void (*fn)(QPainter &, QSize));
// The emoji of "Noto Color Emoji" fitted into the box, centred; a missing font or glyph
// fails the picture being drawn (generator.cpp).
void emojiIn(QPainter &p, const QRectF &box, const QString &glyph);
// School print, the a and l children learn to write (soundpicturedrawings.cpp): a one-storey a,
// a round bowl with a straight stem on its right, and an l whose stem bends into a foot to the
// right. Among a font's letters each takes the font's height and weight: the a's bowl where
// the font's a has its ink, the l as tall as the font's l, every stroke as wide as its stems.
struct SchoolLetters {
  double xHeight, ascender, stroke;
};
SchoolLetters schoolLettersOf(const QFont &font);
// The school a or l where the font's letter would begin at `origin` on its baseline, its ink
// within `room` across; draws when `p` is given and returns the advance either way.
double schoolLetter(QPainter *p, const QFont &font, QPointF origin, QChar c, QColor ink, double room = 1e9);
// `text` in the font from `origin` on its baseline, its a and l in school print; draws when
// `p` is given and returns the advance either way.
double schoolText(QPainter *p, const QFont &font, QPointF origin, const QString &text, QColor ink);

} // namespace assets
