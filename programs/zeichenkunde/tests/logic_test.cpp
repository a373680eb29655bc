// The letter table: every row puts its letter at the right position and nowhere else, with
// four different letters on the buttons.
#include "letters.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using namespace zeichenkunde;

// Checks every row: 2 modes × 11 letters × 4 positions, 88 in all.
TEST(zeichenkunde_letters, EveryRowHasItsLetterOnlyAtTheRightPositionAmongFourDifferent)
{
    for (Mode mode : {Mode::Gross, Mode::Klein}) {
        for (int n = 1; n <= Letters; ++n) {
            for (int pos = 1; pos <= Buttons; ++pos) {
                SCOPED_TRACE(testing::Message() << Letter(n, mode).toStdString() << " at " << pos);
                const auto captions = Captions(n, mode, pos);
                // A set of exactly four entries means no caption repeats within the row.
                EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), Buttons);
                for (int b = 1; b <= Buttons; ++b)
                    EXPECT_EQ(captions[b - 1] == Letter(n, mode), b == pos) << "button " << b;
            }
        }
    }
}

TEST(zeichenkunde_letters, LettersStemsAndSampleRows)
{
    QStringList gross, klein, stems;
    for (int n = 1; n <= Letters; ++n) {
        gross << Letter(n, Mode::Gross);
        klein << Letter(n, Mode::Klein);
        stems << SoundStem(n);
    }
    EXPECT_EQ(gross.join(','), "A,E,F,I,L,M,O,P,S,Sch,U");
    EXPECT_EQ(klein.join(','), "a,e,f,i,l,m,o,p,s,sch,u");
    // The stems equal the lower-case letters, so one sound picture serves both modes.
    EXPECT_EQ(stems, klein) << "one sound picture a letter, in both modes";

    const auto join = [](const std::array<QString, Buttons>& c) { return QStringList(c.begin(), c.end()).join('|'); };
    EXPECT_EQ(join(Captions(1, Mode::Klein, 1)), "a|g|l|e");
    // Lower-case e at position 4 has "shle", with l as a distractor.
    EXPECT_EQ(join(Captions(2, Mode::Klein, 4)), "s|h|l|e");
    EXPECT_EQ(join(Captions(7, Mode::Gross, 4)), "F|A|R|O");
    EXPECT_EQ(join(Captions(10, Mode::Gross, 3)), "B|R|Sch|U");
    EXPECT_EQ(join(Captions(10, Mode::Klein, 2)), "g|sch|j|z");
    // Letter 11 (u) at position 2 reads the row "ludh" one character per button.
    EXPECT_EQ(join(Captions(11, Mode::Klein, 2)), "l|u|d|h");
    // Out of range: nothing, never a crash.
    EXPECT_EQ(join(Captions(12, Mode::Gross, 1)), "|||");
    EXPECT_EQ(join(Captions(1, Mode::Gross, 0)), "|||");
    EXPECT_TRUE(Letter(0, Mode::Gross).isEmpty());
}

}  // namespace
