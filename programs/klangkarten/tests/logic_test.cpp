// The word table as the children meet it: the word's own picture on the button its arrangement
// names, three different pictures a task, four sound boxes padded with "blank".
#include "tasks.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace klangkarten;

TEST(klangkarten_logic, EveryArrangementShowsTheWordsOwnPictureOnItsButtonBesideTwoOthers)
{
    QSet<QString> words;
    for (int w = 1; w <= Words; ++w) {
        SCOPED_TRACE(WordText(w).toStdString());
        words.insert(WordText(w));
        for (int a = 1; a <= Arrangements; ++a) {
            const auto stems = ButtonStems(w, a);
            EXPECT_EQ(stems[a - 1], WordPictureStem(w));
            EXPECT_EQ(QSet<QString>(stems.begin(), stems.end()).size(), 3) << "arrangement " << a;
            for (int k = 0; k < 3; ++k)
                if (k != a - 1)
                    EXPECT_NE(stems[k], WordPictureStem(w));
        }
    }
    EXPECT_EQ(words.size(), Words);
}

// The sounds spell the word, whatever letter case a stem has; short words end in "blank".
TEST(klangkarten_logic, TheSoundsSpellTheWordPaddedWithBlank)
{
    const QStringList known = {"a", "e", "f", "i", "l", "m", "o", "p", "s", "sch", "u"};
    int blanks[Words + 1] = {};
    for (int w = 1; w <= Words; ++w) {
        QString spelled;
        bool padding = false;
        for (const QString& stem : SoundStems(w)) {
            if (stem == "blank") {
                padding = true;
                ++blanks[w];
                continue;
            }
            EXPECT_FALSE(padding) << "a sound after the padding in " << WordText(w).toStdString();
            EXPECT_TRUE(known.contains(stem.toLower())) << stem.toStdString();
            spelled += stem.toLower();
        }
        // "Schiff" and "Affe" write a double letter for one sound.
        QString word = WordText(w).toLower();
        word.replace("ff", "f");
        EXPECT_EQ(spelled, word);
    }
    const std::pair<const char*, int> cases[] = {
        {"Schi", 2}, {"Schaf", 1}, {"Oma", 1}, {"Opa", 1}, {"Fisch", 1}, {"Affe", 1},
        {"Schiff", 1}, {"Schal", 1}, {"Ali", 1}, {"Uli", 1}, {"Mama", 0}, {"Esel", 0}};
    for (const auto& [word, count] : cases) {
        for (int w = 1; w <= Words; ++w)
            if (WordText(w) == word)
                EXPECT_EQ(blanks[w], count) << word;
    }
    EXPECT_EQ(SoundStems(11)[0], SoundStems(11)[2]) << "Mama shows its M twice";
    EXPECT_EQ(SoundStems(7)[2], "SCH");
}

TEST(klangkarten_logic, TheArrangementIsOneToThreeForEveryRandomValue)
{
    EXPECT_EQ(ArrangementOf(0.0), 1);
    EXPECT_EQ(ArrangementOf(0.34), 2);
    EXPECT_EQ(ArrangementOf(0.67), 3);
    EXPECT_EQ(ArrangementOf(0.99999999), 3);
}

}  // namespace
