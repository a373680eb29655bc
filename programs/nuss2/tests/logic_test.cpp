// Nuss2's rules: the 44 comparisons and their pictures, the judging of a press, the print
// list's items and codes.
#include "tasks.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace nuss2;

// The first 36 tasks run row by row over the pairs, so n = 6 × (links − 1) + rechts; task 14 has
// links 3 and rechts 2, since 6 × 2 + 2 = 14.
TEST(nuss2_tasks, TheTableHoldsEveryPairOnceAndEightRepeatsWithPicturesThatExist)
{
    std::map<QString, int> kinds;
    for (int n = 1; n <= TaskCount; ++n) {
        const Task& t = TaskAt(n);
        SCOPED_TRACE(n);
        if (n <= 36) {
            EXPECT_EQ(6 * (t.links - 1) + t.rechts, n);
        } else {
            // Tasks after 36 are never equal: their two counts differ by one or two.
            EXPECT_GE(std::abs(t.links - t.rechts), 1);
            EXPECT_LE(std::abs(t.links - t.rechts), 2);
        }
        if (QLatin1String(t.kind) == QLatin1String("Banane")) {
            // Banana pictures exist only for the counts 2 to 5, so a banana task outside that
            // range would name a picture that AllStems does not have.
            EXPECT_TRUE(t.links >= 2 && t.links <= 5 && t.rechts >= 2 && t.rechts <= 5);
        }
        ++kinds[QLatin1String(t.kind)];
    }
    // The counts add up to 44, so a task of any other kind makes this map differ.
    EXPECT_EQ(kinds, (std::map<QString, int>{{"Apfel", 13}, {"Erdb", 15}, {"Zitrus", 11}, {"Banane", 5}}));
    // 41 and 43 show what 28 and 30 show.
    for (auto [a, b] : {std::pair{28, 41}, std::pair{30, 43}}) {
        EXPECT_EQ(LeftStem(TaskAt(a)), LeftStem(TaskAt(b)));
        EXPECT_EQ(RightStem(TaskAt(a)), RightStem(TaskAt(b)));
    }
    // The 22 pictures of a set: 6 apples, 6 strawberries, 6 oranges, bananas 2..5.
    QStringList stems;
    for (const QString& s : AllStems())
        stems << s;
    // AllStems' order is not part of the check, so the stems are sorted first.
    stems.sort();
    EXPECT_EQ(stems, (QStringList{"Apfel1", "Apfel2", "Apfel3", "Apfel4", "Apfel5", "Apfel6", "Banane2", "Banane3",
                                  "Banane4", "Banane5", "Erdb1", "Erdb2", "Erdb3", "Erdb4", "Erdb5", "Erdb6",
                                  "Zitrus1", "Zitrus2", "Zitrus3", "Zitrus4", "Zitrus5", "Zitrus6"}));
}

TEST(nuss2_tasks, TaskTextAndPicturesAsTheProtocolAndTheScreenName)
{
    // TaskText puts spaces around the sign; the print list's ItemText has none.
    EXPECT_EQ(TaskText(TaskAt(1)), "1 = 1");
    EXPECT_EQ(TaskText(TaskAt(14)), "3 > 2");
    EXPECT_EQ(TaskText(TaskAt(44)), "4 < 6");
    // A stem is the kind followed by the count: task 28 is 5 against 4 in oranges.
    EXPECT_EQ(LeftStem(TaskAt(28)), "Zitrus5");
    EXPECT_EQ(RightStem(TaskAt(28)), "Zitrus4");
    EXPECT_EQ(LeftStem(TaskAt(8)), "Banane2");
}

