/*
 * Holds the fixed table of twenty picture words, each with its sound parts, a type and three
 * shuffles. Alongside it are the rules used with the table. One picks one of the three shuffles at
 * random, and one maps a part to its sound stem. Another decides, by word type, whether a shown
 * part may stand for the expected one. The last plays the current word's sound.
 */
#include "wordtable.h"

#include "app.h"
#include "mathform.h"
#include "readingglobal.h"
#include "sound.h"

#include <QHash>

#include <algorithm>

namespace frame {

namespace {

using Shuffles = std::array<std::array<int, 4>, 3>;
// The arrangements the words share, by the shape of the word.
constexpr Shuffles ThreeSounds{{{3, 1, 2, 4}, {2, 3, 1, 4}, {3, 2, 1, 4}}};
constexpr Shuffles FourSounds{{{3, 1, 2, 4}, {4, 2, 3, 1}, {2, 1, 4, 3}}};
constexpr Shuffles FourSoundsB{{{3, 2, 4, 1}, {4, 3, 1, 2}, {2, 4, 3, 1}}};
constexpr Shuffles Schal{{{3, 2, 1, 4}, {3, 1, 2, 4}, {2, 3, 1, 4}}};
// Schi has only two parts, yet every row still lists four positions, and 3 and 4 stay in place in
// each row.
constexpr Shuffles Schi{{{2, 1, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}}};

TableWord word(int n, const char* text, std::array<const char*, 4> parts, int type,
               const Shuffles& shuffles)
{
    TableWord w;
    w.text = QString::fromUtf8(text);
    w.picture = QStringLiteral("bild%1").arg(n);
    // A null part becomes EmptyPart, so words of two or three sounds still fill all four parts.
    for (int k = 0; k < 4; ++k)
        w.parts[k] = parts[k] ? QString::fromUtf8(parts[k]) : EmptyPart;
    w.type = type;
    w.shuffles = shuffles;
    return w;
}

}  // namespace

const std::array<TableWord, TableWordCount>& TableWords()
{
    static const std::array<TableWord, TableWordCount> words = {
        word(1, "Schaf", {"Sch", "a", "f", nullptr}, 0, ThreeSounds),
        word(2, "Oma", {"O", "m", "a", nullptr}, 0, ThreeSounds),
        word(3, "Opa", {"O", "p", "a", nullptr}, 0, ThreeSounds),
        word(4, "Maus", {"M", "a", "u", "s"}, 0, FourSounds),
        word(5, "Lupe", {"L", "u", "p", "e"}, 0, FourSounds),
        word(6, "Schule", {"Sch", "u", "l", "e"}, 0, FourSounds),
        word(7, "Fisch", {"F", "i", "sch", nullptr}, 0, ThreeSounds),
        word(8, "Affe", {"A", "ff", "e", nullptr}, 0, ThreeSounds),
        word(9, "Schiff", {"Sch", "i", "ff", nullptr}, 0, ThreeSounds),
        word(10, "Film", {"F", "i", "l", "m"}, 0, FourSounds),
        word(11, "Mama", {"M", "a", "m", "a"}, 1, FourSoundsB),
        word(12, "Papa", {"P", "a", "p", "a"}, 1, FourSoundsB),
        word(13, "Sofa", {"S", "o", "f", "a"}, 0, FourSoundsB),
        word(14, "Mofa", {"M", "o", "f", "a"}, 0, FourSoundsB),
        word(15, "Schale", {"Sch", "a", "l", "e"}, 0, FourSoundsB),
        word(16, "Schal", {"Sch", "a", "l", nullptr}, 0, Schal),
        word(17, "Esel", {"E", "s", "e", "l"}, 2, FourSoundsB),
        word(18, "Schi", {"Sch", "i", nullptr, nullptr}, 0, Schi),
        word(19, "Ali", {"A", "l", "i", nullptr}, 0, ThreeSounds),
        word(20, "Uli", {"U", "l", "i", nullptr}, 0, ThreeSounds),
    };
    return words;
}

const TableWord& TableWordAt(int wortNummer)
{
    // wortNummer counts from 1, so at() throws std::out_of_range for anything outside 1..20, for
    // example 0 or 21.
    return TableWords().at(static_cast<size_t>(wortNummer - 1));
}

QStringList TableWordPictures()
{
    QStringList names;
    for (const TableWord& w : TableWords())
        names << PictureFile(w.picture);
    return names;
}

int DrawMischung()
{
    // In single precision as the old Rnd; a value just below 1 must not make a fourth.
    return std::min(static_cast<int>(static_cast<float>(vb::Rnd()) * 3.0f) + 1, 3);
}

QString PartStem(const QString& part)
{
    static const QHash<QString, QString> stems = {
        {"A", "a"}, {"a", "a"}, {"E", "e"}, {"e", "e"}, {"F", "f"}, {"f", "f"},
        {"ff", "f"}, {"I", "i"}, {"i", "i"}, {"l", "l"}, {"L", "l"}, {"M", "m"},
        {"m", "m"}, {"o", "o"}, {"O", "o"}, {"P", "p"}, {"p", "p"}, {"S", "s"},
        {"s", "s"}, {"sch", "sch"}, {"Sch", "sch"}, {"U", "u"}, {"u", "u"},
        {" ", "blank"},
    };
    // A part not in the table, such as "au", yields an empty QString.
    return stems.value(part);
}

bool PartFits(int type, int expected, int shown)
{
    if (expected == shown)
        return true;
    const auto pair = [&](int a, int b) {
        return (expected == a && shown == b) || (expected == b && shown == a);
    };
    // Type 0 accepts only an exact match. Type 1 also lets positions 1 and 3, or 2 and 4, stand
    // for each other, and type 2 allows only 1 and 3. For Mama (type 1), expected 1 with shown 3
    // fits, but expected 1 with shown 2 does not.
    if (type == 1)
        return pair(1, 3) || pair(2, 4);
    if (type == 2)
        return pair(1, 3);
    return false;
}

void Sprache_Click()
{
    // The sound plays only when OptSprache is -1; the file is the current word with ".wav"
    // appended.
    if (RG().OptSprache == -1)
        vb::PlayWav(RG().AktWort + QStringLiteral(".wav"), false);
}

}  // namespace frame
