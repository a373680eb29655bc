#pragma once
// Rechenzug10 and Rechenzug6 without their window: what tells the two builds apart, the four
// task tables, the task string and the answer check.
#include "busscene.h"
#include "judgement.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace rechenzug10 {

using frame::Addition;            // AddMode
using frame::Subtraction;
using frame::Spot;

constexpr int Seats = 10;         // seat numbers of the large bus
constexpr int Places = 5;         // the standing places a task can use

// One build of the program: Rechenzug10 (numbers up to 10) or Rechenzug6 (up to 6).
struct Build {
    int range;                    // the largest number: 10 or 6
    int tasks;                    // rows of each task table
    QString appTitle;
    QString caption;
    QString protocolTitle;
    int helpId;
    QString busPicture;           // stem of the bus picture
    std::vector<int> seats;       // the seat numbers the bus has
};
const Build& Rechenzug10Build();
const Build& Rechenzug6Build();
const Build& BuildOf(int range);

// Task string of row 1..build.tasks: ten seat flags, a blank, nine standing-place flags, a
// blank, the first number ("x" for 10), a blank, the second number.
QString AdditionTask(const Build& build, int row);
QString SubtractionTask(const Build& build, int row);

struct TaskCode {
    std::array<bool, Seats + 1> seat{};     // 1..10: a person sits there at the start
    std::array<bool, Places + 1> place{};   // 1..5: a person waits there
    int operandA = 0;
    int operandB = 0;
};
TaskCode ParseTask(const QString& taskString);

// ---- answers ----------------------------------------------------------------------------

using frame::Judgement;

int Expected(int addMode, int a, int b);
// oneFromButton: the "1" came from its button, which makes it a complete answer.
Judgement Judge(const QString& ergebnis, int addMode, int a, int b, bool oneFromButton);
// The answer after a typed key; nullopt for a key the build does not take. A "1" waiting for
// the "0" of a 10 becomes "10"; any other digit starts a new answer.
std::optional<QString> TypedAnswer(const Build& build, const QString& ergebnis, int key, int addMode, int a, int b);

}  // namespace rechenzug10
