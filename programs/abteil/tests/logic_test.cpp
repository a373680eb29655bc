// Abteil20's task codes against the rule that defines them, and the draw of 51 tasks from a
// cycle of 72 codes; the seat-pattern tables of Abteil10 and Abteil6 against their rules, and
// their draw.
#include "tasks.h"

#include "app.h"
#include "testkit.h"

#include <QRegularExpression>
#include <QSet>

#include <map>
#include <ostream>

using namespace abteil;

namespace {

// One row of the decoding table: the code, the persons it should give rows 1..4, whether it is a
// task, and its occupancy text; `name` labels the case through PrintTo and the suffix generator.
struct CodeCase {
    const char* name;
    int code;
    std::array<int, 4> rows;
    bool accepted;
    const char* belegung;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class abteil20_codes : public ::testing::TestWithParam<CodeCase> {};

// Decodes the code three ways and then reads the text back with TaskOf. The persons written after
// the blank must equal the seats taken, so the text and its reader have to agree.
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

// The cases sit at the edges. Code 1 is empty and code 11 has 5 persons, so both are refused; code
// 12 is the first with 6 persons. Codes 36 and 37 sit on either side of the halves and give the
// same full bus 1. Code 52 gives rows {5,5,3,2}: seats 1-13 plus 16-17, 15 persons.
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
    // These counts sum to 51, so 72 - 51 = 21 codes of a cycle are refused.
    return {{6, 5},  {7, 4},  {8, 3},  {9, 2},  {10, 2}, {11, 2}, {12, 3}, {13, 4},
            {14, 5}, {15, 6}, {16, 5}, {17, 4}, {18, 3}, {19, 2}, {20, 1}};
}

// Every accepted code of 1..72 counted by its persons; 0 and 73 lie outside the codes and are
// refused.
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
    // Three seeds, so the result does not rest on one random sequence.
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
        // 51 tasks but 50 distinct texts, because codes 36 and 37 both give bus 1 full.
        EXPECT_EQ(QSet<QString>(scenes.begin(), scenes.end()).size(), 50);
        EXPECT_EQ(scenes.count("11111111110000000000 10"), 2);

        // What is left of the cycle is refused: the next task takes the rest and opens a new one.
        draw.Next();
        const std::vector<int> after = draw.Ziehung.History();
        // At most the 21 refused codes can come before the accepted one, hence at most 22 entries,
        // and only the last may be a task.
        EXPECT_LE(after.size(), 22u);
        EXPECT_TRUE(CodeAccepted(after.back()));
        for (size_t i = 0; i + 1 < after.size(); ++i)
            EXPECT_FALSE(CodeAccepted(after[i]));
    }
}

// ---- Abteil10 and Abteil6 ----

struct PatternRules {
    const char* name;
    std::span<const SeatPattern> (*table)();
    std::map<int, int> byPersons;   // how many rows have each number of persons
    std::vector<int> seats;         // the seats a row may take
    bool fromTheLeft;               // each row of the bus filled from its first seat
};

void PrintTo(const PatternRules& r, std::ostream* os) { *os << r.name; }

class abteil_patterns : public ::testing::TestWithParam<PatternRules> {};

