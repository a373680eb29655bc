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
    int seatLeft[5];       // columns: seats 1..5 above, 6..10 below
    int seatTop[2];        // upper row (seats 1..5), lower row (seats 6..10)
    int seatWidth;         // one seat picture, empty or taken
    int seatHeight;
    int wheelX[2];         // centres of the rear and the front wheel
    int wheelRadius;

    constexpr int SeatLeftOf(int seat) const { return seatLeft[(seat - 1) % 5]; }
    constexpr int SeatTopOf(int seat) const { return seatTop[seat <= 5 ? 0 : 1]; }
};

// The bus of the "b1" pictures (Ankunft, Rechenzug 10 and 6, Abteil 10 and 6).
inline constexpr BusGeometry LargeBus{402, 211, {48, 112, 176, 240, 304}, {40, 96}, 60, 52,
                                      {88, 314}, 22};
// The bus of the "b2" pictures (Rechenzug 20, Abteil 20).
inline constexpr BusGeometry SmallBus{302, 170, {36, 84, 132, 180, 228}, {30, 72}, 44, 38,
                                      {66, 236}, 19};

static_assert(LargeBus.seatLeft[4] + LargeBus.seatWidth <= LargeBus.width);
static_assert(LargeBus.seatLeft[1] - LargeBus.seatLeft[0] >= LargeBus.seatWidth);
static_assert(LargeBus.seatTop[1] - LargeBus.seatTop[0] >= LargeBus.seatHeight);

}  // namespace kq
