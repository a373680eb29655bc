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

// Rechenzug20: a yellow bus seen from the side; its ten windows hold the seat
// pictures at x 36 + 48 * i, y 30 (seats 1..5) and y 72 (seats 6..10).
void drawBus(QPainter &p, QSize s); // 302x170

// One seat of the bus with its number; taken: someone in red sits on it.
void drawSeat(QPainter &p, QSize s, int number, bool taken); // 44x38, opaque
// The table takes plain function pointers, so each seat number gets its own.
template <int Number> void drawEmptySeat(QPainter &p, QSize s) { drawSeat(p, s, Number, false); }
template <int Number> void drawTakenSeat(QPainter &p, QSize s) { drawSeat(p, s, Number, true); }

// The bus stop: a marked place on the ground, empty or with someone in red on it.
void drawStopPlace(QPainter &p, QSize s);    // 36x51
void drawStopPerson(QPainter &p, QSize s);   // 36x51
// The cursor while a person is carried: arms up, as if lifted.
void drawCarriedPerson(QPainter &p, QSize s);    // 32x32
void drawCarriedPersonLow(QPainter &p, QSize s); // same, hard edges and flat colours
// The cursor over someone who can be picked up: an open white hand.
void drawOpenHand(QPainter &p, QSize s); // 32x32

void drawSolvedMark(QPainter &p, QSize s); // 110x110 green ring, green tick
void drawWrongMark(QPainter &p, QSize s);  // 110x110 red ring, red cross
void drawNextTask(QPainter &p, QSize s);   // 97x49 small bus and a green arrow to the right
void drawPlusSign(QPainter &p, QSize s);   // 45x41
void drawMinusSign(QPainter &p, QSize s);  // 45x41

// Black on white for printed worksheets.
void drawPrintPerson(QPainter &p, QSize s);        // 40x60
void drawPrintPersonGone(QPainter &p, QSize s);    // 40x60 crossed out
void drawPrintPlace(QPainter &p, QSize s);         // 40x60

} // namespace assets
