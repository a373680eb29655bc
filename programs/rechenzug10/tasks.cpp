/*
 * Holds what tells the two builds apart and the task tables they ask for. makeBuild fills each
 * Build once, and tablesOf generates the addition and subtraction rows for both builds on first
 * use. AdditionTask and SubtractionTask hand out a row by its number. Each row is a 24-character
 * task string, which ParseTask reads back into seat and place flags and the two operands;
 * Expected, Judge and TypedAnswer check an answer against those operands.
 */
#include "tasks.h"

#include <algorithm>

namespace rechenzug10 {

namespace {

Build makeBuild(int range)
{
    Build b;
    b.range = range;
    // Any range other than 6 gets the Rechenzug10 build.
    if (range == 6) {
        b.tasks = 20;
        b.appTitle = QStringLiteral("Der KQ Rechenzug 6");
        b.caption = QStringLiteral("Der KQ Rechenzug 6 - Addition und Subtraktion ;   <F6> für Lehrermenü");
        b.protocolTitle = QStringLiteral("Rechenzug 6");
        b.helpId = 8;
        b.busPicture = QStringLiteral("bus6");
        b.seats = {1, 2, 3, 6, 7, 8};
    } else {
        b.tasks = 40;
        b.appTitle = QStringLiteral("KQ Rechenzug 10");
        b.caption = QStringLiteral("Der KQ Rechenzug 10 - Addition und Subtraktion ;  <F6> für Lehrermenü");
        b.protocolTitle = QStringLiteral("Rechenzug 10");
        b.helpId = 9;
        b.busPicture = QStringLiteral("bus");
        b.seats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    return b;
}

// The task string of a + b: the first a seats of the build taken, in addition the first b
// places holding the persons still to get on.
QString taskString(const Build& build, int a, int b, bool addition)
{
    // 24 characters: seats at 0..9, places at 11..19, the first number at 21 and the second at 23,
    // with blanks between them.
    QString s = QStringLiteral("0000000000 000000000 0 0");
    // For example, Rechenzug6 with a = 4 sets seats 1, 2, 3 and 6, at indices 0, 1, 2 and 5; the
    // loop also stops at the bus's last seat.
    for (int k = 0; k < a && k < static_cast<int>(build.seats.size()); ++k)
        s[build.seats[k] - 1] = QLatin1Char('1');
    // Only an addition puts persons on places 1..b, at indices 11..10+b; a subtraction leaves
    // every place empty.
    if (addition)
        for (int j = 1; j <= b; ++j)
            s[10 + j] = QLatin1Char('1');
    // Only a = 10 needs two digits, so it is written as 'x'; b never exceeds 5.
    s[21] = a == 10 ? QLatin1Char('x') : QChar(u'0' + a);
    s[23] = QChar(u'0' + b);
    return s;
}

// Rows in the order of the tables: a growing from 1 with every b up to 5 that stays in the
// range, the tasks 0 + b last.
std::vector<QString> additionTable(const Build& build)
{
    std::vector<QString> rows;
    // For range 10, a = 1..5 give five rows each and a = 6..9 give 4, 3, 2 and 1; the 0 + b rows
    // add five more, 40 in all, matching build.tasks. Range 6 gives 15 + 5 = 20.
    for (int a = 1; a < build.range; ++a)
        for (int b = 1; b <= std::min(5, build.range - a); ++b)
            rows.push_back(taskString(build, a, b, true));
    for (int b = 1; b <= 5; ++b)
        rows.push_back(taskString(build, 0, b, true));
    return rows;
}

// a falling from the range with every b up to 5 below a, the tasks a - a last.
std::vector<QString> subtractionTable(const Build& build)
{
    std::vector<QString> rows;
    // For range 10, a = 10..6 give five rows each and a = 5..2 give 4, 3, 2 and 1; then 5 - 5 down
    // to 1 - 1 follow, again 40 rows. Range 6 gives 20.
    for (int a = build.range; a >= 2; --a)
        for (int b = 1; b <= std::min(5, a - 1); ++b)
            rows.push_back(taskString(build, a, b, false));
    for (int a = 5; a >= 1; --a)
        rows.push_back(taskString(build, a, a, false));
    return rows;
}

struct Tables {
    std::vector<QString> addition;
    std::vector<QString> subtraction;
};

const Tables& tablesOf(const Build& build)
{
    // Both builds' tables are built once, together, on the first call.
    static const Tables ten{additionTable(Rechenzug10Build()), subtractionTable(Rechenzug10Build())};
    static const Tables six{additionTable(Rechenzug6Build()), subtractionTable(Rechenzug6Build())};
    return build.range == 6 ? six : ten;
}

QString rowOf(const std::vector<QString>& table, int r)
{
    // Rows count from 1; row 0 or a row past the end gives an empty string.
    return r >= 1 && r <= static_cast<int>(table.size()) ? table[r - 1] : QString();
}

int digitAt(const QString& s, int position)
{
    // position is 1-based; a blank or 'x' reads as 0.
    const QChar c = s.at(position - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

}  // namespace

const Build& Rechenzug10Build()
{
    static const Build b = makeBuild(10);
    return b;
}

const Build& Rechenzug6Build()
{
    static const Build b = makeBuild(6);
    return b;
}

const Build& BuildOf(int range) { return range == 6 ? Rechenzug6Build() : Rechenzug10Build(); }

QString AdditionTask(const Build& build, int row) { return rowOf(tablesOf(build).addition, row); }
QString SubtractionTask(const Build& build, int row) { return rowOf(tablesOf(build).subtraction, row); }

TaskCode ParseTask(const QString& s)
{
    TaskCode t;
    // A short or empty string returns the default: no persons and both operands 0.
    if (s.size() < 24)
        return t;
    for (int i = 1; i <= Seats; ++i)
        t.seat[i] = digitAt(s, i) == 1;
    for (int j = 1; j <= Places; ++j)
        t.place[j] = digitAt(s, 11 + j) == 1;
    // An 'x' at index 21 stands for 10, as taskString writes it.
    t.operandA = s.at(21) == QLatin1Char('x') ? 10 : digitAt(s, 22);
    t.operandB = digitAt(s, 24);
    return t;
}

// ---- answers ----------------------------------------------------------------------------

int Expected(int addMode, int a, int b)
{
    // Any mode other than Subtraction adds.
    return addMode == Subtraction ? a - b : a + b;
}

Judgement Judge(const QString& ergebnis, int addMode, int a, int b, bool oneFromButton)
{
    if (ergebnis.isEmpty())
        return Judgement::Empty;
    // toInt gives 0 for text that is not a number.
    const int v = ergebnis.toInt();
    const int e = Expected(addMode, a, b);
    if (v == e)
        return Judgement::Right;
    // A typed "1" of a 10 waits for its "0"; the button "1" is a whole answer.
    if (v == 1 && e >= 10 && (addMode == Subtraction || !oneFromButton))
        return Judgement::Hold;
    return Judgement::Wrong;
}

std::optional<QString> TypedAnswer(const Build& build, const QString& ergebnis, int key, int addMode, int a, int b)
{
    // Range 6 takes the keys '0'..'6', range 10 takes '0'..'9'.
    const int largest = build.range == 6 ? '6' : '9';
    if (key < '0' || key > largest)
        return std::nullopt;
    // Only in Rechenzug10 additions whose sum is 10 does a '0' after "1" append to it; every other
    // key replaces the answer with its digit.
    if (build.range != 6 && addMode == Addition && a + b == 10 && ergebnis == QLatin1String("1") && key == '0')
        return QStringLiteral("10");
    return QString(QChar(key));
}

}  // namespace rechenzug10
