/*
 * Maps the letter numbers 1..11 to their written form, their sound-picture stem and the captions
 * of the four answer buttons. SoundStem looks the number up in Stems. Letter builds on SoundStem
 * and upper-cases the first character for capitals, so "sch" becomes "Sch". Captions reads row
 * `position` of the mode's table: ordinary letters have a four-character string with one character
 * per button, while Sch needs whole strings and has its own four-by-four tables. A number outside
 * 1..11 or a position outside 1..4 gives empty results.
 */
#include "letters.h"

namespace zeichenkunde {

namespace {

// Index of "sch" in Stems. Its rows in GrossRows and KleinRows are empty and never read, because
// Captions takes GrossSch or KleinSch for this number.
constexpr int Sch = 10;

// Four letters a row, one row per right position; Sch and sch have their own rows.
constexpr const char* GrossRows[Letters + 1][Buttons] = {
    {},
    {"AREW", "UADC", "LMAO", "FHLA"},
    {"ELDH", "AEFJ", "POEH", "MJZE"},
    {"FBHI", "UFKT", "LJFU", "MKOF"},
    {"ICGH", "BIJH", "VGIL", "ODFI"},
    {"LOFE", "JLSA", "EOLS", "MAFL"},
    {"MLOS", "IMSE", "LJMD", "LODM"},
    {"OPAL", "WOSF", "EROS", "FARO"},
    {"PULI", "EPAS", "OIPF", "JGOP"},
    {"SALE", "DSER", "TGSZ", "KIMS"},
    {},
    {"UEFA", "AUZT", "CDUJ", "VGSU"},
};

// Same layout as GrossRows in lower case. Row 0 and the Sch row are empty, so a letter number
// indexes its row directly.
constexpr const char* KleinRows[Letters + 1][Buttons] = {
    {},
    {"agle", "iafl", "reas", "dhja"},
    {"efjk", "dekl", "jkev", "shle"},
    {"fugk", "lfrh", "nsfe", "jvkf"},
    {"ials", "jied", "lais", "dkji"},
    {"lofe", "klas", "edls", "ekbl"},
    {"mlsr", "lmdj", "idma", "jdkm"},
    {"opal", "eows", "reos", "faro"},
    {"plsa", "dpkl", "ehpf", "ejkp"},
    {"sale", "fsej", "fksl", "dmns"},
    {},
    {"uefa", "ludh", "mvus", "jdcu"},
};

// Row is the right position minus one and column is the button, so Sch sits on the diagonal. For
// example, position 3 gives B, R, Sch, U.
constexpr const char* GrossSch[Buttons][Buttons] = {
    {"Sch", "A", "G", "W"}, {"D", "Sch", "L", "X"}, {"B", "R", "Sch", "U"}, {"J", "C", "E", "Sch"}};
constexpr const char* KleinSch[Buttons][Buttons] = {
    {"sch", "g", "v", "e"}, {"g", "sch", "j", "z"}, {"r", "b", "sch", "e"}, {"e", "t", "z", "sch"}};

// The empty entry at index 0 keeps the numbers 1..11 as direct indexes.
constexpr const char* Stems[Letters + 1] = {"", "a", "e", "f", "i", "l", "m", "o", "p", "s", "sch", "u"};

// Guards every table lookup below, so 0 or 12 never reads past the arrays.
bool valid(int number) { return number >= 1 && number <= Letters; }

}  // namespace

QString SoundStem(int number) { return valid(number) ? QString::fromLatin1(Stems[number]) : QString(); }

QString Letter(int number, Mode mode)
{
    const QString stem = SoundStem(number);
    // For capitals, the stem "o" of number 7 becomes "O". An empty stem from an invalid number is
    // returned unchanged.
    return mode == Mode::Klein || stem.isEmpty() ? stem : stem.left(1).toUpper() + stem.mid(1);
}

std::array<QString, Buttons> Captions(int number, Mode mode, int position)
{
    std::array<QString, Buttons> captions;
    // Returns four null strings, which the logic test joins to "|||".
    if (!valid(number) || position < 1 || position > Buttons)
        return captions;
    for (int b = 0; b < Buttons; ++b) {
        // Example: number 7 in capitals at position 4 reads "FARO" and puts F, A, R, O on buttons
        // 1 to 4.
        if (number == Sch)
            captions[b] = QString::fromLatin1((mode == Mode::Gross ? GrossSch : KleinSch)[position - 1][b]);
        else
            captions[b] = QChar::fromLatin1((mode == Mode::Gross ? GrossRows : KleinRows)[number][position - 1][b]);
    }
    return captions;
}

}  // namespace zeichenkunde
