/*
 * Turns a word-table entry into a task: its four parts, the button for each position and its word
 * type. Decides which button is right at the asked position. Places the built word's letters edge
 * to edge from a left edge.
 */
#include "tasks.h"

#include "wordtable.h"

namespace zeilenturm3 {

namespace {

// ESEL with capitals has one arrangement: "E", "S", "L", "E" from left to right.
constexpr std::array<int, 4> EselGross{4, 2, 1, 3};

}  // namespace

Task MakeTask(int wortNummer, int mischung, bool nurGross)
{
    const frame::TableWord& w = frame::TableWordAt(wortNummer);
    Task t;
    // The table's type 2 (Esel) holds only when its two E look alike.
    t.worttyp = w.type == 2 && !nurGross ? 0 : w.type;
    // With capitals, ESEL always takes EselGross, whatever mischung is; otherwise mischung 1..3
    // picks shuffles[mischung - 1].
    const std::array<int, 4>& knopf = w.type == 2 && nurGross ? EselGross : w.shuffles[mischung - 1];
    for (int k = 1; k <= 4; ++k) {
        // The empty part " " stays " " after toUpper.
        t.Laut[k] = nurGross ? w.parts[k - 1].toUpper() : w.parts[k - 1];
        t.LautKnopf[k] = knopf[k - 1];
    }
    // aktWort keeps the table's spelling even with capitals only, so the protocol and the sound
    // keep "Schaf".
    t.aktWort = w.text;
    return t;
}

bool Fits(int worttyp, bool nurGross, int expected, int shown)
{
    // Any two even positions swap. For Mama, asked 4 with the button of 2 is right. With capitals,
    // type 1 goes to frame::PartFits instead.
    if (worttyp == 1 && !nurGross)
        return expected == shown || (expected % 2 == 0 && shown % 2 == 0);
    return frame::PartFits(worttyp, expected, shown);
}

std::array<LetterPlace, Places + 1> LayOutWord(const QString& word, int left,
                                                const std::function<int(const QString&)>& width)
{
    std::array<LetterPlace, Places + 1> places;
    for (int k = 1; k <= Places; ++k) {
        LetterPlace& place = places[k];
        // One character per place, so "Sch" takes three places. A place past the word's end gets
        // an empty caption.
        const QString letter = word.mid(k - 1, 1);
        if (letter == QLatin1String("a") || letter == QLatin1String("l")) {
            place.glyph = letter[0];
            place.caption = letter == QLatin1String("a") ? QStringLiteral("d") : QStringLiteral("t");
        } else {
            place.caption = letter;
        }
        place.left = left;
        // The next place starts where this caption's measured width ends.
        left += width(place.caption);
    }
    return places;
}

}  // namespace zeilenturm3
