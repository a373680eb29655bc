// Abteil20's task codes against the rule that defines them, and the draw of 51 tasks from a
// cycle of 72 codes.
#include "tasks.h"

#include "app.h"
#include "testkit.h"

#include <QSet>

#include <map>
#include <ostream>

using namespace abteil;

namespace {

struct CodeCase {
    const char* name;
    int code;
    std::array<int, 4> rows;
    bool accepted;
    const char* belegung;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class abteil20_codes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(abteil20_codes, DecodeIntoRowsOfPersonsFromTheLeft)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(CodeRows(c.code), c.rows);
    EXPECT_EQ(CodeAccepted(c.code), c.accepted);
    EXPECT_EQ(Belegung(c.code), QString::fromLatin1(c.belegung));
    const SeatTask t = TaskOf(Belegung(c.code));
    int persons = 0;
    for (int k = 1; k <= MaxSeats; ++k)
        persons += t.seat[k] ? 1 : 0;
    EXPECT_EQ(t.persons, persons);
}

INSTANTIATE_TEST_SUITE_P(
    Table, abteil20_codes,
    ::testing::Values(
        CodeCase{"EveryRowEmptyIsRefused", 1, {0, 0, 0, 0}, false, "00000000000000000000 0"},
        CodeCase{"FourAndOneIsRefused", 11, {4, 1, 0, 0}, false, "11110100000000000000 5"},
        CodeCase{"RowOneFullAndOneMore", 12, {5, 1, 0, 0}, true, "11111100000000000000 6"},
        CodeCase{"BusOneFullFromTheFirstHalf", 36, {5, 5, 0, 0}, true, "11111111110000000000 10"},
        CodeCase{"BusOneFullFromTheSecondHalf", 37, {5, 5, 0, 0}, true, "11111111110000000000 10"},
        CodeCase{"FifteenPersons", 52, {5, 5, 3, 2}, true, "11111111111110011000 15"},
        CodeCase{"EverySeatTaken", 72, {5, 5, 5, 5}, true, "11111111111111111111 20"}),
    [](const auto& info) { return std::string(info.param.name); });

// How many accepted codes give each number of persons.
std::map<int, int> acceptedByPersons()
{
    return {{6, 5},  {7, 4},  {8, 3},  {9, 2},  {10, 2}, {11, 2}, {12, 3}, {13, 4},
            {14, 5}, {15, 6}, {16, 5}, {17, 4}, {18, 3}, {19, 2}, {20, 1}};
}

TEST(abteil20_tasks, FiftyOneOfTheSeventyTwoCodesAreTasksOfSixToTwentyPersons)
{
    std::map<int, int> counts;
    for (int code = 1; code <= Codes; ++code) {
        if (CodeAccepted(code))
            ++counts[TaskOf(Belegung(code)).persons];
    }
    EXPECT_EQ(counts, acceptedByPersons());
    EXPECT_FALSE(CodeAccepted(0));
    EXPECT_FALSE(CodeAccepted(73));
}

class abteil20_draw : public testkit::GuiTest {};

// Each accepted code once in a cycle: the persons of the first 51 tasks follow the table.
// The scene of codes 36 and 37 may come twice.
TEST_F(abteil20_draw, ACycleGivesEachOfTheFiftyOneTasksOnce)
{
    for (unsigned seed : {1u, 5u, 77u}) {
        vb::SeedRandom(seed);
        CodeDraw draw;
        std::map<int, int> counts;
        QStringList scenes;
        for (int i = 0; i < 51; ++i) {
            const SeatTask t = draw.Next();
            ++counts[t.persons];
            scenes << draw.LastBelegung;
        }
        EXPECT_EQ(counts, acceptedByPersons()) << "seed " << seed;
        EXPECT_EQ(QSet<QString>(scenes.begin(), scenes.end()).size(), 50);
        EXPECT_EQ(scenes.count("11111111110000000000 10"), 2);

        // What is left of the cycle is refused: the next task takes the rest and opens a new one.
        draw.Next();
        const std::vector<int> after = draw.Ziehung.History();
        EXPECT_LE(after.size(), 22u);
        EXPECT_TRUE(CodeAccepted(after.back()));
        for (size_t i = 0; i + 1 < after.size(); ++i)
            EXPECT_FALSE(CodeAccepted(after[i]));
    }
}

}  // namespace
