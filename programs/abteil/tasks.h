#pragma once
// The tasks of the Abteil programs: which seats of the buses are taken and how many persons
// that makes. Abteil20 draws a code 1..72 without repetition through a history file and
// decodes it into four rows of persons; codes with fewer than 6 persons are refused.
// Abteil10 and Abteil6 draw a row of their fixed table of seat patterns from a task bag.
#include "taskbag.h"
#include "zzahl.h"

#include <QString>

#include <array>
#include <memory>
#include <span>

namespace abteil {

constexpr int MaxSeats = 20;

// One task: seat k (1..20) taken or empty, and the right answer.
struct SeatTask {
    std::array<bool, MaxSeats + 1> seat{};
    int persons = 0;
};

// Where a program's tasks come from.
class TaskSource {
public:
    virtual ~TaskSource() = default;
    virtual SeatTask Next() = 0;
};

// ---- Abteil20: task codes ----

constexpr int Codes = 72;

// The persons in rows 1..4 (seats 1-5, 6-10, 11-15, 16-20) that code 1..72 stands for:
// codes 1..36 fill rows 1 and 2 alone, codes 37..72 fill bus 1 and rows 3 and 4.
std::array<int, 4> CodeRows(int code);
// Fewer than 6 persons, an empty bus 1 among them, is no task.
bool CodeAccepted(int code);
// The occupancy text: "1" or "0" for seats 1..20, a blank, the persons in decimal.
QString Belegung(int code);
// The task an occupancy text describes.
SeatTask TaskOf(const QString& belegung);

// Draws codes through the history file until one is accepted. Refused codes stay in the
// history, so a cycle of 72 codes gives 51 tasks.
class CodeDraw : public TaskSource {
public:
    CodeDraw();
    SeatTask Next() override;

    frame::ZZahl Ziehung;
    QString LastBelegung;   // of the last task given out
};

// ---- Abteil10 and Abteil6: seat patterns ----

// A seat pattern: "1" or "0" for seats 1..10 of the one bus, a blank, the persons as one
// character ("x" for 10).
using SeatPattern = const char*;

// Every mix of 1..5 persons in the upper row with 0..5 in the lower, each row filled from the
// left.
std::span<const SeatPattern> Abteil10Patterns();
// Seats 1, 2, 3 above and 6, 7, 8 below only, not always filled from the left.
std::span<const SeatPattern> Abteil6Patterns();

// The task a seat pattern describes.
SeatTask PatternTask(const QString& pattern);

// Draws the rows of a pattern table from a task bag: all of them before one comes again,
// never the same twice in a row.
class PatternDraw : public TaskSource {
public:
    explicit PatternDraw(std::span<const SeatPattern> table);
    SeatTask Next() override;

    frame::TaskBag Bag;
    QString Pattern;   // of the last task given out

private:
    std::span<const SeatPattern> table_;
};

}  // namespace abteil
