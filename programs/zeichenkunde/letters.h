#pragma once
// Zeichenkunde's letter table: the eleven letters of the reading family in their fixed
// order, the sound picture of each and, for every mode and every right position, the four
// letters on the buttons.
#include <QString>

#include <array>

namespace zeichenkunde {

constexpr int Letters = 11;
constexpr int Buttons = 4;

enum class Mode { Gross, Klein };

// The letter 1..11 as the mode writes it: "A" .. "Sch" .. "U" or "a" .. "sch" .. "u".
QString Letter(int number, Mode mode);

// The stem of the letter's sound picture, the same in both modes ("a", "e", ... "sch", "u").
QString SoundStem(int number);

// The captions of buttons 1..4 when the letter's right button is `position` (1..4): the right
// letter there and nowhere else, four different letters.
std::array<QString, Buttons> Captions(int number, Mode mode, int position);

}  // namespace zeichenkunde
