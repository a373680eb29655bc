/*
 * Maps lettertor1's items 1..22 to letters, words, letter-card stems, picture file names and
 * button layouts, all read from constant tables. Item k and item 11 + k share letter k. Items up
 * to 11 ask for the letter's first word, and the later items ask for its second. Every function
 * takes 1-based numbers and expects them in range. Only Layout checks them, through at().
 */
#include "tasks.h"

namespace lettertor1 {

namespace {

// These entries are indexed by letter - 1. Index k must name the same letter here as in FirstWords
// and SecondWords.
constexpr const char* LetterNames[Letters] = {"A", "E", "F", "I", "L", "M", "O", "P", "S", "Sch", "U"};
constexpr const char* FirstWords[Letters] = {"Affe",  "Esel",  "Fisch", "Insel",  "Lampe", "Maus",
                                             "Opa",   "Palme", "Segel", "Schale", "Uhr"};
constexpr const char* SecondWords[Letters] = {"Ampel", "Elefant", "Fuß", "Igel",   "Lupe",  "Mofa",
                                              "Ofen",  "Pilz",    "See", "Schere", "U-Boot"};

using Row = std::array<const char*, 3>;

// Item 1..22, right position 1..3: the words on the buttons top to bottom.
constexpr std::array<std::array<Row, 3>, Items> Table = {{
    {{{"Affe", "Lampe", "Uhr"}, {"Insel", "Affe", "Palme"}, {"Esel", "Opa", "Affe"}}},
    {{{"Esel", "Fisch", "Insel"}, {"Lampe", "Esel", "Maus"}, {"Opa", "Palme", "Esel"}}},
    {{{"Fisch", "Segel", "Schale"}, {"Esel", "Fisch", "Palme"}, {"Palme", "Lampe", "Fisch"}}},
    {{{"Insel", "Opa", "Schale"}, {"Affe", "Insel", "Lampe"}, {"Esel", "Maus", "Insel"}}},
    {{{"Lampe", "Fisch", "Uhr"}, {"Esel", "Lampe", "Opa"}, {"Fisch", "Insel", "Lampe"}}},
    {{{"Maus", "Lampe", "Insel"}, {"Fisch", "Maus", "Esel"}, {"Uhr", "Schale", "Maus"}}},
    {{{"Opa", "Insel", "Schale"}, {"Palme", "Opa", "Maus"}, {"Lampe", "Insel", "Opa"}}},
    {{{"Palme", "Maus", "Insel"}, {"Esel", "Palme", "Uhr"}, {"Segel", "Opa", "Palme"}}},
    {{{"Segel", "Insel", "Uhr"}, {"Opa", "Segel", "Affe"}, {"Fisch", "Insel", "Segel"}}},
    {{{"Schale", "Opa", "Esel"}, {"Palme", "Schale", "Insel"}, {"Fisch", "Maus", "Schale"}}},
    {{{"Uhr", "Fisch", "Affe"}, {"Segel", "Uhr", "Esel"}, {"Insel", "Maus", "Uhr"}}},
    {{{"Ampel", "Lupe", "U-Boot"}, {"Igel", "Ampel", "Pilz"}, {"Elefant", "Ofen", "Ampel"}}},
    {{{"Elefant", "Fuß", "Igel"}, {"Lupe", "Elefant", "Mofa"}, {"Ofen", "Pilz", "Elefant"}}},
    {{{"Fuß", "See", "Schere"}, {"Elefant", "Fuß", "Pilz"}, {"Pilz", "Lupe", "Fuß"}}},
    {{{"Igel", "Ofen", "Schere"}, {"Ampel", "Igel", "Lupe"}, {"Elefant", "Mofa", "Igel"}}},
    {{{"Lupe", "Fuß", "U-Boot"}, {"Elefant", "Lupe", "Ofen"}, {"Fuß", "Igel", "Lupe"}}},
    {{{"Mofa", "Lupe", "Igel"}, {"Fuß", "Mofa", "Elefant"}, {"U-Boot", "Schere", "Mofa"}}},
    {{{"Ofen", "Igel", "Schere"}, {"Pilz", "Ofen", "Mofa"}, {"Lupe", "Igel", "Ofen"}}},
    {{{"Pilz", "Mofa", "Igel"}, {"Elefant", "Pilz", "U-Boot"}, {"See", "Ofen", "Pilz"}}},
    {{{"See", "Igel", "U-Boot"}, {"Ofen", "See", "Ampel"}, {"Fuß", "Igel", "See"}}},
    {{{"Schere", "Ofen", "Elefant"}, {"Pilz", "Schere", "Igel"}, {"Fuß", "Mofa", "Schere"}}},
    {{{"U-Boot", "Fuß", "Ampel"}, {"See", "U-Boot", "Elefant"}, {"Igel", "Mofa", "U-Boot"}}},
}};

}  // namespace

QString Letter(int letter) { return QString::fromUtf8(LetterNames[letter - 1]); }

// Items past 11 wrap onto the same letters. For example, item 14 gives (13 % 11) + 1 = 3, which is
// the letter of item 3.
int LetterOf(int item) { return (item - 1) % Letters + 1; }

// For example, item 10 gives letter 10, "Sch", and the stem "Scha".
QString CardStem(int item) { return Letter(LetterOf(item)) + QLatin1Char('a'); }

QString RightWord(int item)
{
    const int k = LetterOf(item) - 1;
    // Items 1..11 take the first word and items 12..22 the second. For example, item 12 gives k =
    // 0 and "Ampel".
    return QString::fromUtf8(item <= Letters ? FirstWords[k] : SecondWords[k]);
}

QString WordPicture(const QString& word)
{
    // The words are searched in turn, and the picture number is the letter's 1-based index. For
    // example, "Fuß" matches at k = 2 in SecondWords and gives "pict3a.bmm".
    for (int k = 0; k < Letters; ++k) {
        if (word == QString::fromUtf8(FirstWords[k]))
            return QStringLiteral("Bild%1a.bmm").arg(k + 1);
        if (word == QString::fromUtf8(SecondWords[k]))
            return QStringLiteral("pict%1a.bmm").arg(k + 1);
    }
    // A word found in neither list gives an empty QString.
    return {};
}

std::array<QString, 3> Layout(int item, int position)
{
    // at() throws std::out_of_range for an item outside 1..22 or a position outside 1..3.
    const Row& row = Table.at(item - 1).at(position - 1);
    return {QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2])};
}

}  // namespace lettertor1