TEST(nuss2_answers, FifteenButtonsSixCountsEachSideAndThreeSigns)
{
    std::map<Group, QStringList> values;
    QSet<int> controls;
    for (const AnswerKey& k : AnswerKeys) {
        values[k.group] << QLatin1String(k.value);
        // Each key's befehl must be unique, because a second key with the same value would make
        // two buttons share one control.
        EXPECT_FALSE(controls.contains(k.befehl)) << k.befehl;
        controls.insert(k.befehl);
    }
    const QStringList counts{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(values[Group::Left], counts);
    EXPECT_EQ(values[Group::Right], counts);
    EXPECT_EQ(values[Group::Sign], (QStringList{">", "<", "="}));
    // No key may use 11 or 12 as its befehl.
    EXPECT_FALSE(controls.contains(11));
    EXPECT_FALSE(controls.contains(12));
}

// Task 4 < 6 and 2 = 2, labels as the child fills them.
TEST(nuss2_answers, APressIsWrongOnlyForALabelThatContradictsTheTask)
{
    struct Case {
        Entry e;
        int links, rechts;
        bool wrong, solved;
    };
    // An empty label is never wrong, and a press is solved only when all three labels match the
    // task.
    const Case cases[] = {
        {{"", "", ""}, 4, 6, false, false},
        {{"4", "", ""}, 4, 6, false, false},
        {{"5", "", ""}, 4, 6, true, false},
        {{"4", "5", ""}, 4, 6, true, false},
        {{"4", "6", ">"}, 4, 6, true, false},
        {{"4", "6", "="}, 4, 6, true, false},
        {{"4", "6", "<"}, 4, 6, false, true},
        {{"2", "2", "="}, 2, 2, false, true},
        {{"2", "2", "<"}, 2, 2, true, false},
        {{"2", "2", ">"}, 2, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.e.links + "|" + c.e.rechts + "|" + c.e.zeichen).toStdString());
        // The expected sign comes from the two counts, so 4 and 6 give "<".
        const QString sign = SignOf(c.links, c.rechts);
        EXPECT_EQ(EntryWrong(c.e, c.links, c.rechts, sign), c.wrong);
        EXPECT_EQ(EntrySolved(c.e, c.links, c.rechts, sign), c.solved);
    }
}

TEST(nuss2_printlist, ItemsRunRowByRowAndTheirCodesAreTenLeftPlusRight)
{
    QStringList texts;
    for (int i = 0; i < ListItems; ++i)
        texts << ItemText(i);
    // Item i is links i / 6 + 1 against rechts i % 6 + 1; item 20 gives 3 + 1 = 4 against 2 + 1 =
    // 3, so "4>3".
    EXPECT_EQ(texts.mid(0, 7), (QStringList{"1=1", "1<2", "1<3", "1<4", "1<5", "1<6", "2>1"}));
    EXPECT_EQ(texts[20], "4>3");
    EXPECT_EQ(texts[35], "6=6");
    // A code is 10 × links + rechts: item 20 gives 10 × 4 + 3 = 43.
    EXPECT_EQ(ItemCode(0), 11);
    EXPECT_EQ(ItemCode(20), 43);
    EXPECT_EQ(ItemCode(35), 66);
}

TEST(nuss2_printlist, ChosenCodesComeInListOrderAndStopAtTen)
{
    std::array<bool, ListItems> marks{};
    // "6=6", then "1<2", then "3=3": list order, not the order of marking.
    marks[35] = marks[1] = marks[14] = true;
    // Index 1 is 1<2 (code 12), index 14 is 3=3 (code 33) and index 35 is 6=6 (code 66).
    EXPECT_EQ(ChosenCodes(marks), (std::vector<int>{12, 33, 66}));
    // Indices 0, 3, …, 33 are added to 1, 14 and 35, making 15 marks. In list order the tenth is
    // index 21, which is 4 against 4.
    for (int i = 0; i < 12; ++i)
        marks[i * 3] = true;
    const std::vector<int> codes = ChosenCodes(marks);
    EXPECT_EQ(codes.size(), 10u);
    EXPECT_EQ(codes.front(), 11);
    EXPECT_EQ(codes.back(), 44);   // "4=4", the tenth marked
}

TEST(nuss2_printlist, FruitKindNamesThePictureStem)
{
    EXPECT_EQ(KindStem(1), "Apfel");
    EXPECT_EQ(KindStem(2), "Erdb");
    EXPECT_EQ(KindStem(3), "Zitrus");
    // Kind numbers outside 1 to 3 give an empty stem.
    EXPECT_EQ(KindStem(0), "");
    EXPECT_EQ(KindStem(4), "");
}

}  // namespace
