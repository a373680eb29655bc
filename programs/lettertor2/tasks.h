#pragma once
// Lettertor2's words: 19 pictured words, each with its initial card and three candidate second
// letters, the first of them the right one; and how the three rows of cards are laid out for
// the row that holds the right one.
#include <QString>

#include <array>

namespace lettertor2 {

constexpr int Words = 19;
constexpr int Rows = 3;

// Word 1..19 as the teacher's menu names it.
QString Word(int word);
// The word's picture file: "Image<n>a.bmm", one set for both picture sets.
QString WordPicture(int word);
// Stem of the initial card ("Aa" .. "SCHa"); the picture set's extension follows.
QString InitialStem(int word);
// The three candidate second letters, the right one first; "X" stands for "Sch".
QString Code(int word);
// Stem of the card of a code letter: "Ma" for "M", "Scha" for "x" or "X".
QString CardStem(QChar codeLetter);
// What the protocol names the task: the initial card's letters and the right second letter,
// in capitals ("AM", "SCHE").
QString TaskText(int word);

// The code letter 1..3 the second card of `row` shows when `rightRow` holds the right one.
int CodeLetterOf(int row, int rightRow);

}  // namespace lettertor2
