/*
 * Builds two 36-row task tables as fixed-width scene strings, reads such a string back into seat
 * and place flags, and judges answers. Each table is built once, on first use. ParseScene turns a
 * row from AdditionTask or SubtractionTask into a SceneCode, and Scene::SetUp places the persons
 * from it. TypedAnswer and Judge work on the answer box text.
 */
#include "tasks.h"

#include <vector>

namespace rechenzug20 {

namespace {

// Unary field: count ones, then zeros up to width; ones(3, 10) gives "1110000000".
QString ones(int count, int width)
{
    return QString(count, QLatin1Char('1')) + QString(width - count, QLatin1Char('0'));
}

// 38 characters: three 10-character fields and two zero-padded operands, separated by spaces;
// row(9, 0, 2, 9, 2) gives "1111111110 0000000000 1100000000 09 02".
QString row(int leftBus, int rightBus, int standing, int a, int b)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(ones(leftBus, 10), ones(rightBus, 10), ones(standing, 10))
        .arg(a, 2, 10, QLatin1Char('0'))
        .arg(b, 2, 10, QLatin1Char('0'));
}

const std::vector<QString>& additionTable()
{
    static const std::vector<QString> rows = [] {
        std::vector<QString> r;
        // a falls from 9 to 2 and b runs from 11 - a to 9, so a + b is at least 11: 8 + 7 + ... +
        // 1 = 36 rows, and row 1 is 9 + 2.
        for (int a = 9; a >= 2; --a)
            for (int b = 11 - a; b <= 9; ++b)
                r.push_back(row(a, 0, b, a, b));
        return r;
    }();
    return rows;
}

const std::vector<QString>& subtractionTable()
{
    static const std::vector<QString> rows = [] {
        std::vector<QString> r;
        // a rises from 11 to 18 and b falls from 9 to a - 9, so a - b is at most 9; the left bus
        // is full, the right one holds a - 10; 36 rows, row 1 is 11 - 9.
        for (int a = 11; a <= 18; ++a)
            for (int b = 9; b >= a - 9; --b)
                r.push_back(row(10, a - 10, 0, a, b));
        return r;
    }();
    return rows;
}

QString rowOf(const std::vector<QString>& table, int r)
{
    // Rows count from 1; a row outside the table gives an empty string, which ParseScene turns
    // into an empty scene.
    return r >= 1 && r <= static_cast<int>(table.size()) ? table[r - 1] : QString();
}

}  // namespace

QString AdditionTask(int r) { return rowOf(additionTable(), r); }
QString SubtractionTask(int r) { return rowOf(subtractionTable(), r); }

SceneCode ParseScene(const QString& code)
{
    SceneCode s;
    // Any shorter string, the empty one included, gives the default SceneCode: nothing taken, both
    // operands 0.
    if (code.size() < 38)
        return s;
    for (int i = 1; i <= 10; ++i) {
        // Characters 10, 21 and 32 are the separating spaces, hence the offsets: left bus 0..9,
        // right bus 11..20, places 22..31, operands at 33 and 36.
        s.seat[i] = code[i - 1] == QLatin1Char('1');
        s.seat[i + 10] = code[i + 10] == QLatin1Char('1');
        s.person[i] = code[i + 21] == QLatin1Char('1');
    }
    s.zahl1 = code.mid(33, 2).toInt();
    s.zahl2 = code.mid(36, 2).toInt();
    return s;
}

// ---- answers ----------------------------------------------------------------------------

int Expected(int rechenart, int zahl1, int zahl2)
{
    return rechenart == Subtraction ? zahl1 - zahl2 : zahl1 + zahl2;
}

int ButtonValue(int index, int rechenart)
{
    return rechenart != Subtraction ? index + 10 : index;
}

QString TypedAnswer(const QString& ergebnis, QChar digit, int expected)
{
    // For 13 the keys 1 and 3 give "13", but a third key 3 starts again with "3"; below 10 every
    // key starts anew.
    if (expected >= 10) {
        if (ergebnis == QLatin1String("1"))
            return ergebnis + digit;
        if (ergebnis == QLatin1String("2") && digit == QLatin1Char('0'))
            return QStringLiteral("20");
    }
    return QString(digit);
}

Judgement Judge(const QString& ergebnis, int rechenart, int zahl1, int zahl2, int knopfEingabe)
{
    if (ergebnis.isEmpty())
        return Judgement::Empty;
    const int v = ergebnis.toInt();
    const int e = Expected(rechenart, zahl1, zahl2);
    if (v == e)
        return Judgement::Right;
    // A lone first digit of a two-digit result waits, unless a button entered it whole.
    if (rechenart == Addition) {
        // For 9 + 4 a lone "1" holds, while a lone "2" is wrong because 13 is below 20.
        if (v == 1 && e >= 10 && e <= 19)
            return knopfEingabe == 1 ? Judgement::Wrong : Judgement::Hold;
        if (v == 2 && e >= 20)
            return knopfEingabe == 2 ? Judgement::Wrong : Judgement::Hold;
    } else if (v == 1 && e >= 10) {
        return knopfEingabe == 1 ? Judgement::Wrong : Judgement::Hold;
    }
    return Judgement::Wrong;
}

// ---- scene ------------------------------------------------------------------------------

void Scene::SetUp(const SceneCode& code, int rechenart)
{
    // Each spot asks the code whether it is taken: seats from seat, standing places from person.
    BusScene::SetUp(rechenart, code.zahl2,
                    [&code](Spot s) { return s.kind == Spot::Seat ? code.seat[s.index] : code.person[s.index]; });
}

}  // namespace rechenzug20
