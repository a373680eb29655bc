#pragma once
// Zeilenturm1's rules without a window: the state its chooser, its two exercises and their
// worksheets share, the sound picture of each sound code, the block of ten words in a
// supervised run, and where a worksheet puts a word.
#include "wortlistformat.h"

#include <QPointer>
#include <QString>

namespace vb {
class Form;
}

namespace zeilenturm1 {

// State of the run, shared by the chooser and the exercise forms (only one of them is shown
// at a time).
struct State {
    int WortAnzahl = 0;          // words of the list, counted by the exercise form's load
    int AktuellesWort = 0;       // the word on screen, from 1
    int WeiterZaehler = 0;       // presses of the next-word button since the start-up
    frame::Word Laut;            // LautText1..4 and LautCode1..4 of the word on screen
    QPointer<vb::Form> BildwortOwner;   // owners the exercises had before their backgrounds
    QPointer<vb::Form> WortbildOwner;
};

State& Z();
void ResetState();

// The fixed-mode suffix: "A" runs Bildwort, "B" Wortbild; no allowed errors before it.
QChar FixedExercise(const QString& command);

// One more press of the next-word button: true when it ends a supervised block of ten words
// (the ninth press brings the tenth word; the exit button takes the next-word button's place).
bool CountNextWord(State& s, bool fixedMode);

// Stem of the sound picture of a code 0..11 ("blank", "a", ... "sch", "u"); "" for others.
QString SoundPictureStem(int code);

// The line that "Ende" of a supervised block appends to "Protokoll.txt".
inline const QString SupervisorEndLine = QStringLiteral("termination by supervisor");

// ---- worksheets: three words a page, positions in cm ----
constexpr int WordsPerPage = 3;
// Pictures 4 cm apart from 2.6 cm; a three-letter sound ("Sch") starts under its picture's
// left edge, a one-letter sound 1.1 cm further right.
float PictureX(int position);
float LetterX(int position, const QString& text);
struct PrintRow {
    float pictureY, letterY;
};
constexpr PrintRow CurrentRow{4.4f, 9.9f};
constexpr PrintRow AllRows[WordsPerPage] = {{2.2f, 6.5f}, {10.7f, 15.0f}, {19.2f, 23.5f}};
// Positions 3 and 4 print nothing for an empty "." sound.
bool PrintsLetter(int position, const QString& text);

}  // namespace zeilenturm1
