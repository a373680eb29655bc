// Painting helpers shared by the drawings of both families (defined in drawings.cpp).
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <QString>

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

} // namespace assets
