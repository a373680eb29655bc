// The task tables against their published listing, and the rules for moving persons played
// move by move on the scene.
#include "tasks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

using namespace rechenzug20;

namespace {

// Addition rows as three ten-character groups and two two-digit numbers; the checks below read the
// first two groups as seats 1-20, the third as the standing places and the numbers as zahl1 and
// zahl2. The first number runs down from 9 to 2, and for each the second runs so that the sum lies
// between 11 and 18.
const QStringList kAdditionListing = {
    "1111111110 0000000000 1100000000 09 02", "1111111110 0000000000 1110000000 09 03",
    "1111111110 0000000000 1111000000 09 04", "1111111110 0000000000 1111100000 09 05",
    "1111111110 0000000000 1111110000 09 06", "1111111110 0000000000 1111111000 09 07",
    "1111111110 0000000000 1111111100 09 08", "1111111110 0000000000 1111111110 09 09",
    "1111111100 0000000000 1110000000 08 03", "1111111100 0000000000 1111000000 08 04",
    "1111111100 0000000000 1111100000 08 05", "1111111100 0000000000 1111110000 08 06",
    "1111111100 0000000000 1111111000 08 07", "1111111100 0000000000 1111111100 08 08",
    "1111111100 0000000000 1111111110 08 09", "1111111000 0000000000 1111000000 07 04",
    "1111111000 0000000000 1111100000 07 05", "1111111000 0000000000 1111110000 07 06",
    "1111111000 0000000000 1111111000 07 07", "1111111000 0000000000 1111111100 07 08",
    "1111111000 0000000000 1111111110 07 09", "1111110000 0000000000 1111100000 06 05",
    "1111110000 0000000000 1111110000 06 06", "1111110000 0000000000 1111111000 06 07",
    "1111110000 0000000000 1111111100 06 08", "1111110000 0000000000 1111111110 06 09",
    "1111100000 0000000000 1111110000 05 06", "1111100000 0000000000 1111111000 05 07",
    "1111100000 0000000000 1111111100 05 08", "1111100000 0000000000 1111111110 05 09",
    "1111000000 0000000000 1111111000 04 07", "1111000000 0000000000 1111111100 04 08",
    "1111000000 0000000000 1111111110 04 09", "1110000000 0000000000 1111111100 03 08",
    "1110000000 0000000000 1111111110 03 09", "1100000000 0000000000 1111111110 02 09",
};

// Subtraction rows seat zahl1 persons across both buses (11 fills the first group and one seat of
// the second) and leave the places group all zero, since nobody stands before the child lets zahl2
// of them get off.
const QStringList kSubtractionListing = {
    "1111111111 1000000000 0000000000 11 09", "1111111111 1000000000 0000000000 11 08",
    "1111111111 1000000000 0000000000 11 07", "1111111111 1000000000 0000000000 11 06",
    "1111111111 1000000000 0000000000 11 05", "1111111111 1000000000 0000000000 11 04",
    "1111111111 1000000000 0000000000 11 03", "1111111111 1000000000 0000000000 11 02",
    "1111111111 1100000000 0000000000 12 09", "1111111111 1100000000 0000000000 12 08",
    "1111111111 1100000000 0000000000 12 07", "1111111111 1100000000 0000000000 12 06",
    "1111111111 1100000000 0000000000 12 05", "1111111111 1100000000 0000000000 12 04",
    "1111111111 1100000000 0000000000 12 03", "1111111111 1110000000 0000000000 13 09",
    "1111111111 1110000000 0000000000 13 08", "1111111111 1110000000 0000000000 13 07",
    "1111111111 1110000000 0000000000 13 06", "1111111111 1110000000 0000000000 13 05",
    "1111111111 1110000000 0000000000 13 04", "1111111111 1111000000 0000000000 14 09",
    "1111111111 1111000000 0000000000 14 08", "1111111111 1111000000 0000000000 14 07",
    "1111111111 1111000000 0000000000 14 06", "1111111111 1111000000 0000000000 14 05",
    "1111111111 1111100000 0000000000 15 09", "1111111111 1111100000 0000000000 15 08",
    "1111111111 1111100000 0000000000 15 07", "1111111111 1111100000 0000000000 15 06",
    "1111111111 1111110000 0000000000 16 09", "1111111111 1111110000 0000000000 16 08",
    "1111111111 1111110000 0000000000 16 07", "1111111111 1111111000 0000000000 17 09",
    "1111111111 1111111000 0000000000 17 08", "1111111111 1111111100 0000000000 18 09",
};

// Checks every row of both tables, plus one row on each side of the range.
TEST(rechenzug20_tables, RowsAreTheListedScenesAndNothingBeyond)
{
    // Asserted first so that the listings can be indexed by r - 1 below without running past their
    // end; it also pins TaskRows to 36.
    ASSERT_EQ(kAdditionListing.size(), TaskRows);
    ASSERT_EQ(kSubtractionListing.size(), TaskRows);
    for (int r = 1; r <= TaskRows; ++r) {
        EXPECT_EQ(AdditionTask(r), kAdditionListing[r - 1]) << "addition row " << r;
        EXPECT_EQ(SubtractionTask(r), kSubtractionListing[r - 1]) << "subtraction row " << r;
    }
    // 0 and 37 are the nearest rows outside 1..36; the tables must answer them with an empty
    // string.
    for (int r : {0, 37}) {
        EXPECT_TRUE(AdditionTask(r).isEmpty());
        EXPECT_TRUE(SubtractionTask(r).isEmpty());
    }
}

// The scene a row describes has as many persons as its operands say.
TEST(rechenzug20_tables, ParsedScenesMatchTheirOperands)
{
    for (int r = 1; r <= TaskRows; ++r) {
        for (bool add : {true, false}) {
            // Each row is parsed once as an addition scene and once as a subtraction scene.
            const SceneCode s = ParseScene(add ? AdditionTask(r) : SubtractionTask(r));
            int seated = 0, standing = 0;
            for (int i = 1; i <= Seats; ++i)
                seated += s.seat[i];
            for (int j = 1; j <= Places; ++j)
                standing += s.person[j];
            SCOPED_TRACE(::testing::Message() << (add ? "addition " : "subtraction ") << r);
            EXPECT_EQ(seated, s.zahl1);
            // A subtraction scene has no standing persons, because the subtrahend is only reached
            // by persons getting off during play.
            EXPECT_EQ(standing, add ? s.zahl2 : 0);
            const int e = Expected(add ? Addition : Subtraction, s.zahl1, s.zahl2);
            // Every task crosses ten: 9 + 2 = 11 up to 9 + 9 = 18 for addition with at most 9
            // seated, and 11 - 9 = 2 up to 18 - 9 = 9 for subtraction with more than 10 seated.
            if (add)
                EXPECT_TRUE(e >= 11 && e <= 18 && s.zahl1 < 10) << e;
            else
                EXPECT_TRUE(e >= 2 && e <= 9 && s.zahl1 > 10) << e;
        }
    }
    // Row 1 traced by hand: nine persons fill seats 1-9, so seat 10 of the left bus is the one
    // still free.
    const SceneCode first = ParseScene(AdditionTask(1));
    EXPECT_TRUE(first.seat[9]);
    EXPECT_FALSE(first.seat[10]);
    EXPECT_EQ(first.zahl1, 9);   // "09"
    EXPECT_EQ(first.zahl2, 2);
}

// ---- moving persons -------------------------------------------------------------------

Spot P(int j) { return {Spot::Place, j}; }
// Shorthand constructors so that the case tables read as P(place) and S(seat).
Spot S(int i) { return {Spot::Seat, i}; }

// One drag in a case; accepted is what Scene::Move must return for it.
struct Move {
    Spot from;
    Spot to;
    bool accepted;
};

// nochAfter is the NochZuBewegen value expected once all moves have run. For subtraction row 7 (11
// - 3), two accepted get-offs leave 1. For row 36 (18 - 9), one leaves 8. In the addition cases it
// stays at 2.
struct DragCase {
    const char* name;
    bool addition;
    int row;
    std::vector<Move> moves;
    int nochAfter;
};

// Lets gtest print a failing parameter by its case name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const DragCase& c) { return os << c.name; }

// Empty fixture; each instance gets its DragCase through GetParam().
class rechenzug20_drag_rules : public ::testing::TestWithParam<DragCase> {};

TEST_P(rechenzug20_drag_rules, MovesFollowTheOperation)
{
    const DragCase& c = GetParam();
    Scene scene;
    const int op = c.addition ? Addition : Subtraction;
    // The scene starts from the parsed table row, with the operation deciding which drags are
    // legal.
    scene.SetUp(ParseScene(c.addition ? AdditionTask(c.row) : SubtractionTask(c.row)), op);
    // Counted once before any move, so that every later step can be held to the same total.
    const int persons = scene.Persons();
    int step = 0;
    for (const Move& m : c.moves) {
        ++step;
        // A copy taken before the move, so that a refused move can be compared field by field
        // against it.
        const Scene before = scene;
        const bool accepted = scene.Move(m.from, m.to);
        // ASSERT rather than EXPECT: once one move goes differently, the later moves of the case
        // start from a different scene and their results say nothing.
        ASSERT_EQ(accepted, m.accepted) << "move " << step;
        if (accepted) {
            // An accepted move empties its source and fills its target, whether that is a seat or
            // a place.
            EXPECT_EQ(scene.Tag(m.from), m.from.kind == Spot::Seat ? SeatEmpty : PlaceEmpty);
            EXPECT_EQ(scene.Tag(m.to), m.to.kind == Spot::Seat ? SeatTaken : PlaceTaken);
        } else {
            // A refused move must leave every seat, every place and the remaining count exactly as
            // they were.
            for (int i = 1; i <= Seats; ++i)
                EXPECT_EQ(scene.SeatTag(i), before.SeatTag(i)) << "move " << step;
            for (int j = 1; j <= Places; ++j)
                EXPECT_EQ(scene.PlaceTag(j), before.PlaceTag(j)) << "move " << step;
            EXPECT_EQ(scene.NochZuBewegen(), before.NochZuBewegen());
        }
        EXPECT_EQ(scene.Persons(), persons) << "a move never adds or removes a person";
    }
    // Checked only after the whole sequence, so refused moves in between must not have changed the
    // count.
    EXPECT_EQ(scene.NochZuBewegen(), c.nochAfter);
}

// Addition row 1 is 9 + 2: seats 1-9 of the left bus, persons on places 1 and 2.
// Subtraction row 7 is 11 - 3: seats 1-11, places 1-3 framed.
INSTANTIATE_TEST_SUITE_P(
    Moves, rechenzug20_drag_rules,
    ::testing::Values(
        DragCase{"addition_standing_gets_on_either_bus", true, 1,
                 {{P(1), S(10), true}, {P(2), S(20), true}, {S(20), S(15), true}}, 2},
        DragCase{"addition_standing_to_any_empty_place", true, 1,
                 {{P(1), P(10), true}, {P(10), P(2), false}, {P(10), P(1), true}}, 2},
        DragCase{"addition_seated_never_gets_off", true, 1,
                 {{S(1), P(5), false}, {S(1), P(3), false}}, 2},
        DragCase{"onto_itself_or_occupied_is_refused", true, 1,
                 {{P(1), P(1), false}, {S(1), S(1), false}, {S(1), S(2), false}, {P(1), S(9), false}}, 2},
        DragCase{"empty_spot_moves_nothing", true, 1,
                 {{S(10), S(11), false}, {P(3), P(4), false}}, 2},
        DragCase{"subtraction_gets_off_onto_framed_places_only", false, 7,
                 {{S(1), P(4), false}, {S(1), P(2), true}, {S(11), P(3), true}}, 1},
        DragCase{"subtraction_standing_moves_along_but_never_back_on", false, 7,
                 {{S(1), P(2), true}, {P(2), P(1), true}, {P(1), P(4), false}, {P(1), S(1), false},
                  {P(1), S(12), false}}, 2},
        DragCase{"subtraction_stops_after_zahl2_got_off", false, 7,
                 {{S(1), P(1), true}, {S(2), P(2), true}, {S(3), P(3), true}, {S(4), P(3), false},
                  {S(4), S(20), true}, {S(20), S(1), true}}, 0},
        DragCase{"subtraction_last_place_of_nine", false, 36,
                 {{S(1), P(9), true}, {S(2), P(10), false}}, 8}));

}  // namespace
