// Pictures drawn with QPainter. Each function draws into the size it is given;
// the design box named beside it is the size the table asks for today.
#pragma once

#include <QSize>

class QPainter;

namespace assets {

// Results form marks.
void drawDiscRight(QPainter &p, QSize s); // 32x32 green disc, white tick
void drawDiscWrong(QPainter &p, QSize s); // 32x32 red disc, white cross

// Exit button picture: open door, someone walking out, "Ende".
void drawExit(QPainter &p, QSize s); // 96x34

// Icon of the math family: number flowers in a garden.
void drawNumberGarden(QPainter &p, QSize s); // 64x64

} // namespace assets
