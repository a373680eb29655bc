/*
 * Holds Federkiel's key and word tables and the rules that turn them into captions, picture file
 * names, typed codes and letter parts. Stored forms write "Sch" as ":" and "sch" as ".", so each
 * character is one letter part. Split expands those characters into parts, and Spelled joins the
 * parts into the readable word.
 */
#include "tasks.h"

namespace federkiel {

namespace {

constexpr Key KeyTable[Keys] = {
    {"A  a", "A", "a"},   {"E  e", "E", "e"}, {"F  f", "F", "f"},         {"I  i", "I", "i"},
    {"L  l", "L", "l"},   {"M  m", "M", "m"}, {"O  o", "O", "o"},         {"P  p", "P", "p"},
    {"S  s", "S", "s"},   {"Sch sch", "Sch", "sch"}, {"U  u", "U", "u"},
};

struct Word {
    const char* stored;
    const char* picture;
};

constexpr Word WordTable[Words] = {
    {":af", "Bild1"},     {"Mama", "Bild11"},      {"Papa", "Bild12"},      {"Sofa", "Bild13"},
    {"Mofa", "Bild14"},   {":ale", "Bild15"},      {":al", "Bild16"},       {"Esel", "Bild17"},
    {":i", "Bild18"},     {"Oma", "Bild2"},        {"Opa", "Bild3"},        {"Maus", "Bild4"},
    {"Lupe", "Bild5"},    {":ule", "Bild6"},       {"Fi.", "Bild7"},        {"Film", "Bild10"},
    {"Lampe", "Kielbild1"}, {"Palme", "Kielbild2"}, {"Ampel", "Kielbild3"},
};

// The keys whose picture shows the letter pair beside the mouth.
bool pairPicture(int index) { return index == 0 || index == 4; }

}  // namespace

const Key& KeyOf(int index) { return KeyTable[index]; }

QString KeyCaption(int index, bool nurGross)
{
    if (nurGross)
        return QString::fromUtf8(KeyTable[index].upper).toUpper();
    if (pairPicture(index))
        return {};
    return QString::fromUtf8(KeyTable[index].design);
}

QString KeyPicture(int index, bool nurGross, bool lowColour)
{
    // Example: for key 4 (L) in low colour, capitals only gives 201 + 4 = 205; otherwise it gets
    // the pair picture 401 + 1 = 402.
    int id = (lowColour ? 201 : 101) + index;
    if (!nurGross && pairPicture(index))
        id = (lowColour ? 401 : 301) + (index == 0 ? 0 : 1);
    return QStringLiteral("Federkiel_%1.png").arg(id);
}

QString EraserPicture(bool lowColour)
{
    return QStringLiteral("Federkiel_%1.png").arg(lowColour ? 220 : 120);
}

QString KeyCode(int index, int number)
{
    // Number 1 takes the upper form, which matches the capital (or "Sch") that Split makes of a
    // stored form's first character.
    return QString::fromUtf8(number == 1 ? KeyTable[index].upper : KeyTable[index].lower);
}

// The word number is 1-based: word 1 reads table entry 0.
QString StoredForm(int word) { return QString::fromUtf8(WordTable[word - 1].stored); }
QString PictureStem(int word) { return QString::fromUtf8(WordTable[word - 1].picture); }

std::array<QString, Slots> Split(const QString& stored)
{
    std::array<QString, Slots> parts;
    // Example: "Fi." gives F, i, sch and three empty parts; any characters past Slots are dropped.
    for (int i = 0; i < Slots && i < stored.size(); ++i) {
        const QChar c = stored[i];
        parts[i] = c == u':' ? QStringLiteral("Sch") : c == u'.' ? QStringLiteral("sch") : QString(c);
    }
    return parts;
}

QString Spelled(const std::array<QString, Slots>& parts)
{
    QString word;
    for (const QString& s : parts)
        word += s;
    return word;
}

QString Spelled(int word) { return Spelled(Split(StoredForm(word))); }

}  // namespace federkiel
