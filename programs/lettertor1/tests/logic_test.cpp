// The item table as the children meet it: every layout holds exactly one word of the card's
// letter, at the place it says, and its pictures and card files are the ones installed.
#include "tasks.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace lettertor1;

// The letter a word of the table belongs to, 1..11.
int letterOfWord(const QString& word)
{
    for (int item = 1; item <= Items; ++item)
        if (RightWord(item) == word)
            return LetterOf(item);
    return 0;
}

bool isSecondWord(const QString& word)
{
    for (int item = Letters + 1; item <= Items; ++item)
        if (RightWord(item) == word)
            return true;
    return false;
}

TEST(lettertor1_table, EveryLayoutHasTheRightWordAtItsPlaceAndTwoWordsOfOtherLetters)
{
    for (int item = 1; item <= Items; ++item) {
        const int letter = LetterOf(item);
        const bool secondHalf = item > Letters;
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(testing::Message() << "item " << item << " position " << p);
            const auto words = Layout(item, p);
            EXPECT_EQ(words[p - 1], RightWord(item));
            QSet<QString> distinct;
            for (int q = 1; q <= 3; ++q) {
                const QString& w = words[q - 1];
                distinct.insert(w);
                ASSERT_NE(letterOfWord(w), 0) << w.toStdString() << " is no word of the table";
                // Distractors come from the same half and never share the card's letter;
                // S and Sch count as different letters but are never shown together.
                EXPECT_EQ(isSecondWord(w), secondHalf) << w.toStdString();
                if (q != p) {
                    EXPECT_NE(letterOfWord(w), letter) << w.toStdString();
                    const QSet<int> sAndSch{9, 10};
                    EXPECT_FALSE(sAndSch.contains(letter) && sAndSch.contains(letterOfWord(w)))
                        << w.toStdString();
                }
            }
            EXPECT_EQ(distinct.size(), 3);
            // The second half is the first with every word replaced by its letter's second word.
            const int twin = secondHalf ? item - Letters : item + Letters;
            const auto other = Layout(twin, p);
            for (int q = 0; q < 3; ++q)
                EXPECT_EQ(letterOfWord(other[q]), letterOfWord(words[q]));
        }
    }
}

TEST(lettertor1_table, CardsAndPicturesAreNamedByLetterAndHalf)
{
    struct Case { int item; const char* card; const char* word; const char* picture; };
    for (const Case& c : {Case{1, "Aa", "Affe", "Bild1a.bmm"}, Case{13, "Ea", "Elefant", "pict2a.bmm"},
                          Case{2, "Ea", "Esel", "Bild2a.bmm"}, Case{10, "Scha", "Schale", "Bild10a.bmm"},
                          Case{21, "Scha", "Schere", "pict10a.bmm"}, Case{9, "Sa", "Segel", "Bild9a.bmm"},
                          Case{14, "Fa", "Fuß", "pict3a.bmm"}, Case{22, "Ua", "U-Boot", "pict11a.bmm"}}) {
        EXPECT_EQ(CardStem(c.item), QString::fromUtf8(c.card)) << c.item;
        EXPECT_EQ(RightWord(c.item), QString::fromUtf8(c.word)) << c.item;
        EXPECT_EQ(WordPicture(RightWord(c.item)), QString::fromUtf8(c.picture)) << c.item;
    }
    QSet<QString> pictures;
    for (int item = 1; item <= Items; ++item)
        pictures.insert(WordPicture(RightWord(item)));
    EXPECT_EQ(pictures.size(), Items);
}

}  // namespace
