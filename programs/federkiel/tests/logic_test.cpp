// The word and key tables as the child meets them: every word splits into letter parts that
// the keys can type in order, spelled as the menu, the protocol and the sound file name it.
#include "tasks.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace federkiel;

// The key that types `letter` at letter `number`; -1 when none does.
int keyTyping(const QString& letter, int number)
{
    // `number` is 1-based, as the form's letter number is; -1 means no key types the letter there.
    for (int k = 0; k < Keys; ++k)
        if (KeyCode(k, number) == letter)
            return k;
    return -1;
}

TEST(federkiel_table, EveryWordIsTypedByOneKeyALetterAndSpelledAsTheMenuShowsIt)
{
    // The menu order is the word-number order, so entry w-1 is word w.
    const QStringList menu = {"Schaf", "Mama", "Papa", "Sofa", "Mofa", "Schale", "Schal",
                              "Esel", "Schi", "Oma", "Opa", "Maus", "Lupe", "Schule",
                              "Fisch", "Film", "Lampe", "Palme", "Ampel"};
    ASSERT_EQ(menu.size(), Words);
    QSet<QString> stems;
    for (int w = 1; w <= Words; ++w) {
        SCOPED_TRACE(menu[w - 1].toStdString());
        EXPECT_EQ(Spelled(w), menu[w - 1]);
        // Letters run up to the first empty part; every one of them must be typable at its 1-based
        // place.
        const auto parts = Split(StoredForm(w));
        int letters = 0;
        while (letters < Slots && !parts[letters].isEmpty())
            ++letters;
        for (int i = 0; i < letters; ++i)
            EXPECT_GE(keyTyping(parts[i], i + 1), 0) << "letter " << i + 1 << " " << parts[i].toStdString();
        // An empty part ends the word: no letter may follow a gap.
        for (int i = letters; i < Slots; ++i)
            EXPECT_TRUE(parts[i].isEmpty());
        EXPECT_LE(letters, 5) << "the writing line holds five letters";
        // Stems are compared in lower case, so two words whose stems differ only by case would
        // count as sharing one picture.
        stems.insert(PictureStem(w).toLower());
    }
    EXPECT_EQ(stems.size(), Words) << "one picture a word";
}

TEST(federkiel_table, SchIsOneSlotCapitalOnlyFirst)
{
    struct Case { const char* stored; std::array<const char*, Slots> parts; };
    // In these stored forms a leading ":" stands for "Sch" and a trailing "." for "sch", and each
    // of them fills a single slot.
    const Case cases[] = {
        {":af", {"Sch", "a", "f", "", "", ""}},
        {"Fi.", {"F", "i", "sch", "", "", ""}},
        {":i", {"Sch", "i", "", "", "", ""}},
        {"Lampe", {"L", "a", "m", "p", "e", ""}},
    };
    for (const Case& c : cases) {
        const auto parts = Split(QString::fromUtf8(c.stored));
        for (int i = 0; i < Slots; ++i)
            EXPECT_EQ(parts[i], QString::fromUtf8(c.parts[i])) << c.stored << " slot " << i;
    }
    EXPECT_EQ(KeyCode(KeySchIndex, 1), "Sch");
    EXPECT_EQ(KeyCode(KeySchIndex, 3), "sch");
    // No key types a small "a" as the first letter.
    EXPECT_EQ(keyTyping("a", 1), -1) << "a first letter is always a capital";
}

TEST(federkiel_table, CaptionsAndPicturesFollowCapitalsOnlyAndThePictureSet)
{
    struct Case { int key; bool nurGross; bool low; const char* caption; const char* picture; };
    // The caption depends only on capitals-only mode, while the picture depends on both flags; key
    // 10 keeps the same caption in each.
    const Case cases[] = {
        {0, true, false, "A", "Federkiel_101.png"},
        {0, false, false, "", "Federkiel_301.png"},
        {0, false, true, "", "Federkiel_401.png"},
        {4, true, true, "L", "Federkiel_205.png"},
        {4, false, false, "", "Federkiel_302.png"},
        {9, true, false, "SCH", "Federkiel_110.png"},
        {9, false, true, "Sch sch", "Federkiel_210.png"},
        {10, false, false, "U  u", "Federkiel_111.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCaption(c.key, c.nurGross), QString::fromUtf8(c.caption)) << c.key;
        EXPECT_EQ(KeyPicture(c.key, c.nurGross, c.low), QString::fromUtf8(c.picture)) << c.key;
    }
    // The eraser's picture depends only on the picture set.
    EXPECT_EQ(EraserPicture(false), "Federkiel_120.png");
    EXPECT_EQ(EraserPicture(true), "Federkiel_220.png");
}

}  // namespace
