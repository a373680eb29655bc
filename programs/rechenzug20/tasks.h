#pragma once
// Rechenzug20 without its window: the two task tables, the answer check and its scene of
// seats and standing places.
#include "busscene.h"
#include "judgement.h"

#include <QString>

#include <array>

namespace rechenzug20 {

using frame::Addition;            // Rechenart
using frame::Subtraction;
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

using frame::Judgement;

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

using frame::PlaceEmpty;
using frame::PlaceTaken;
using frame::SeatEmpty;
using frame::SeatTaken;
using frame::Spot;

// Where the persons of the current task are: 20 seats and 10 places; in a subtraction task
// persons get off, and move along, only on the framed places.
class Scene : public frame::BusScene {
public:
    Scene() : BusScene({Seats, Places, true}) {}
    using BusScene::SetUp;
    void SetUp(const SceneCode& code, int rechenart);
    int NochZuBewegen() const { return FiguresLeft(); }
};

}  // namespace rechenzug20
