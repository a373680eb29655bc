/*
 * Holds Nuss2's task table and the pure rules around it: signs, protocol text, picture stems,
 * judging an entry, and mapping print-list items to codes. Form1 and the print list call these
 * functions, which keep no state beyond the constant tables.
 */
#include "tasks.h"

#include <QSet>

namespace nuss2 {

namespace {

// Tasks 1..36 are all pairs in the order 6 x (L - 1) + R, each in a kind of its own; 37..44
// repeat pairs whose counts differ by one or two. Bananas only come in 2..5.
constexpr Task Tasks[TaskCount] = {
    {1, 1, "Apfel"},  {1, 2, "Erdb"},   {1, 3, "Zitrus"}, {1, 4, "Apfel"},  {1, 5, "Erdb"},   {1, 6, "Erdb"},
    {2, 1, "Zitrus"}, {2, 2, "Banane"}, {2, 3, "Erdb"},   {2, 4, "Apfel"},  {2, 5, "Erdb"},   {2, 6, "Apfel"},
    {3, 1, "Zitrus"}, {3, 2, "Erdb"},   {3, 3, "Zitrus"}, {3, 4, "Banane"}, {3, 5, "Apfel"},  {3, 6, "Erdb"},
    {4, 1, "Erdb"},   {4, 2, "Apfel"},  {4, 3, "Banane"}, {4, 4, "Zitrus"}, {4, 5, "Apfel"},  {4, 6, "Zitrus"},
    {5, 1, "Erdb"},   {5, 2, "Banane"}, {5, 3, "Erdb"},   {5, 4, "Zitrus"}, {5, 5, "Apfel"},  {5, 6, "Apfel"},
    {6, 1, "Apfel"},  {6, 2, "Erdb"},   {6, 3, "Erdb"},   {6, 4, "Zitrus"}, {6, 5, "Apfel"},  {6, 6, "Zitrus"},
    {1, 2, "Zitrus"}, {2, 3, "Banane"}, {3, 2, "Apfel"},  {4, 5, "Erdb"},
    {5, 4, "Zitrus"}, {6, 5, "Erdb"},   {5, 6, "Apfel"},  {4, 6, "Erdb"},
};

}  // namespace

// Right-count keys run backwards, from Befehl 14 for "1" down to 7 for "6", skipping 11 and 12.
const std::array<AnswerKey, 15> AnswerKeys = {{
    {1, Group::Left, "1", 0, 0},       {2, Group::Left, "2", 720, 0},
    {3, Group::Left, "3", 0, 600},     {4, Group::Left, "4", 720, 600},
    {5, Group::Left, "5", 0, 1200},    {6, Group::Left, "6", 720, 1200},
    {14, Group::Right, "1", 120, 0},   {13, Group::Right, "2", 840, 0},
    {10, Group::Right, "3", 120, 600}, {9, Group::Right, "4", 840, 600},
    {8, Group::Right, "5", 120, 1200}, {7, Group::Right, "6", 840, 1200},
    {15, Group::Sign, ">", 4200, 4650},
    {16, Group::Sign, "<", 4200, 5220},
    {0, Group::Sign, "=", 4200, 5790},
}};

const Task& TaskAt(int number)
{
    // Indexes with number - 1 and no range check, so only 1..44 are valid.
    return Tasks[number - 1];
}

QString SignOf(int links, int rechts)
{
    // Example: SignOf(5, 2) is ">", and equal counts give "=".
    return links > rechts ? QStringLiteral(">") : links < rechts ? QStringLiteral("<") : QStringLiteral("=");
}

QString TaskText(const Task& t)
{
    return QStringLiteral("%1 %2 %3").arg(t.links).arg(SignOf(t.links, t.rechts)).arg(t.rechts);
}

QString LeftStem(const Task& t)
{
    return QLatin1String(t.kind) + QString::number(t.links);
}

QString RightStem(const Task& t)
{
    return QLatin1String(t.kind) + QString::number(t.rechts);
}

std::vector<QString> AllStems()
{
    std::vector<QString> stems;
    // The set only filters out repeats; the vector keeps the order in which stems are first seen.
    // Task 1, "Apfel" with 1 against 1, adds "Apfel1" only once.
    QSet<QString> seen;
    for (const Task& t : Tasks) {
        for (const QString& s : {LeftStem(t), RightStem(t)}) {
            if (!seen.contains(s)) {
                seen.insert(s);
                stems.push_back(s);
            }
        }
    }
    return stems;
}

bool EntryWrong(const Entry& e, int sollLinks, int sollRechts, const QString& sollZeichen)
{
    // toInt turns each caption back into a count, and each filled label is checked only against
    // its own wanted value.
    return (!e.zeichen.isEmpty() && e.zeichen != sollZeichen) ||
           (!e.rechts.isEmpty() && e.rechts.toInt() != sollRechts) ||
           (!e.links.isEmpty() && e.links.toInt() != sollLinks);
}

bool EntrySolved(const Entry& e, int sollLinks, int sollRechts, const QString& sollZeichen)
{
    return !e.links.isEmpty() && !e.rechts.isEmpty() && !e.zeichen.isEmpty() &&
           !EntryWrong(e, sollLinks, sollRechts, sollZeichen);
}

QString ItemText(int item)
{
    // Example: item 9 gives l = 2 and r = 4, so the text is "2<4" without spaces and the code is
    // 24. Item 35 gives "6=6" and 66.
    const int l = item / 6 + 1;
    const int r = item % 6 + 1;
    return QString::number(l) + SignOf(l, r) + QString::number(r);
}

int ItemCode(int item)
{
    return 10 * (item / 6 + 1) + item % 6 + 1;
}

std::vector<int> ChosenCodes(const std::array<bool, ListItems>& marks)
{
    std::vector<int> codes;
    // Stops after MaxCodes codes even if more items are marked, so later marks are dropped.
    for (int i = 0; i < ListItems && static_cast<int>(codes.size()) < MaxCodes; ++i)
        if (marks[i])
            codes.push_back(ItemCode(i));
    return codes;
}

QString KindStem(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Apfel");
    case 2: return QStringLiteral("Erdb");
    case 3: return QStringLiteral("Zitrus");
    // "Banane" has no kind number here, and values such as 0 or 4 return an empty stem.
    default: return {};
    }
}

}  // namespace nuss2
