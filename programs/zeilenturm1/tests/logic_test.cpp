// Zeilenturm1's rules without a window: the supervised block's letter and length, the sound
// picture of each code and where a worksheet puts a word's letters.
#include "tasks.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace zeilenturm1;

// The letter is taken only from an uppercase last character after something else: a trailing
// lowercase letter, a closing quote, a lone "Q" or an empty command give a null QChar.
TEST(Zeilenturm1Rules, TheLastLetterChoosesTheSupervisedExercise)
{
    const std::pair<const char*, QChar> cases[] = {
        {"QA", u'A'}, {"Q /n=\"Anna\" 2B", u'B'}, {"A", u'A'}, {"Qa", QChar()},
        {"Q", QChar()}, {"", QChar()}, {"QAb", QChar()}, {"Q /n=\"BA\"", QChar()},
    };
    for (const auto& [command, letter] : cases)
        EXPECT_EQ(FixedExercise(QString::fromUtf8(command)), letter) << command;
}

// The load already shows one word, so the ninth press brings the tenth. Presses 10 to 12 return
// false again, and free mode never ends a block but still counts every press.
TEST(Zeilenturm1Rules, TheNinthPressEndsASupervisedBlockOnce)
{
    State s;
    for (int press = 1; press <= 12; ++press)
        EXPECT_EQ(CountNextWord(s, true), press == 9) << press;
    State free;
    for (int press = 1; press <= 12; ++press)
        EXPECT_FALSE(CountNextWord(free, false));
    EXPECT_EQ(free.WeiterZaehler, 12);
}

// Codes 0 to 11 map in order onto these stems, and any code outside that range gives an empty
// stem.
TEST(Zeilenturm1Rules, EverySoundCodeHasItsPicture)
{
    const QStringList stems = {"blank", "a", "e", "f", "i", "l", "m", "o", "p", "s", "sch", "u"};
    for (int code = 0; code <= 11; ++code)
        EXPECT_EQ(SoundPictureStem(code), stems[code]);
    for (int code : {-1, 12, 22})
        EXPECT_TRUE(SoundPictureStem(code).isEmpty()) << code;
}

// Worked positions: a single letter at position 2 sits at 7.7, while the multi-letter "Sch" moves
// left to 6.6, under its picture. "." prints at position 2 but not at 3 or 4, and ":" prints at 4.
TEST(Zeilenturm1Rules, WorksheetLetters)
{
    EXPECT_FLOAT_EQ(PictureX(2), 6.6f);
    EXPECT_FLOAT_EQ(LetterX(2, "Sch"), 6.6f);
    EXPECT_FLOAT_EQ(LetterX(2, "a"), 7.7f);
    EXPECT_FLOAT_EQ(LetterX(4, "sch"), 14.6f);
    EXPECT_FLOAT_EQ(LetterX(1, "M"), 3.7f);
    EXPECT_TRUE(PrintsLetter(2, "."));
    EXPECT_FALSE(PrintsLetter(3, "."));
    EXPECT_FALSE(PrintsLetter(4, "."));
    EXPECT_TRUE(PrintsLetter(4, ":"));
}

}  // namespace
