/*
 * Builds each task of a word from a fixed table. Row n holds the four sound-picture stems that
 * spell word n, and for each of three arrangements the word-picture numbers on the three answer
 * buttons. Word text and picture stems come from the shared reading-word table. Every lookup takes
 * 1-based word and arrangement numbers and indexes through at().
 */
#include "tasks.h"

#include "wordtable.h"

#include <algorithm>

namespace klangkarten {

namespace {

// Row n is word n of the reading words, which hold its text and picture.
struct Row {
    std::array<const char*, Sounds> sounds;
    // Entry a-1 is arrangement a, and the word's own number stands at index a-1: row 1's {4, 1, 7}
    // puts word 1 on the second button.
    std::array<std::array<int, 3>, Arrangements> buttons;   // word picture numbers
};

constexpr std::array<Row, Words> Table = {{
    {{"Sch", "a", "f", "blank"}, {{{1, 5, 9}, {4, 1, 7}, {10, 8, 1}}}},
    {{"O", "M", "A", "blank"}, {{{2, 4, 5}, {9, 2, 6}, {3, 1, 2}}}},
    {{"O", "P", "A", "blank"}, {{{3, 7, 9}, {4, 3, 2}, {8, 10, 3}}}},
    {{"M", "A", "U", "S"}, {{{4, 5, 6}, {3, 4, 1}, {9, 8, 4}}}},
    {{"L", "U", "P", "E"}, {{{5, 1, 2}, {6, 5, 4}, {8, 10, 5}}}},
    {{"Sch", "U", "L", "E"}, {{{6, 4, 3}, {8, 6, 9}, {4, 7, 6}}}},
    {{"F", "I", "SCH", "blank"}, {{{7, 5, 9}, {5, 7, 2}, {3, 6, 7}}}},
    {{"A", "F", "E", "blank"}, {{{8, 3, 6}, {1, 8, 5}, {3, 6, 8}}}},
    {{"SCH", "I", "F", "blank"}, {{{9, 3, 6}, {6, 9, 5}, {10, 1, 9}}}},
    {{"F", "I", "L", "M"}, {{{10, 3, 6}, {3, 10, 1}, {8, 4, 10}}}},
    {{"M", "A", "M", "A"}, {{{11, 1, 2}, {3, 11, 4}, {5, 6, 11}}}},
    {{"p", "a", "p", "a"}, {{{12, 7, 8}, {9, 12, 10}, {11, 13, 12}}}},
    {{"s", "o", "f", "a"}, {{{13, 12, 14}, {15, 13, 16}, {17, 18, 13}}}},
    {{"m", "o", "f", "a"}, {{{14, 19, 20}, {1, 14, 20}, {2, 19, 14}}}},
    {{"sch", "a", "l", "e"}, {{{15, 3, 18}, {4, 15, 17}, {5, 16, 15}}}},
    {{"Sch", "a", "l", "blank"}, {{{16, 6, 15}, {7, 16, 14}, {8, 13, 16}}}},
    {{"e", "s", "e", "l"}, {{{17, 9, 12}, {10, 17, 11}, {6, 9, 17}}}},
    {{"Sch", "i", "blank", "blank"}, {{{18, 17, 14}, {4, 18, 7}, {5, 12, 18}}}},
    {{"A", "l", "i", "blank"}, {{{19, 6, 3}, {9, 19, 1}, {8, 4, 19}}}},
    {{"u", "l", "i", "blank"}, {{{20, 6, 9}, {3, 20, 12}, {5, 6, 20}}}},
}};

// Word 1..20 becomes index 0..19; at() throws std::out_of_range for any other number.
const Row& row(int word) { return Table.at(static_cast<size_t>(word - 1)); }

}  // namespace

QString WordText(int word) { return frame::TableWordAt(word).text; }

std::array<QString, Sounds> SoundStems(int word)
{
    std::array<QString, Sounds> stems;
    for (int k = 0; k < Sounds; ++k)
        stems[k] = QString::fromLatin1(row(word).sounds[k]);
    return stems;
}

QString WordPictureStem(int word) { return frame::TableWordAt(word).picture; }

std::array<QString, 3> ButtonStems(int word, int arrangement)
{
    // Example: word 4, arrangement 3 picks {9, 8, 4}, so the third button shows word 4's picture.
    const auto& numbers = row(word).buttons.at(static_cast<size_t>(arrangement - 1));
    return {WordPictureStem(numbers[0]), WordPictureStem(numbers[1]), WordPictureStem(numbers[2])};
}

// Example: 0.34 gives 1.02f, truncated to 1, so arrangement 2; 0.67 gives 2.01f and arrangement 3.
int ArrangementOf(double rnd)
{
    // Int(Rnd * 3) + 1 in single precision; a value just below 1 must not make a fourth.
    return std::clamp(static_cast<int>(static_cast<float>(rnd) * 3.0f) + 1, 1, Arrangements);
}

}  // namespace klangkarten
