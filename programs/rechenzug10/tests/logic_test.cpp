// The four task tables against their published listing, and the rules for moving persons in
// the one-bus scene played move by move.
#include "tasks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

#include <ostream>

using namespace rechenzug10;
using frame::BusScene;
using frame::PlaceEmpty;
using frame::SeatEmpty;

namespace {

// Each row has four fields: ten seat flags, nine place flags, then the first and second operand.
// Rows 1-35 raise the first operand from 1 and run the second from 1 to 5 while the sum stays
// within 10; rows 36-40 start from an empty bus. Example: row 12, "1110000000 110000000 3 2",
// seats three persons and stands two on the first places, which is 3 + 2.
const QStringList kAddition10 = {
    "1000000000 100000000 1 1", "1000000000 110000000 1 2",
    "1000000000 111000000 1 3", "1000000000 111100000 1 4",
    "1000000000 111110000 1 5", "1100000000 100000000 2 1",
    "1100000000 110000000 2 2", "1100000000 111000000 2 3",
    "1100000000 111100000 2 4", "1100000000 111110000 2 5",
    "1110000000 100000000 3 1", "1110000000 110000000 3 2",
    "1110000000 111000000 3 3", "1110000000 111100000 3 4",
    "1110000000 111110000 3 5", "1111000000 100000000 4 1",
    "1111000000 110000000 4 2", "1111000000 111000000 4 3",
    "1111000000 111100000 4 4", "1111000000 111110000 4 5",
    "1111100000 100000000 5 1", "1111100000 110000000 5 2",
    "1111100000 111000000 5 3", "1111100000 111100000 5 4",
    "1111100000 111110000 5 5", "1111110000 100000000 6 1",
    "1111110000 110000000 6 2", "1111110000 111000000 6 3",
    "1111110000 111100000 6 4", "1111111000 100000000 7 1",
    "1111111000 110000000 7 2", "1111111000 111000000 7 3",
    "1111111100 100000000 8 1", "1111111100 110000000 8 2",
    "1111111110 100000000 9 1", "0000000000 100000000 0 1",
    "0000000000 110000000 0 2", "0000000000 111000000 0 3",
    "0000000000 111100000 0 4", "0000000000 111110000 0 5",
};

// In a subtraction nobody waits on the platform, so every place field is all zeros. "x" in the
// operand field is read as 10. Rows 36-40 take everyone off (a - a = 0). Row 17, "1111111000
// 000000000 7 2", is 7 - 2.
const QStringList kSubtraction10 = {
    "1111111111 000000000 x 1", "1111111111 000000000 x 2",
    "1111111111 000000000 x 3", "1111111111 000000000 x 4",
    "1111111111 000000000 x 5", "1111111110 000000000 9 1",
    "1111111110 000000000 9 2", "1111111110 000000000 9 3",
    "1111111110 000000000 9 4", "1111111110 000000000 9 5",
    "1111111100 000000000 8 1", "1111111100 000000000 8 2",
    "1111111100 000000000 8 3", "1111111100 000000000 8 4",
    "1111111100 000000000 8 5", "1111111000 000000000 7 1",
    "1111111000 000000000 7 2", "1111111000 000000000 7 3",
    "1111111000 000000000 7 4", "1111111000 000000000 7 5",
    "1111110000 000000000 6 1", "1111110000 000000000 6 2",
    "1111110000 000000000 6 3", "1111110000 000000000 6 4",
    "1111110000 000000000 6 5", "1111100000 000000000 5 1",
    "1111100000 000000000 5 2", "1111100000 000000000 5 3",
    "1111100000 000000000 5 4", "1111000000 000000000 4 1",
    "1111000000 000000000 4 2", "1111000000 000000000 4 3",
    "1110000000 000000000 3 1", "1110000000 000000000 3 2",
    "1100000000 000000000 2 1", "1111100000 000000000 5 5",
    "1111000000 000000000 4 4", "1110000000 000000000 3 3",
    "1100000000 000000000 2 2", "1000000000 000000000 1 1",
};

// Only 20 rows, with sums up to 6. From four persons on, the 1s skip positions 4 and 5:
// "1110010000" is 4 seated, because the rows fill the build's own seats in its order, as the seat
// check in ParsedRowsMatchTheirNumbers requires.
const QStringList kAddition6 = {
    "1000000000 100000000 1 1", "1000000000 110000000 1 2",
    "1000000000 111000000 1 3", "1000000000 111100000 1 4",
    "1000000000 111110000 1 5", "1100000000 100000000 2 1",
    "1100000000 110000000 2 2", "1100000000 111000000 2 3",
    "1100000000 111100000 2 4", "1110000000 100000000 3 1",
    "1110000000 110000000 3 2", "1110000000 111000000 3 3",
    "1110010000 100000000 4 1", "1110010000 110000000 4 2",
    "1110011000 100000000 5 1", "0000000000 100000000 0 1",
    "0000000000 110000000 0 2", "0000000000 111000000 0 3",
    "0000000000 111100000 0 4", "0000000000 111110000 0 5",
};

// Six persons, "1110011100", is the fullest bus of this build, so every subtraction starts from at
// most six.
const QStringList kSubtraction6 = {
    "1110011100 000000000 6 1", "1110011100 000000000 6 2",
    "1110011100 000000000 6 3", "1110011100 000000000 6 4",
    "1110011100 000000000 6 5", "1110011000 000000000 5 1",
    "1110011000 000000000 5 2", "1110011000 000000000 5 3",
    "1110011000 000000000 5 4", "1110010000 000000000 4 1",
    "1110010000 000000000 4 2", "1110010000 000000000 4 3",
    "1110000000 000000000 3 1", "1110000000 000000000 3 2",
    "1100000000 000000000 2 1", "1110011000 000000000 5 5",
    "1110010000 000000000 4 4", "1110000000 000000000 3 3",
    "1100000000 000000000 2 2", "1000000000 000000000 1 1",
};

// Binds a build to the two tables it must produce; the members are references, so the lists above
// are used as they stand.
struct BuildTables {
    const Build& build;
    const QStringList& addition;
    const QStringList& subtraction;
};

// Rechenzug10 first, then Rechenzug6; both tests walk this array in that order.
const BuildTables kBuilds[] = {{Rechenzug10Build(), kAddition10, kSubtraction10},
                               {Rechenzug6Build(), kAddition6, kSubtraction6}};

TEST(rechenzug10_tables, RowsAreTheListedTasksAndNothingBeyond)
{
    for (const BuildTables& t : kBuilds) {
        SCOPED_TRACE(t.build.range);
        // The table sizes (40 and 20) must equal the build's task count, or a row would go
        // unchecked or be checked past the end.
        ASSERT_EQ(t.addition.size(), t.build.tasks);
        ASSERT_EQ(t.subtraction.size(), t.build.tasks);
        for (int r = 1; r <= t.build.tasks; ++r) {
            // Task rows are numbered from 1, the lists from 0, hence r - 1.
            EXPECT_EQ(AdditionTask(t.build, r), t.addition[r - 1]) << "addition row " << r;
            EXPECT_EQ(SubtractionTask(t.build, r), t.subtraction[r - 1]) << "subtraction row " << r;
        }
        // Row 0 and the row after the last lie outside the table; both task functions must return
        // an empty string for them.
        for (int r : {0, t.build.tasks + 1}) {
            EXPECT_TRUE(AdditionTask(t.build, r).isEmpty());
            EXPECT_TRUE(SubtractionTask(t.build, r).isEmpty());
        }
    }
}

// Every row seats the first a persons on the build's seats in order, puts b persons on the
// first places of an addition, and stays in the build's range.
TEST(rechenzug10_tables, ParsedRowsMatchTheirNumbers)
{
    // Each row of both operations is parsed back and checked against its own operands, not against
    // the listing.
    for (const BuildTables& t : kBuilds) {
        for (int r = 1; r <= t.build.tasks; ++r) {
            for (bool add : {true, false}) {
                const TaskCode c = ParseTask(add ? AdditionTask(t.build, r) : SubtractionTask(t.build, r));
                SCOPED_TRACE(::testing::Message() << t.build.range << (add ? " addition " : " subtraction ") << r);
                // A seat must be occupied exactly when it is among the first operandA entries of
                // the build's seat list.
                for (int i = 1; i <= Seats; ++i) {
                    const auto k = std::find(t.build.seats.begin(), t.build.seats.end(), i);
                    // k - begin is the seat's rank in the build's order. With operandA 4, a seat
                    // ranked 0-3 is occupied and one ranked 4 or later is empty; a seat that is
                    // not in the list never is.
                    const bool expected = k != t.build.seats.end() && k - t.build.seats.begin() < c.operandA;
                    EXPECT_EQ(c.seat[i], expected) << "seat " << i;
                }
                // Only an addition puts persons on the platform, and always on the first operandB
                // places.
                for (int j = 1; j <= Places; ++j)
                    EXPECT_EQ(c.place[j], add && j <= c.operandB) << "place " << j;
                // The second operand stays between 1 and 5 in every row of both builds.
                EXPECT_GE(c.operandB, 1);
                EXPECT_LE(c.operandB, 5);
                // An addition never goes past the build's range, and a subtraction never below
                // zero.
                if (add)
                    EXPECT_LE(c.operandA + c.operandB, t.build.range);
                else
                    EXPECT_GE(c.operandA - c.operandB, 0);
            }
        }
    }
    // Subtraction row 1 begins with "x", which must parse to 10.
    EXPECT_EQ(ParseTask(SubtractionTask(Rechenzug10Build(), 1)).operandA, 10);   // "x"
    // Addition row 36 starts with an empty bus, so its first operand is 0.
    EXPECT_EQ(ParseTask(AdditionTask(Rechenzug10Build(), 36)).operandA, 0);
}

// ---- moving persons -------------------------------------------------------------------

Spot P(int j) { return {Spot::Place, j}; }
// P(j) and S(i) keep the move lists below short: place j and seat i.
Spot S(int i) { return {Spot::Seat, i}; }

// One drag from one spot to another, and whether the scene must take it.
struct Move {
    Spot from;
    Spot to;
    bool accepted;
};

// leftAfter is compared with FiguresLeft after the last move. The addition cases expect 2, the
// second operand of row 12, whatever boards; the subtraction cases count down once for each person
// who gets off.
struct DragCase {
    const char* name;
    bool addition;
    int row;
    std::vector<Move> moves;
    int leftAfter;
};

std::ostream& operator<<(std::ostream& os, const DragCase& c) { return os << c.name; }

class rechenzug10_drag_rules : public ::testing::TestWithParam<DragCase> {};

TEST_P(rechenzug10_drag_rules, MovesFollowTheOperation)
{
    const DragCase& c = GetParam();
    // A scene is built for Rechenzug10's seat and place counts and filled from the parsed row,
    // with no form involved.
    BusScene scene({Seats, Places, false});
    const int op = c.addition ? Addition : Subtraction;
    const TaskCode code = ParseTask(c.addition ? AdditionTask(Rechenzug10Build(), c.row)
                                               : SubtractionTask(Rechenzug10Build(), c.row));
    // SetUp receives the operation, the second operand, and a callback that reads each spot's
    // starting occupancy from the parsed flags.
    scene.SetUp(op, code.operandB, [&code](Spot s) { return s.kind == Spot::Seat ? code.seat[s.index] : code.place[s.index]; });
    // The starting head count is kept, so that every move can be checked to neither create nor
    // lose a person.
    const int persons = scene.Persons();
    int step = 0;
    for (const Move& m : c.moves) {
        ++step;
        // The scene is copied before the move, so that a refused move can be compared tag by tag
        // with the state before it.
        const BusScene before = scene;
        // ASSERT ends the case at the first wrong verdict, because each later move assumes the
        // earlier ones went as listed.
        ASSERT_EQ(scene.Move(m.from, m.to), m.accepted) << "move " << step;
        if (!m.accepted) {
            for (int i = 1; i <= Seats; ++i)
                EXPECT_EQ(scene.SeatTag(i), before.SeatTag(i)) << "move " << step;
            for (int j = 1; j <= Places; ++j)
                EXPECT_EQ(scene.PlaceTag(j), before.PlaceTag(j)) << "move " << step;
        } else {
            // An accepted move always empties its source. Seats and places use different empty
            // tags, so the expected one is chosen by the source's kind.
            EXPECT_EQ(scene.Tag(m.from), m.from.kind == Spot::Seat ? SeatEmpty : PlaceEmpty);
        }
        EXPECT_EQ(scene.Persons(), persons) << "a move never adds or removes a person";
    }
    // In row 17 (7 - 2), two persons getting off leaves 0, and only one getting off leaves 1.
    EXPECT_EQ(scene.FiguresLeft(), c.leftAfter);
}

// Addition row 12 is 3 + 2: seats 1-3, persons on places 1 and 2.
// Subtraction row 17 is 7 - 2: seats 1-7, places 1 and 2 framed.
INSTANTIATE_TEST_SUITE_P(
    Moves, rechenzug10_drag_rules,
    ::testing::Values(
        DragCase{"addition_standing_boards_any_empty_seat", true, 12,
                 {{P(2), S(10), true}, {P(1), S(4), true}, {S(10), S(6), true}}, 2},
        DragCase{"addition_standing_moves_to_any_empty_place", true, 12,
                 {{P(1), P(5), true}, {P(5), P(2), false}, {P(5), P(1), true}}, 2},
        DragCase{"addition_seated_never_gets_off", true, 12, {{S(1), P(5), false}, {S(3), P(3), false}}, 2},
        DragCase{"onto_itself_or_occupied_is_refused", true, 12,
                 {{P(1), P(1), false}, {S(1), S(1), false}, {S(1), S(2), false}, {P(1), S(3), false}}, 2},
        DragCase{"empty_spot_moves_nothing", true, 12, {{S(9), S(10), false}, {P(3), P(4), false}}, 2},
        DragCase{"subtraction_two_get_off_onto_any_empty_places", false, 17,
                 {{S(7), P(5), true}, {S(1), P(3), true}, {S(2), P(1), false}, {S(2), S(10), true}}, 0},
        DragCase{"subtraction_standing_moves_along_but_never_back_on", false, 17,
                 {{S(7), P(1), true}, {P(1), P(4), true}, {P(4), S(7), false}, {P(4), S(9), false}}, 1}));

}  // namespace