// Checks each table row: 12 characters, the blank at index 10, and a persons count equal to the
// taken seats. It counts over all 20 seats, so a seat beyond 10 would also be caught, and every
// taken seat must be one the build allows.
TEST_P(abteil_patterns, EveryRowCountsItsPersonsAndKeepsToItsSeats)
{
    const PatternRules& r = GetParam();
    std::map<int, int> byPersons;
    QSet<QString> rows;
    for (const SeatPattern p : r.table()) {
        const QString pattern = QString::fromLatin1(p);
        SCOPED_TRACE(p);
        // Ten seat characters, the blank and one persons character; "x" for 10 keeps the length at
        // 12.
        ASSERT_EQ(pattern.size(), 12);
        EXPECT_EQ(pattern[10], ' ');
        const SeatTask t = PatternTask(pattern);
        int persons = 0;
        for (int k = 1; k <= MaxSeats; ++k) {
            persons += t.seat[k];
            if (t.seat[k])
                EXPECT_NE(std::find(r.seats.begin(), r.seats.end(), k), r.seats.end()) << "seat " << k;
        }
        EXPECT_EQ(t.persons, persons);
        // Seats 1..3 are enough for both tables. Abteil10 rows fill from the left, so a nonempty
        // upper row takes seat 1, and Abteil6's upper row is seats 1..3.
        EXPECT_TRUE(t.seat[1] || t.seat[2] || t.seat[3]) << "the upper row is never empty";
        if (r.fromTheLeft) {
            // Ones and then zeros only: "11100" passes, "10100" fails.
            EXPECT_TRUE(pattern.left(5).contains(QRegularExpression("^1*0*$")));
            EXPECT_TRUE(pattern.mid(5, 5).contains(QRegularExpression("^1*0*$")));
        }
        ++byPersons[t.persons];
        rows.insert(pattern);
    }
    EXPECT_EQ(byPersons, r.byPersons);
    EXPECT_EQ(rows.size(), static_cast<int>(r.table().size())) << "no row twice";
}

// Abteil10 has upper 1..5 and lower 0..5. For example, 6 persons come as 1+5 through 5+1, which
// gives 5 rows, and the counts sum to 30. Abteil6's counts sum to 29.
INSTANTIATE_TEST_SUITE_P(
    Tables, abteil_patterns,
    ::testing::Values(PatternRules{"Abteil10", Abteil10Patterns,
                                   {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {7, 4}, {8, 3}, {9, 2}, {10, 1}},
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                   true},
                      PatternRules{"Abteil6", Abteil6Patterns,
                                   {{1, 1}, {2, 4}, {3, 7}, {4, 10}, {5, 6}, {6, 1}},
                                   {1, 2, 3, 6, 7, 8},
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(abteil_patterns_read, AnXIsTenAndEachDigitOneSeat)
{
    EXPECT_EQ(Abteil10Patterns().size(), 30u);
    EXPECT_EQ(Abteil6Patterns().size(), 29u);
    // The 30th row is the full bus, written with "x".
    const SeatTask full = PatternTask(QString::fromLatin1(Abteil10Patterns()[29]));
    EXPECT_EQ(full.persons, 10);
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(full.seat[k]) << k;
    const SeatTask t = PatternTask(QStringLiteral("0100010100 3"));
    EXPECT_EQ(t.persons, 3);
    EXPECT_TRUE(t.seat[2] && t.seat[6] && t.seat[8]);
    // Seat 11 stays empty: only ten seat characters are read.
    EXPECT_FALSE(t.seat[1] || t.seat[7] || t.seat[11]);
}

class abteil_pattern_draw : public testkit::GuiTest {};

// Every row once a cycle, never the same row twice in a row, also where a cycle starts over.
TEST_F(abteil_pattern_draw, GivesEveryRowOnceBeforeARepeat)
{
    // Both tables, three seeds and three cycles each, so two cycle boundaries are crossed per run.
    for (const auto table : {Abteil10Patterns(), Abteil6Patterns()}) {
        for (unsigned seed : {1u, 5u, 77u}) {
            vb::SeedRandom(seed);
            PatternDraw draw(table);
            QString last;
            for (int cycle = 0; cycle < 3; ++cycle) {
                QSet<QString> seen;
                for (size_t i = 0; i < table.size(); ++i) {
                    const SeatTask t = draw.Next();
                    EXPECT_EQ(t.persons, PatternTask(draw.Pattern).persons);
                    // `last` outlives the inner loop, so the check also holds where one cycle ends
                    // and the next begins.
                    EXPECT_NE(draw.Pattern, last);
                    last = draw.Pattern;
                    seen.insert(draw.Pattern);
                }
                // A whole cycle of draws with no row seen twice means each row came exactly once.
                EXPECT_EQ(seen.size(), static_cast<int>(table.size())) << "seed " << seed << " cycle " << cycle;
            }
        }
    }
}

}  // namespace
