#pragma once
// Where the seats sit in a bus picture, in the picture's pixels. The generator draws each
// bus with a window behind every seat, the forms place their seat picture boxes on those
// windows, and the worksheets put the seated figures at the same places on paper: all three
// read the numbers from here.
#include "paperscale.h"

namespace kq {

struct BusGeometry {
    int width;             // the bus picture
    int height;
    int seatLeft[5];       // columns: seats 1..5 above, 6..10 below; the first `columns` used
    int seatTop[2];        // upper row (seats 1..5), lower row (seats 6..10)
    int seatWidth;         // one seat picture, empty or taken
    int seatHeight;
    int wheelX[2];         // centres of the rear and the front wheel
    int wheelRadius;
    int columns = 5;

    constexpr int SeatLeftOf(int seat) const { return seatLeft[(seat - 1) % 5]; }
    constexpr int SeatTopOf(int seat) const { return seatTop[seat <= 5 ? 0 : 1]; }
};

// The bus of the "b1" pictures (Ankunft, Rechenzug 10 and 6, Abteil 10 and 6).
inline constexpr BusGeometry LargeBus{402, 211, {48, 112, 176, 240, 304}, {40, 96}, 60, 52,
                                      {88, 314}, 22};
// The six-seat bus of the "b1" pictures (Rechenzug 6, Abteil 6): the large bus's first three
// columns of seats, shortened behind them.
inline constexpr BusGeometry SixSeatBus{275, 211, {48, 112, 176, 0, 0}, {40, 96}, 60, 52,
                                        {88, 187}, 22, 3};
// The bus of the "b2" pictures (Rechenzug 20, Abteil 20).
inline constexpr BusGeometry SmallBus{302, 170, {36, 84, 132, 180, 228}, {30, 72}, 44, 38,
                                      {66, 236}, 19};

static_assert(LargeBus.seatLeft[4] + LargeBus.seatWidth <= LargeBus.width);
static_assert(LargeBus.seatLeft[1] - LargeBus.seatLeft[0] >= LargeBus.seatWidth);
static_assert(LargeBus.seatTop[1] - LargeBus.seatTop[0] >= LargeBus.seatHeight);
static_assert(SixSeatBus.seatLeft[2] + SixSeatBus.seatWidth + 25 <= SixSeatBus.width);

}  // namespace kq
