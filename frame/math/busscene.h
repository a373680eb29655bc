#pragma once
// The scene of the bus programs without a window: which seats hold a person, which standing
// places in front of the bus, and the rules for moving persons by hand. A move never adds or
// removes a person; in an addition task persons get on and change seats, never off; in a
// subtraction task at most the second number of them get off, and none gets back on.
#include <array>
#include <functional>

namespace frame {

constexpr int Addition = -1;      // the operation of a task (Rechenart, AddMode)
constexpr int Subtraction = 0;

// Tag values of the scene: a seat is "5" empty or "6" taken, a standing place "0" or "1".
constexpr int SeatEmpty = 5;
constexpr int SeatTaken = 6;
constexpr int PlaceEmpty = 0;
constexpr int PlaceTaken = 1;

struct Spot {
    enum Kind { Place, Seat } kind = Place;
    int index = 0;   // place 1..places, seat 1..seats
    bool operator==(const Spot&) const = default;
};

struct SceneRules {
    static constexpr int MaxSeats = 20;
    static constexpr int MaxPlaces = 10;
    int seats = 10;                 // seats 1..seats
    int places = 5;                 // standing places 1..places
    // In a subtraction task persons get off, and move along the platform, onto the framed
    // places only (else onto any empty place).
    bool framedPlacesOnly = false;
};

class BusScene {
public:
    explicit BusScene(SceneRules rules);

    const SceneRules& Rules() const { return rules_; }

    void Clear();
    // Everything empty, then a person on every spot that `taken` names. In a subtraction task
    // places 1..zahl2 are framed and zahl2 persons may get off.
    void SetUp(int rechenart, int zahl2, const std::function<bool(Spot)>& taken);

    int SeatTag(int i) const { return seat_.at(i); }
    int PlaceTag(int j) const { return place_.at(j); }
    int Tag(Spot s) const { return s.kind == Spot::Seat ? SeatTag(s.index) : PlaceTag(s.index); }
    // The places the persons getting off are meant for.
    bool Framed(int j) const { return rechenart_ == Subtraction && j >= 1 && j <= zahl2_; }
    // How many more persons may still get off.
    int FiguresLeft() const { return left_; }
    int Rechenart() const { return rechenart_; }
    int Persons() const;

    bool CanDrag(Spot from) const;
    bool Accepts(Spot from, Spot to) const;
    // Moves the person when the target accepts it; false leaves everything as it was.
    bool Move(Spot from, Spot to);

private:
    bool valid(Spot s) const;

    SceneRules rules_;
    std::array<int, SceneRules::MaxSeats + 1> seat_{};
    std::array<int, SceneRules::MaxPlaces + 1> place_{};
    int rechenart_ = Addition;
    int zahl2_ = 0;
    int left_ = 0;
};

}  // namespace frame
