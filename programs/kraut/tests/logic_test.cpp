// Kraut's scene without a window: every sequence of presses and drops keeps the flowers off
// the meadow equal to the count in the vase, and the vase between empty and six.
#include "tasks.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace kraut;

TEST(kraut_scene, AnySequenceOfDragsKeepsTheVaseAndTheMeadowInStep)
{
    std::mt19937 random(7);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Scene s;
    int biggest = 0;
    for (int step = 0; step < 20000; ++step) {
        const bool solved = pick(10) == 0;
        // A press on a flower (any, also one not on the meadow) or on the vase.
        int carried = -1;
        if (pick(3) == 0) {
            if (s.LiftFromVase(solved))
                carried = FromVase;
        } else {
            const int flower = 1 + pick(Flowers);
            if (s.LiftFlower(flower))
                carried = flower;
        }
        if (carried < 0)
            continue;
        ASSERT_EQ(s.OffMeadow(), s.VasenZahl() + 1) << "while carried";
        switch (pick(3)) {
        case 0: s.DropOnVase(carried, pick(10) == 0); break;
        case 1: s.DropOnMeadow(carried); break;
        default: s.DropElsewhere(carried); break;
        }
        ASSERT_EQ(s.OffMeadow(), s.VasenZahl()) << "step " << step;
        ASSERT_GE(s.VasenZahl(), 0);
        ASSERT_LE(s.VasenZahl(), VaseFull);
        biggest = std::max(biggest, s.VasenZahl());
    }
    EXPECT_EQ(biggest, VaseFull);
}

TEST(kraut_scene, ACarriedThingThatIsNoneOfTheFlowersChangesNothing)
{
    Scene s;
    s.LiftFlower(4);
    s.DropOnVase(4, false);
    for (int bad : {-1, 12, 99}) {
        EXPECT_FALSE(s.DropOnVase(bad, false));
        s.DropOnMeadow(bad);
        s.DropElsewhere(bad);
    }
    EXPECT_EQ(s.VasenZahl(), 1);
    EXPECT_EQ(s.OffMeadow(), 1);
    EXPECT_FALSE(s.OnMeadow(4));
}

}  // namespace
