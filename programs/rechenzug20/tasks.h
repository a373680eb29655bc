#pragma once
// Rechenzug20 without its window: the two task tables, the answer check and the scene of
// seats and standing places with the rules for moving persons.
#include <QString>

#include <array>

namespace rechenzug20 {

constexpr int Addition = -1;      // Rechenart
constexpr int Subtraction = 0;
constexpr int TaskRows = 36;
constexpr int Seats = 20;
constexpr int Places = 10;

// Scene string of row 1..36: seats of Bus, seats of Bus2, standing places, both operands.
// Addition: a persons in the left bus, b waiting, the sum crosses ten.
// Subtraction: a persons in both buses, b of them get off, the difference is below ten.
QString AdditionTask(int row);
QString SubtractionTask(int row);

struct SceneCode {
    std::array<bool, Seats + 1> seat{};     // 1..20: taken
    std::array<bool, Places + 1> person{};  // 1..10: a person stands there
    int zahl1 = 0;
    int zahl2 = 0;
};
SceneCode ParseScene(const QString& code);

// ---- answers ----------------------------------------------------------------------------

enum class Judgement { Empty, Right, Wrong, Hold };

int Expected(int rechenart, int zahl1, int zahl2);
// What a number button enters: 10 + index in addition, the index in subtraction.
int ButtonValue(int index, int rechenart);
// The answer box after a digit key: a lone "1" (or "2" before "0") waits for its second digit
// when the result has two; anything else starts a new answer.
QString TypedAnswer(const QString& ergebnis, QChar digit, int expected);
// knopfEingabe: 1 or 2 when a number button has just entered that lone digit in subtraction,
// which makes it a complete answer.
Judgement Judge(const QString& ergebnis, int rechenart, int zahl1, int zahl2, int knopfEingabe);

// ---- scene ------------------------------------------------------------------------------

// Tag values of the scene: a seat is "5" empty or "6" taken, a standing place "0" or "1".
constexpr int SeatEmpty = 5;
constexpr int SeatTaken = 6;
constexpr int PlaceEmpty = 0;
constexpr int PlaceTaken = 1;

struct Spot {
    enum Kind { Place, Seat } kind = Place;
    int index = 0;   // place 1..10, seat 1..20
    bool operator==(const Spot&) const = default;
};

// Where the persons of the current task are. A move never adds or removes a person; in a
// subtraction task only Zahl2 persons may get off, and only onto the framed places.
class Scene {
public:
    void Clear();
    void SetUp(const SceneCode& code, int rechenart);

    int SeatTag(int i) const { return seat_.at(i); }
    int PlaceTag(int j) const { return place_.at(j); }
    int Tag(Spot s) const { return s.kind == Spot::Seat ? SeatTag(s.index) : PlaceTag(s.index); }
    // The places persons may get off onto in a subtraction task.
    bool Framed(int j) const { return rechenart_ == Subtraction && j >= 1 && j <= zahl2_; }
    int NochZuBewegen() const { return noch_; }
    int Rechenart() const { return rechenart_; }
    int Persons() const;

    bool CanDrag(Spot from) const;
    bool Accepts(Spot from, Spot to) const;
    // Moves the person when the target accepts it; false leaves everything as it was.
    bool Move(Spot from, Spot to);

private:
    std::array<int, Seats + 1> seat_{};
    std::array<int, Places + 1> place_{};
    int rechenart_ = Addition;
    int zahl2_ = 0;
    int noch_ = 0;
};

}  // namespace rechenzug20
