#pragma once
// Zeilenturm3's rules over the twenty words of the word table: the parts a task shows on its
// letter buttons (in capitals with capitals only), which button is right at which position,
// and the places of the built word's letters on the grey strip.
#include <QString>

#include <array>
#include <functional>

namespace zeilenturm3 {

constexpr int Places = 7;   // letter places of the built word: six letters and one to spare

struct Task {
    int worttyp = 0;                 // 0 none swap; 1 Mama, Papa; 2 ESEL (capitals only)
    std::array<QString, 5> Laut;     // parts of positions 1..4, " " for none
    std::array<int, 5> LautKnopf{};  // the letter button 1..4 of position 1..4
    QString aktWort;                 // the word as the table writes it, also with capitals
};

// Word 1..20 in shuffle 1..3.
Task MakeTask(int wortNummer, int mischung, bool nurGross);

// Whether the button showing position `shown` is right while position `expected` is asked for.
// Without capitals "M" and "m" (and "E" and "e") are different letters; only the two "a" of
// Mama and Papa swap.
bool Fits(int worttyp, bool nurGross, int expected, int shown);

// One letter place of the built word: the label's caption (for a glyph the letter whose width
// the glyph takes: "d" for a, "t" for l), the glyph shown there if any, and its left edge.
struct LetterPlace {
    QString caption;
    QChar glyph;   // 'a', 'l' or null
    int left = 0;
};

// Places 1..7 of `word` edge to edge from `left`, each as wide as `width` measures its caption;
// places past the word's end are empty captions.
std::array<LetterPlace, Places + 1> LayOutWord(const QString& word, int left,
                                                const std::function<int(const QString&)>& width);

}  // namespace zeilenturm3
