/*
 * Holds the 19 words as one table in menu order and answers every lookup by word number 1..19.
 * Each entry carries the word, its initial card stem, its three candidate second letters with the
 * right one first, and the protocol text. Card stems for code letters are built from the letter
 * itself, and CodeLetterOf rotates the three letters over the rows.
 */
#include "tasks.h"

namespace lettertor2 {

namespace {

struct Entry {
    const char* word;
    const char* initial;
    const char* code;
    const char* task;
};

constexpr std::array<Entry, Words> Table = {{
    {"Ampel", "Aa", "MSL", "AM"},     {"Affe", "Aa", "FXP", "AF"},     {"Esel", "Ea", "SML", "ES"},
    {"Elefant", "Ea", "LXF", "EL"},   {"Fuß", "Fa", "UAE", "FU"},      {"Fahne", "Fa", "AIO", "FA"},
    {"Lampe", "La", "AEI", "LA"},     {"Lupe", "La", "UIA", "LU"},     {"Mama", "Ma", "AEI", "MA"},
    {"Mofa", "Ma", "OAE", "MO"},      {"Ofen", "Oa", "FMS", "OF"},     {"Oma", "Oa", "MLP", "OM"},
    {"Segel", "Sa", "EAI", "SE"},     {"Sofa", "Sa", "OAI", "SO"},     {"Schere", "SCHa", "EIA", "SCHE"},
    {"Schule", "SCHa", "UEA", "SCHU"}, {"Ufo", "Ua", "FLM", "UF"},     {"Pilz", "Pa", "IAE", "PI"},
    {"Papa", "Pa", "AOE", "PA"},
}};

// at() makes a word number outside 1..19 throw std::out_of_range.
const Entry& entry(int word) { return Table.at(word - 1); }

}  // namespace

QString Word(int word) { return QString::fromUtf8(entry(word).word); }

QString WordPicture(int word) { return QStringLiteral("Image%1a.bmm").arg(word); }

QString InitialStem(int word) { return QString::fromLatin1(entry(word).initial); }

QString Code(int word) { return QString::fromLatin1(entry(word).code); }

QString CardStem(QChar codeLetter)
{
    if (codeLetter == u'x' || codeLetter == u'X')
        return QStringLiteral("Scha");
    return QString(codeLetter) + QLatin1Char('a');
}

QString TaskText(int word) { return QString::fromLatin1(entry(word).task); }

// Adding Rows before the second modulo wraps negative differences: for row 1 and rightRow 3 the
// result is ((-2 % 3) + 3) % 3 + 1 = 2.
int CodeLetterOf(int row, int rightRow) { return ((row - rightRow) % Rows + Rows) % Rows + 1; }

}  // namespace lettertor2
