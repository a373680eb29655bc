#pragma once
// Nuss2's rules without a window: the 44 comparisons, the fifteen answer buttons and how a
// press is judged, and the 36 items of the print list with their task codes.
#include <QString>

#include <array>
#include <vector>

namespace nuss2 {

// ---- the comparisons --------------------------------------------------------------------

constexpr int TaskCount = 44;

struct Task {
    int links;          // fruits in the left picture, 1..6
    int rechts;         // fruits in the right picture, 1..6
    const char* kind;   // picture-stem word: "Apfel", "Erdb", "Zitrus" or "Banane"
};

// Task 1..44.
const Task& TaskAt(int number);
// ">", "<" or "=": how the left count compares with the right one.
QString SignOf(int links, int rechts);
// The task as the protocol names it: "4 < 6".
QString TaskText(const Task& t);
// Picture stems of the task's left and right picture: "Zitrus5", "Zitrus4".
QString LeftStem(const Task& t);
QString RightStem(const Task& t);
// Every stem a picture set must hold, in table order without repeats.
std::vector<QString> AllStems();

// ---- answers ----------------------------------------------------------------------------

enum class Group { Left, Right, Sign };

// One of the fifteen answer buttons: which control it is, what it writes into which label,
// and where it stands (twips; inside its panel for the counts).
struct AnswerKey {
    int befehl;         // Befehl(n); 0 is the button `Gleich`
    Group group;
    const char* value;  // its caption, written into the group's label
    int left;
    int top;
};
extern const std::array<AnswerKey, 15> AnswerKeys;

// What the three labels hold: empty, or the caption of the button that wrote it.
struct Entry {
    QString links;
    QString rechts;
    QString zeichen;
};

// A press is wrong when a filled label contradicts the task (its two counts and its sign);
// an empty label never does.
bool EntryWrong(const Entry& e, int sollLinks, int sollRechts, const QString& sollZeichen);
// All three labels filled and each right: the comparison is solved.
bool EntrySolved(const Entry& e, int sollLinks, int sollRechts, const QString& sollZeichen);

// ---- the print list ---------------------------------------------------------------------

constexpr int ListItems = 36;
constexpr int MaxChosen = 8;     // comparisons on the sheets, four a page
constexpr int MaxCodes = 10;     // codes the list hands over

// Item 0..35 compares L = i / 6 + 1 with R = i % 6 + 1: "1=1", "1<2", .. "6=6".
QString ItemText(int item);
// Task code 10 x L + R of an item.
int ItemCode(int item);
// The codes of the marked items in list order, at most MaxCodes of them.
std::vector<int> ChosenCodes(const std::array<bool, ListItems>& marks);

// Fruit kind of the print list (1 apples, 2 strawberries, 3 oranges) to its picture-stem
// word; any other value: none.
QString KindStem(int kind);

}  // namespace nuss2
