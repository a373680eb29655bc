// Zeilenturm3's rules over the whole word table: what each task shows, which button fits
// where, with and without capitals, and how the built word's places line up on the strip.
#include "tasks.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zeilenturm3;

// Every word in every shuffle, with and without capitals: the buttons are a permutation with
// empty positions on buttons 3 and 4 only (they are disabled there), the word is its parts
// without trailing blanks, in the table's case also with capitals.
TEST(zeilenturm3_logic, EveryTaskShowsItsPartsOnFourButtonsAndKeepsTheWordsCase)
{
    for (bool nurGross : {false, true})
        for (int w = 1; w <= frame::TableWordCount; ++w)
            for (int m = 1; m <= 3; ++m) {
                const Task t = MakeTask(w, m, nurGross);
                const frame::TableWord& word = frame::TableWordAt(w);
                SCOPED_TRACE(word.text.toStdString() + " " + std::to_string(m) + (nurGross ? " gross" : ""));
                std::array<int, 4> knopf{t.LautKnopf[1], t.LautKnopf[2], t.LautKnopf[3], t.LautKnopf[4]};
                std::sort(knopf.begin(), knopf.end());
                EXPECT_EQ(knopf, (std::array<int, 4>{1, 2, 3, 4}));
                QString joined;
                for (int k = 1; k <= 4; ++k) {
                    joined += t.Laut[k];
                    if (t.Laut[k] == frame::EmptyPart)
                        EXPECT_GE(t.LautKnopf[k], 3);
                    EXPECT_EQ(t.Laut[k], nurGross ? word.parts[k - 1].toUpper() : word.parts[k - 1]);
                }
                while (joined.endsWith(' '))
                    joined.chop(1);
                EXPECT_EQ(t.aktWort, word.text);
                EXPECT_EQ(joined, nurGross ? word.text.toUpper() : word.text);
            }
}

TEST(zeilenturm3_logic, EselWithCapitalsHasOneArrangementAndSwapsItsE)
{
    for (int m = 1; m <= 3; ++m) {
        const Task gross = MakeTask(17, m, true);
        EXPECT_EQ(gross.worttyp, 2);
        EXPECT_EQ(gross.LautKnopf, (std::array<int, 5>{0, 4, 2, 1, 3}));
        EXPECT_EQ(MakeTask(17, m, false).worttyp, 0) << "E and e are different letters";
    }
    EXPECT_EQ(MakeTask(11, 1, false).worttyp, 1);
    EXPECT_EQ(MakeTask(4, 1, true).worttyp, 0);
}

// The type rules say the same as "the button shows the very letter asked for": two buttons
// that look alike are both right, any other is wrong. Checked over every task.
TEST(zeilenturm3_logic, AButtonFitsExactlyWhereItsLetterIsAskedFor)
{
    for (bool nurGross : {false, true})
        for (int w = 1; w <= frame::TableWordCount; ++w)
            for (int m = 1; m <= 3; ++m) {
                const Task t = MakeTask(w, m, nurGross);
                for (int p = 1; p <= 4; ++p)
                    for (int q = 1; q <= 4; ++q) {
                        if (t.Laut[p] == frame::EmptyPart || t.Laut[q] == frame::EmptyPart)
                            continue;
                        EXPECT_EQ(Fits(t.worttyp, nurGross, p, q), t.Laut[p] == t.Laut[q])
                            << t.aktWort.toStdString() << (nurGross ? " gross" : "") << " p" << p << " q" << q;
                    }
            }
}

// Widths of a made-up font: each letter 10 more than the one before in "Schaledt".
int width(const QString& caption)
{
    const int at = QStringLiteral("Schaledt").indexOf(caption);
    return caption.isEmpty() ? 0 : 10 * (at + 1);
}

struct LayoutCase {
    const char* name;
    const char* word;
    const char* captions;   // place by place, "." for empty
    const char* glyphs;     // place by place, "." for none
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class zeilenturm3_layout : public testing::TestWithParam<LayoutCase> {};

// Each place starts where the one before ends; a glyph's place is as wide as its width
// holder and the glyph starts at its left edge.
TEST_P(zeilenturm3_layout, PlacesStandEdgeToEdge)
{
    const LayoutCase& c = GetParam();
    const auto places = LayOutWord(QString::fromUtf8(c.word), 100, width);
    int left = 100;
    for (int k = 1; k <= Places; ++k) {
        SCOPED_TRACE(k);
        const QChar caption = QLatin1Char(c.captions[k - 1]);
        const QChar glyph = QLatin1Char(c.glyphs[k - 1]);
        EXPECT_EQ(places[k].caption, caption == u'.' ? QString() : QString(caption));
        EXPECT_EQ(places[k].glyph, glyph == u'.' ? QChar() : glyph);
        EXPECT_EQ(places[k].left, left);
        left += width(places[k].caption);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, zeilenturm3_layout,
    testing::Values(LayoutCase{"Schale", "Schale", "Schdte.", "...al.."},
                    LayoutCase{"GlyphAfterACapital", "Al", "At.....", ".l....."},
                    LayoutCase{"CapitalsHaveNoGlyph", "SCHALE", "SCHALE.", "......."},
                    LayoutCase{"Nothing", "", ".......", "......."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
