#pragma once
// Ankunft's rules without a window: the ten seats of the bus and the ten places of the
// platform with the Tag values the form shows, what a press may lift, where a dropped figure
// goes, and the check of the set against the target.
#include <array>

namespace ankunft {

constexpr int Seats = 10;
constexpr int Places = 10;
constexpr int Targets = 10;     // the targets 1..10 are the task numbers of the bag

// Tag values of the controls, compared as numbers.
constexpr int SeatEmpty = 5;
constexpr int SeatTaken = 6;
constexpr int PlaceEmpty = 0;
constexpr int PlaceTaken = 1;

// A seat of the bus or a place of the platform, 1..10; index 0 is nowhere.
struct Spot {
    enum Kind { Place, Seat };
    Kind kind = Place;
    int index = 0;
};

// Every figure waits on a place or sits on a seat: waiting + seated stay 10 through every
// drop, accepted or refused.
class Scene {
public:
    Scene() { Clear(); }

    // Every seat and every place empty; Ausgangslage puts the figures back.
    void Clear();
    // All ten figures wait on the platform.
    void Ausgangslage();

    int SeatTag(int seat) const { return seat_.at(seat); }
    int PlaceTag(int place) const { return place_.at(place); }
    int Tag(Spot s) const;
    // A press lifts a figure from a taken seat or from a place where one waits.
    bool CanDrag(Spot s) const;
    // A figure from `from` onto seat `seat`: taken when the seat is empty and `from` holds a
    // figure; then `from` is empty. A seat dropped onto itself is taken, so it is refused.
    bool DropOnSeat(Spot from, int seat);
    // A figure dropped anywhere on the platform: only one from a seat is taken, and it goes
    // to the lowest-numbered empty place whatever place is under the pointer. Returns that
    // place, 0 when the drop is refused.
    int DropOnPlatform(Spot from);

    int Seated() const;
    int Waiting() const;

private:
    std::array<int, Seats + 1> seat_{};
    std::array<int, Places + 1> place_{};
};

// The check counts the seated figures only; which seats they use does not matter.
inline bool IsRight(const Scene& s, int sollZahl) { return s.Seated() == sollZahl; }

}  // namespace ankunft
