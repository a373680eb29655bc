#pragma once
// The twenty built-in words that the word-building programs share: each word's picture, its
// sounds in word order, which positions may be swapped, and three arrangements of its sound
// buttons. Also the sound picture of a part and the speaker button's handler.
#include <QString>
#include <QStringList>

#include <array>

namespace frame {

constexpr int TableWordCount = 20;
// A position of a word without a sound.
inline const QString EmptyPart = QStringLiteral(" ");

struct TableWord {
    QString text;                   // the word as written; the stem of its sound file
    QString picture;                // stem of the word picture, "bild1".."bild20"
    std::array<QString, 4> parts;   // Laut(1..4) in word order; EmptyPart for no sound
    // 0: no positions swap; 1: 1<->3 and 2<->4 (Mama, Papa); 2: 1<->3 only (Esel).
    int type = 0;
    // LautKnopf(1..4) of Mischung 1..3: the sound button (1..4) that shows position k.
    std::array<std::array<int, 4>, 3> shuffles;
};

// The words in menu order (WortNummer 1..20 is index + 1).
const std::array<TableWord, TableWordCount>& TableWords();
const TableWord& TableWordAt(int wortNummer);
// The files of the words' pictures in the chosen picture set.
QStringList TableWordPictures();

// A shuffle of the word buttons, 1..3, drawn as 1 + Int(3 * Rnd).
int DrawMischung();

// Stem of the sound picture of a part ("Sch" and "sch" give "sch", "ff" gives "f", the empty
// part "blank"); "" for a text that has none.
QString PartStem(const QString& part);

// Whether the button of position `shown` is right while position `expected` is asked for,
// by the word type: the very position, or its partner in a swappable pair.
bool PartFits(int type, int expected, int shown);

// The speaker button: plays "<AktWort>.wav" from the program folder in the background when
// the speech option is on (-1); silent for other values and for a missing file.
void Sprache_Click();

}  // namespace frame
