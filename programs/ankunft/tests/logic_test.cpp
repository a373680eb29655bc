// Ankunft's scene rules without a window: what a press lifts, where a drop puts the figure,
// and that no drop ever makes or loses a figure.
#include "tasks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace ankunft;

// Index 0 is not a real spot; the cases below use place(0) as a figure coming from nowhere.
Spot seat(int i) { return {Spot::Seat, i}; }
Spot place(int j) { return {Spot::Place, j}; }

// Figures on the seats named, the others on the platform from place 1 on.
Scene withSeated(std::initializer_list<int> seats)
{
    Scene s;
    s.Ausgangslage();
    // Figures leave the platform from its right end, so the seats named empty places 10, 9, 8 and
    // so on. For {3, 8, 9}, place 10 goes to seat 3, place 9 to seat 8 and place 8 to seat 9,
    // which leaves places 8 to 10 empty.
    int j = Places;
    for (int i : seats) {
        // A refused setup drop fails the test, but the scene is still returned.
        EXPECT_TRUE(s.DropOnSeat(place(j), i));
        --j;
    }
    return s;
}

TEST(AnkunftScene, StartsEmptyAndAusgangslagePutsAllTenOnThePlatform)
{
    Scene s;
    // A fresh Scene holds no figures until Ausgangslage fills the platform.
    EXPECT_EQ(s.Seated() + s.Waiting(), 0);
    for (int i = 1; i <= Seats; ++i)
        EXPECT_EQ(s.SeatTag(i), SeatEmpty);
    s.Ausgangslage();
    for (int j = 1; j <= Places; ++j)
        EXPECT_EQ(s.PlaceTag(j), PlaceTaken);
    EXPECT_EQ(s.Waiting(), 10);
    EXPECT_FALSE(IsRight(s, 1));
}

TEST(AnkunftScene, DropsByWhereTheFigureComesFromAndWhereItIsDropped)
{
    struct Case {
        const char* name;
        std::initializer_list<int> seated;   // before the drop
        Spot from;
        // For platform drops, only the source counts: DropOnPlatform is given no target place.
        Spot to;                             // a seat, or a place standing for the platform
        bool taken;
        int landsOn;                         // platform drops: the place that takes it
    };
    // The last two platform cases follow from withSeated. {3, 8, 9} leaves places 8 to 10 free, so
    // 8 is the lowest. {1} frees only place 10, so the figure lands there even though it was aimed
    // at place 1.
    const Case cases[] = {
        {"platform to empty seat", {}, place(4), seat(7), true, 0},
        {"platform to taken seat", {7}, place(4), seat(7), false, 0},
        {"seat to empty seat", {3}, seat(3), seat(7), true, 0},
        {"seat onto itself", {3}, seat(3), seat(3), false, 0},
        {"seat to taken seat", {3, 7}, seat(3), seat(7), false, 0},
        {"empty seat lifted", {}, seat(2), seat(5), false, 0},
        {"empty place lifted", {1}, place(10), seat(5), false, 0},
        {"place onto the platform", {}, place(4), place(7), false, 0},
        {"seat to the platform: first empty place", {3, 8, 9}, seat(8), place(2), true, 8},
        {"seat to the platform over a waiting figure", {1}, seat(1), place(1), true, 10},
        {"nowhere to a seat", {}, place(0), seat(1), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s = withSeated(c.seated);
        // This copy is used to show that a refused drop changes no Tag at all.
        const Scene before = s;
        bool taken = false;
        if (c.to.kind == Spot::Seat) {
            taken = s.DropOnSeat(c.from, c.to.index);
        } else {
            const int j = s.DropOnPlatform(c.from);
            // DropOnPlatform returns the place that takes the figure, or 0 when the drop is
            // refused.
            taken = j != 0;
            EXPECT_EQ(j, c.landsOn);
        }
        EXPECT_EQ(taken, c.taken);
        // Accepted or refused, a drop never changes the total number of figures.
        EXPECT_EQ(s.Seated() + s.Waiting(), before.Seated() + before.Waiting());
        if (!taken) {
            for (int i = 1; i <= Seats; ++i)
                EXPECT_EQ(s.SeatTag(i), before.SeatTag(i)) << "seat " << i;
            for (int j = 1; j <= Places; ++j)
                EXPECT_EQ(s.PlaceTag(j), before.PlaceTag(j)) << "place " << j;
            continue;
        }
        EXPECT_EQ(s.Tag(c.from), c.from.kind == Spot::Seat ? SeatEmpty : PlaceEmpty);
        if (c.to.kind == Spot::Seat)
            EXPECT_EQ(s.SeatTag(c.to.index), SeatTaken);
        else
            EXPECT_EQ(s.PlaceTag(c.landsOn), PlaceTaken);
    }
}

TEST(AnkunftScene, FiguresCarriedBackFillThePlacesFromTheFirstUpward)
{
    Scene s;
    s.Ausgangslage();
    for (int j : {2, 5, 6})
        ASSERT_TRUE(s.DropOnSeat(place(j), j));
    // Places 2, 5 and 6 are the empty ones, and returns fill the lowest first, whichever seat they
    // come from.
    EXPECT_EQ(s.DropOnPlatform(seat(6)), 2);
    EXPECT_EQ(s.DropOnPlatform(seat(2)), 5);
    EXPECT_EQ(s.DropOnPlatform(seat(5)), 6);
    EXPECT_EQ(s.Waiting(), 10);
}

// Any sequence of drops keeps the ten figures.
TEST(AnkunftScene, RandomDropsNeverMakeOrLoseAFigure)
{
    // The fixed seed makes the 5000 steps the same on every run.
    std::mt19937 rng(20250307);
    std::uniform_int_distribution<int> pick(0, 20);
    Scene s;
    s.Ausgangslage();
    for (int step = 0; step < 5000; ++step) {
        const int a = pick(rng), b = pick(rng);
        // pick yields 0 to 20. Values up to 10 name a place, with 0 meaning nowhere, and 11 to 20
        // name seat value-10. For b, up to 10 means a drop on the platform.
        const Spot from = a <= 10 ? place(a) : seat(a - 10);
        if (b <= 10)
            s.DropOnPlatform(from);
        else
            s.DropOnSeat(from, b - 10);
        ASSERT_EQ(s.Seated() + s.Waiting(), 10) << "step " << step;
    }
}

TEST(AnkunftScene, TheCheckCountsSeatedFiguresWhereverTheySit)
{
    for (int target = 1; target <= Targets; ++target) {
        EXPECT_FALSE(IsRight(withSeated({}), target));
        Scene s;
        s.Ausgangslage();
        for (int k = 0; k < target; ++k)
            ASSERT_TRUE(s.DropOnSeat(place(k + 1), Seats - k));
        EXPECT_TRUE(IsRight(s, target)) << target;
        // One below the seated count must fail; for target 1 this asks IsRight with 0.
        EXPECT_FALSE(IsRight(s, target - 1));
    }
}

}  // namespace
