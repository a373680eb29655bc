// The word table as the children meet it: every code holds the right second letter first and
// two that spell no beginning of the word, every card is one of the eleven letter cards, and
// the three rows show the code letters in the rotation that puts the right one in its row.
#include "tasks.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace lettertor2;

const QStringList kCards = {"Aa", "Ea", "Fa", "Ia", "La", "Ma", "Oa", "Pa", "Sa", "Scha", "Ua"};

// The letters a card stands for, in capitals: "SCH" for "Scha" and "SCHa".
QString letters(const QString& stem) { return stem.chopped(1).toUpper(); }

TEST(lettertor2_table, EveryCodeBeginsWithTheRightLetterAndTheOthersSpellNoBeginning)
{
    QSet<QString> pictures;
    for (int n = 1; n <= Words; ++n) {
        const QString word = Word(n);
        SCOPED_TRACE(word.toStdString());
        const QString code = Code(n);
        ASSERT_EQ(code.size(), 3);
        const QString initial = letters(InitialStem(n));
        EXPECT_TRUE(word.toUpper().startsWith(initial));
        EXPECT_TRUE(kCards.contains(InitialStem(n), Qt::CaseInsensitive)) << InitialStem(n).toStdString();
        QSet<QString> seen;
        for (int k = 0; k < 3; ++k) {
            const QString card = CardStem(code[k]);
            EXPECT_TRUE(kCards.contains(card)) << card.toStdString();
            seen.insert(card);
            EXPECT_EQ(word.toUpper().startsWith(initial + letters(card)), k == 0) << card.toStdString();
        }
        EXPECT_EQ(seen.size(), 3);
        EXPECT_EQ(TaskText(n), initial + letters(CardStem(code[0])));
        pictures.insert(WordPicture(n));
    }
    EXPECT_EQ(pictures.size(), Words);
}

TEST(lettertor2_table, NamesAsTheProgramFolderHasThem)
{
    struct Case { int n; const char* word; const char* initial; const char* task; const char* picture; };
    for (const Case& c : {Case{1, "Ampel", "Aa", "AM", "Image1a.bmm"}, Case{5, "Fuß", "Fa", "FU", "Image5a.bmm"},
                          Case{15, "Schere", "SCHa", "SCHE", "Image15a.bmm"},
                          Case{16, "Schule", "SCHa", "SCHU", "Image16a.bmm"},
                          Case{19, "Papa", "Pa", "PA", "Image19a.bmm"}}) {
        EXPECT_EQ(Word(c.n), QString::fromUtf8(c.word));
        EXPECT_EQ(InitialStem(c.n), c.initial);
        EXPECT_EQ(TaskText(c.n), c.task);
        EXPECT_EQ(WordPicture(c.n), c.picture);
    }
    // "x" and "X" are the "Sch" card, shown as a wrong card for Affe and Elefant.
    EXPECT_EQ(CardStem(u'x'), "Scha");
    EXPECT_EQ(CardStem(u'X'), "Scha");
    EXPECT_EQ(CardStem(u'M'), "Ma");
    EXPECT_TRUE(Code(2).contains(u'X'));
    EXPECT_TRUE(Code(4).contains(u'X'));
}

TEST(lettertor2_table, TheRowsShowTheCodeLettersInTheirRotation)
{
    // Row 1..3 for the right row r = 1..3.
    const int rotation[3][3] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (int r = 1; r <= 3; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(CodeLetterOf(row, r), rotation[r - 1][row - 1]) << "r " << r << " row " << row;
}

}  // namespace
