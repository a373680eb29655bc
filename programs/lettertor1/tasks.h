#pragma once
// Lettertor1's items: 11 initial letters with two words each, and for every item and every
// position of the right word the two other words beside it.
#include <QString>

#include <array>

namespace lettertor1 {

constexpr int Letters = 11;
constexpr int Items = 2 * Letters;

// Letter 1..11 in the order of the menu: "A", "E", ..., "Sch", "U".
QString Letter(int letter);
// Letter of an item 1..22: items k and 11 + k share letter k.
int LetterOf(int item);
// Stem of the item's letter card ("Aa" .. "Scha"); the picture set's extension follows.
QString CardStem(int item);
// The word an item asks for.
QString RightWord(int item);
// The picture file of a word of the table: "Bild<n>a.bmm" for the first word of letter n,
// "pict<n>a.bmm" for the second; "" for any other word.
QString WordPicture(const QString& word);
// The words on the three picture buttons, top to bottom, for an item and the position 1..3
// of its right word.
std::array<QString, 3> Layout(int item, int position);

}  // namespace lettertor1
