#pragma once
// Klangkarten's 20 words: each with the sound pictures that spell it, and for each of the
// three arrangements the word pictures on the three answer buttons, the word's own one on the
// button the arrangement names.
#include <QString>

#include <array>

namespace klangkarten {

constexpr int Words = 20;
constexpr int Sounds = 4;        // sound-picture boxes; a shorter word is padded with "blank"
constexpr int Arrangements = 3;

// The word 1..20 as the menu, the protocol and the worksheets name it.
QString WordText(int word);
// Stems of the word's sound pictures, first sound first, spelled as the table has them
// ("Sch", "SCH", "sch" name one file).
std::array<QString, Sounds> SoundStems(int word);
// Stems "bild<n>" on the buttons Bild5, Bild6 and Bild7 for the arrangement 1..3; the word's
// own picture stands on the button numbered by the arrangement.
std::array<QString, 3> ButtonStems(int word, int arrangement);
// "bild<n>": the picture of word n; text and picture are those of the reading words.
QString WordPictureStem(int word);
// The arrangement 1..3 from a random value in [0, 1).
int ArrangementOf(double rnd);

}  // namespace klangkarten
