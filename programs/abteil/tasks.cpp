/*
 * Makes the seat tasks of the Abteil programs. For Abteil20, a code number becomes four rows of
 * five seats and a text of ones and zeros, a space and the sum, which TaskOf reads back into a
 * SeatTask. CodeDraw draws codes until one with at least six persons comes. For Abteil10 and
 * Abteil6, PatternDraw draws fixed tables of ten seats and a count through a task bag.
 */
#include "tasks.h"

namespace abteil {

std::array<int, 4> CodeRows(int code)
{
    const int r = code - 1;
    // Code 50 gives r = 49, a = 1, b = 2 and, since r / 36 is 1, rows {5, 5, 1, 2}; codes 1..36
    // leave the last two rows empty.
    const int a = r % 6;
    const int b = (r / 6) % 6;
    if (r / 36 == 0)
        return {a, b, 0, 0};
    return {5, 5, a, b};
}

bool CodeAccepted(int code)
{
    if (code < 1 || code > Codes)
        return false;
    const auto rows = CodeRows(code);
    // Codes with fewer than six persons are refused: code 20 gives rows {1, 3, 0, 0}, which is
    // four persons.
    return rows[0] + rows[1] + rows[2] + rows[3] >= 6;
}

QString Belegung(int code)
{
    QString text;
    int sum = 0;
    for (const int x : CodeRows(code)) {
        // Each row gives five characters, x ones then zeros, so code 50 yields
        // "11111111111000011000 13".
        text += QString(x, QLatin1Char('1')) + QString(5 - x, QLatin1Char('0'));
        sum += x;
    }
    return text + QLatin1Char(' ') + QString::number(sum);
}

SeatTask TaskOf(const QString& belegung)
{
    SeatTask t;
    for (int k = 1; k <= MaxSeats && k <= belegung.size(); ++k)
        t.seat[k] = belegung[k - 1] == QLatin1Char('1');
    // The sum starts at index 21, after twenty seat characters and a space; after trimming it
    // reads one or two digits.
    t.persons = belegung.mid(21, 2).trimmed().toInt();
    return t;
}

CodeDraw::CodeDraw() { Ziehung.Anzahl = Codes; }

SeatTask CodeDraw::Next()
{
    // Every refused code is stored, so two cycles always hold an accepted one; the bound
    // only guards against a draw that gives no valid code at all.
    for (int tries = 0; tries < 2 * Codes; ++tries) {
        const int code = Ziehung.ZufallsZahl();
        if (CodeAccepted(code)) {
            LastBelegung = Belegung(code);
            return TaskOf(LastBelegung);
        }
    }
    // If no accepted code comes within the bound, the seats of the last code are used.
    LastBelegung = Belegung(Codes);
    return TaskOf(LastBelegung);
}

// ---- Abteil10 and Abteil6 ----------------------------------------------------------------

namespace {

constexpr SeatPattern Patterns10[] = {
    "1000000000 1", "1100000000 2", "1000010000 2", "1110000000 3", "1100010000 3",
    "1000011000 3", "1111000000 4", "1110010000 4", "1100011000 4", "1000011100 4",
    "1111100000 5", "1111010000 5", "1110011000 5", "1100011100 5", "1000011110 5",
    "1111110000 6", "1111011000 6", "1110011100 6", "1000011111 6", "1100011110 6",
    "1111111000 7", "1100011111 7", "1111011100 7", "1110011110 7", "1111111100 8",
    "1110011111 8", "1111011110 8", "1111111110 9", "1111011111 9", "1111111111 x",
};

constexpr SeatPattern Patterns6[] = {
    "1000000000 1", "1100000000 2", "1000010000 2", "1000001000 2", "0100010000 2",
    "1100010000 3", "1000011000 3", "1110000000 3", "1100000100 3", "0010011000 3",
    "0110010000 3", "1000001100 3", "1110010000 4", "1100011000 4", "1000011100 4",
    "1100001100 4", "1110000100 4", "0010011100 4", "0110011000 4", "1010011000 4",
    "1010001100 4", "0110010100 4", "1110011000 5", "1100011100 5", "0110011100 5",
    "1110001100 5", "1110010100 5", "1010011100 5", "1110011100 6",
};

}  // namespace

// The tables have static storage, so these spans stay valid for the life of the program.
std::span<const SeatPattern> Abteil10Patterns() { return Patterns10; }
std::span<const SeatPattern> Abteil6Patterns() { return Patterns6; }

SeatTask PatternTask(const QString& pattern)
{
    SeatTask t;
    for (int k = 1; k <= 10 && k <= pattern.size(); ++k)
        t.seat[k] = pattern[k - 1] == QLatin1Char('1');
    // Index 11 holds the count after ten seat characters and a space; 'x' stands for 10.
    const QChar count = pattern.size() > 11 ? pattern[11] : QChar();
    t.persons = count == QLatin1Char('x') ? 10 : count.digitValue();
    return t;
}

PatternDraw::PatternDraw(std::span<const SeatPattern> table) : table_(table)
{
    Bag.PoolSize = static_cast<int>(table_.size());
    frame::ResetTaskBag(Bag);
}

SeatTask PatternDraw::Next()
{
    // PickTask's number is used as a 1-based table index.
    Pattern = QString::fromLatin1(table_[frame::PickTask(Bag) - 1]);
    return PatternTask(Pattern);
}

}  // namespace abteil
