#pragma once
// Nuss1's rules without a window: the 22 fruit pictures with their counts, the task text the
// pupil protocol gets, and the rows of the teacher's sheet of all pictures of one fruit kind.
#include <QString>

#include <vector>

namespace nuss1 {

constexpr int TaskCount = 22;

struct Task {
    const char* stem;   // picture file stem: "Apfel3"
    int count;          // fruits in the picture, 1..6: the right answer
};

// Task 1..22.
const Task& TaskAt(int number);

// The task as the pupil protocol names it: the count, a blank and the kind ("3 Apfel"); every
// strawberry picture is "Erdbeeren".
QString TaskText(const QString& stem);

// One row of the sheet of all pictures of a kind.
struct SheetRow {
    QString file;       // picture file in the high-colour set: "apfel1.nzh"
    int count;
};

// The rows for the kind of the picture `stem`, top to bottom; none for a stem of no kind.
std::vector<SheetRow> KindRows(const QString& stem);
// The banana sheet has no pictures of 1 and 6 and says so.
bool KindLacksOneAndSix(const QString& stem);

}  // namespace nuss1
