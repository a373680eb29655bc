#pragma once
// Federkiel's tables and rules: the eleven letter keys, the 19 words in their stored form, a
// word split into letter parts, and what a key types at a given letter.
#include <QString>

#include <array>

namespace federkiel {

constexpr int Keys = 11;        // letter keys 0..10
constexpr int Words = 19;
constexpr int Slots = 6;        // letter parts of the longest word, and one to spare
constexpr int KeySchIndex = 9;

struct Key {
    const char* design;  // caption when the picture does not carry the letters
    const char* upper;   // typed as the first letter
    const char* lower;   // typed as any later letter
};

// Key 0..10: A, E, F, I, L, M, O, P, S, Sch, U.
const Key& KeyOf(int index);
// The caption of a key: the capital alone with capitals only ("SCH" for Sch); otherwise the
// design caption, empty for A and L, whose picture shows the letter pair.
QString KeyCaption(int index, bool nurGross);
// The picture of a key on the stage: the mouth (101..111 high, 201..211 low), for A and L
// without capitals only the mouth above the letter pair (301/302, 401/402).
QString KeyPicture(int index, bool nurGross, bool lowColour);
QString EraserPicture(bool lowColour);
// What a key types at letter `number` (1-based).
QString KeyCode(int index, int number);

// Word 1..19 in menu order.
QString StoredForm(int word);   // "Sch" as ":", "sch" as "."
QString PictureStem(int word);  // the picture set's extension follows
// The letter parts of a stored form, "" past its end.
std::array<QString, Slots> Split(const QString& stored);
QString Spelled(const std::array<QString, Slots>& parts);
QString Spelled(int word);

}  // namespace federkiel
