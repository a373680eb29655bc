// The game's rules as tables: the die kept on the track, the order of the judging tests, whose
// move follows in each mode, the clock and the result line; then moves played on the game
// state with a die that rolls what the test says.
#include "game.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

using namespace kegeln;

namespace {

// ---- the die kept on the track ----------------------------------------------------------

struct ClampCase {
    // Used as the gtest suffix of each case and printed by PrintTo, so each must be unique and
    // made only of letters, digits or underscores.
    const char* name;
    // n is the track length; red moves up toward n and yellow down toward 0, so the cases expect
    // red to show min(roll, n - ballPos) and yellow min(roll, ballPos), e.g. red at 18 of 20
    // rolling 5 shows 2.
    int n, ballPos, roll;
    bool red;
    int shown;
};

// Makes gtest print the case name instead of the struct's raw bytes when a case fails.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class kegeln_clamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(kegeln_clamp, TheDieShowsAtMostTheWayToTheEnd)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(ClampWurf(c.n, c.ballPos, c.roll, c.red), c.shown);
}

// The last argument names each instance after its case, so a failure reads as
// kegeln_clamp/Cases/Red18Plus5ShowsTwo.
INSTANTIATE_TEST_SUITE_P(
    Cases, kegeln_clamp,
    ::testing::Values(ClampCase{"Red18Plus5ShowsTwo", 20, 18, 5, true, 2},
                      ClampCase{"Red18Plus2Stays", 20, 18, 2, true, 2},
                      ClampCase{"RedFromTheMiddleUnclamped", 20, 10, 6, true, 6},
                      ClampCase{"Yellow3Minus6ShowsThree", 20, 3, 6, false, 3},
                      ClampCase{"Yellow1Minus1Stays", 20, 1, 1, false, 1},
                      ClampCase{"YellowNearTheTopUnclamped", 20, 19, 6, false, 6},
                      ClampCase{"Kegeln10Red5Plus6ShowsFive", 10, 5, 6, true, 5},
                      ClampCase{"Kegeln10Red5Plus5Stays", 10, 5, 5, true, 5},
                      ClampCase{"Kegeln10Yellow5Minus6ShowsFive", 10, 5, 6, false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- judging ----------------------------------------------------------------------------

struct JudgeCase {
    const char* name;
    int n;
    bool red;
    // kartenStufe is 0 for a first answer and 1 for the answer after a yellow card; wurf is the
    // die already clamped to the track.
    int ballPos, wurf, answer, kartenStufe;
    // Goal is decided by the flag together with ballPos plus or minus wurf reaching the end, not
    // by the answer: red 5 + 5 on a track of 10 with the flag is a goal even when the answer is 3.
    bool torFlag;
    // The expected order of the tests is goal, then right answer, then card: wrong with
    // kartenStufe 0 gives YellowCard, with 1 gives RedCard.
    Outcome outcome;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class kegeln_judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(kegeln_judge, TheFirstTestThatHoldsDecides)
{
    const JudgeCase& c = GetParam();
    EXPECT_EQ(EvaluateMove(c.n, c.red, c.ballPos, c.wurf, c.answer, c.kartenStufe, c.torFlag),
              c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, kegeln_judge,
    ::testing::Values(
        JudgeCase{"RedReachesTwenty", 20, true, 18, 2, 20, 0, true, Outcome::Goal},
        JudgeCase{"YellowReachesZero", 20, false, 3, 3, 0, 0, true, Outcome::Goal},
        // A goal is judged before the card: the second answer scores too.
        JudgeCase{"GoalAfterAYellowCard", 20, true, 18, 2, 20, 1, true, Outcome::Goal},
        // The goal test asks for the flag: without it the end of the track is a plain answer.
        JudgeCase{"EndWithoutTheFlagIsNoGoal", 20, true, 18, 2, 20, 0, false, Outcome::Right},
        // A flag left over from an earlier move makes any answer at the end a goal: the
        // game must never carry it into a new move.
        JudgeCase{"LeftOverFlagScoresAWrongAnswer", 10, true, 5, 5, 3, 0, true, Outcome::Goal},
        JudgeCase{"FlagAwayFromTheEndIsNoGoal", 20, true, 10, 3, 13, 0, true, Outcome::Right},
        JudgeCase{"RedRight", 20, true, 10, 4, 14, 0, false, Outcome::Right},
        JudgeCase{"RedWrongFirst", 20, true, 10, 4, 13, 0, false, Outcome::YellowCard},
        JudgeCase{"RedRightSecond", 20, true, 10, 4, 14, 1, false, Outcome::Right},
        JudgeCase{"RedWrongSecond", 20, true, 10, 4, 6, 1, false, Outcome::RedCard},
        JudgeCase{"YellowRight", 20, false, 7, 3, 4, 0, false, Outcome::Right},
        JudgeCase{"YellowAddedIsWrong", 20, false, 7, 3, 10, 0, false, Outcome::YellowCard},
        JudgeCase{"YellowWrongSecond", 10, false, 7, 3, 5, 1, false, Outcome::RedCard}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- turns ------------------------------------------------------------------------------

TEST(kegeln_turns, SidesAlternateAndTheComputerTakesItsSide)
{
    struct Row {
        int spielModus, first, second, third;
    };
    // Each row lists the mode and who moves first, second and third; the third equals the first,
    // so two calls of NextAmZug return to the opening side.
    const Row rows[] = {
        {ZweiSpieler, KindRot, KindGelb, KindRot},
        {ComputerRot, PcRot, KindGelb, PcRot},
        {ComputerGelb, KindRot, PcGelb, KindRot},
    };
    for (const Row& r : rows) {
        // Labels any failure inside the loop with the mode being checked.
        SCOPED_TRACE(r.spielModus);
        EXPECT_EQ(FirstAmZug(r.spielModus), r.first);
        EXPECT_EQ(NextAmZug(r.first, r.spielModus), r.second);
        EXPECT_EQ(NextAmZug(r.second, r.spielModus), r.third);
    }
}

// ---- clock and result -------------------------------------------------------------------

TEST(kegeln_clock, TwoDigitsEachSideUpToTenMinutes)
{
    // Minutes and seconds are both padded to two digits; 599 seconds is 9 minutes 59, shown as
    // 09:59, and 600 reaches 10:00.
    const std::pair<int, const char*> rows[] = {{0, "00:00"},   {9, "00:09"},   {10, "00:10"},
                                                {59, "00:59"},  {60, "01:00"},  {300, "05:00"},
                                                {599, "09:59"}, {600, "10:00"}};
    // The streamed seconds name the failing row.
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(ClockText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(kegeln_result, TheLineNamesTheWinnerFromTheChildsSide)
{
    struct Row {
        int spielModus, rot, gelb;
        const char* text;
    };
    // In the computer modes the child plays the side the computer does not: with ComputerRot and
    // red ahead 2:1 the child has lost. A draw reads the same in every mode, and the 12:3 row
    // checks two-digit scores.
    const Row rows[] = {
        {ZweiSpieler, 3, 3, "Gleichstand!"},       {ComputerRot, 3, 3, "Gleichstand!"},
        {ComputerGelb, 0, 0, "Gleichstand!"},      {ZweiSpieler, 0, 1, "Gelb hat gewonnen!"},
        {ZweiSpieler, 2, 1, "Rot hat gewonnen!"},  {ComputerRot, 2, 1, "Du hast verloren!"},
        {ComputerRot, 1, 2, "Du hast gewonnen!"},  {ComputerGelb, 2, 1, "Du hast gewonnen!"},
        {ComputerGelb, 1, 2, "Du hast verloren!"}, {ZweiSpieler, 12, 3, "Rot hat gewonnen!"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ResultText(r.spielModus, r.rot, r.gelb), QString::fromUtf8(r.text))
            << r.spielModus << " " << r.rot << ":" << r.gelb;
}

// ---- moves ------------------------------------------------------------------------------

// A game whose die rolls what the test queues; an empty queue rolls a 1.
class kegeln_game : public ::testing::Test {
protected:
    Game make(int n, int spielModus)
    {
        // The lambda reads the fixture's queue each time the game rolls, so draws pushed after
        // make, even after Begin, still reach the game; an empty queue returns 0.0, which rolls a
        // 1.
        Game g(n, [this] {
            if (draws.empty())
                return 0.0;
            const double d = draws.front();
            draws.pop_front();
            return d;
        });
        // Mode and game time are set before Begin, which reads them.
        g.SpielModus = spielModus;
        g.SpielZeit = 300;
        return g;
    }
    // The fraction that makes Int(Rnd * sides) + 1 roll `face`.
    void roll(int face, int sides = 6) { draws.push_back((face - 0.5) / sides); }

    // Consumed front first, one fraction per die roll; roll(4) pushes 3.5 / 6, and Int(0.583 * 6)
    // + 1 gives 4, the middle of the face keeping rounding away from its edges.
    std::deque<double> draws;
};

TEST_F(kegeln_game, TwoChildrenRightWrongRedCardAndGoal)
{
    Game g = make(20, ZweiSpieler);
    // Red opens in two-player mode, and the ball starts in the middle of the 20 fields.
    g.Begin();
    EXPECT_EQ(g.AmZug, KindRot);
    EXPECT_EQ(g.BallPos, 10);
    EXPECT_EQ(g.Answer(14), Outcome::Ignored) << "no answer before the roll";

    // From 10, a 4 means red must answer 14.
    roll(4);
    ASSERT_TRUE(g.Roll());
    EXPECT_FALSE(g.Roll()) << "one roll a move";
    EXPECT_EQ(g.Answer(14), Outcome::Right);
    EXPECT_EQ(g.BallPos, 14);
    EXPECT_TRUE(g.Pausing);
    // A right answer leads to the short pause, during which neither Roll nor Answer takes effect.
    EXPECT_EQ(g.Pause, KurzePause);
    EXPECT_EQ(g.Answer(14), Outcome::Ignored) << "no answer in the pause";
    EXPECT_FALSE(g.Roll()) << "no roll in the pause";

    g.EndPause();
    EXPECT_EQ(g.AmZug, KindGelb);
    // Start holds where the new move begins, the ball's place after the last right answer.
    EXPECT_EQ(g.Start, 14);
    roll(5);
    ASSERT_TRUE(g.Roll());
    // Yellow moves down, so 14 - 5 = 9 is right; 19 adds the die and earns the first card.
    EXPECT_EQ(g.Answer(19), Outcome::YellowCard);
    EXPECT_EQ(g.Ergebnis, 19) << "the wrong answer stays";
    EXPECT_FALSE(g.Pausing) << "the same child answers again";
    EXPECT_EQ(g.Answer(8), Outcome::RedCard);
    EXPECT_FALSE(g.Ergebnis.has_value());
    EXPECT_EQ(g.BallPos, 14) << "the ball stays";
    EXPECT_TRUE(g.Pausing);

    // After the red card the move passes and the card level is reset for the next side.
    g.EndPause();
    EXPECT_EQ(g.AmZug, KindRot) << "the move passes after a red card";
    EXPECT_EQ(g.KartenStufe, 0);
    // From 14 a 6 reaches exactly 20, so the die is not clamped and 20 is the goal answer.
    roll(6);
    ASSERT_TRUE(g.Roll());
    EXPECT_EQ(g.Wurf, 6);
    EXPECT_EQ(g.Answer(20), Outcome::Goal);
    EXPECT_EQ(g.RoteTore, 1);
    EXPECT_EQ(g.Pause, LangePause);
    EXPECT_TRUE(g.TorFlag);

    // Ending the goal pause sets the ball back to 10, clears the flag and sets the pause back to
    // short.
    g.EndPause();
    EXPECT_EQ(g.BallPos, 10) << "back to the middle";
    EXPECT_FALSE(g.TorFlag);
    EXPECT_EQ(g.Pause, KurzePause);
    EXPECT_EQ(g.AmZug, KindGelb) << "the side that did not score moves next";
}

TEST_F(kegeln_game, TheComputerRollsOneToFiveAndIsAlwaysRight)
{
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        Game g = make(20, ComputerRot);
        // This draw is used up by the child's die before the computer's die draws the next one.
        roll(6);                           // the child's die, drawn and replaced
        // Over five faces the same fraction still lands within 1 to 5: face 6 gives 5.5 / 6 * 5 =
        // 4.58, which rolls a 5.
        draws.push_back((face - 0.5) / 6); // the computer's die over five faces
        // In ComputerRot, Begin lets the computer move at once: its answer equals the new ball
        // position, and the long pause follows.
        g.Begin();
        EXPECT_EQ(g.AmZug, PcRot) << "the computer opens in mode 1";
        EXPECT_GE(g.Wurf, 1);
        EXPECT_LE(g.Wurf, 5);
        EXPECT_EQ(g.BallPos, 10 + g.Wurf);
        EXPECT_EQ(g.Ergebnis, g.BallPos);
        EXPECT_TRUE(g.Pausing);
        EXPECT_EQ(g.Pause, LangePause);
        EXPECT_EQ(g.Answer(g.BallPos), Outcome::Ignored) << "the child can't answer for it";
        g.EndPause();
        EXPECT_EQ(g.AmZug, KindGelb);
        EXPECT_FALSE(g.Pausing);
    }
}

TEST_F(kegeln_game, TheComputerScoresOnTheYellowSideAndThePauseIsLong)
{
    // On a track of 10 the middle is 5, so red's 5 reaches 10.
    Game g = make(10, ComputerGelb);
    g.Begin();
    roll(5);
    ASSERT_TRUE(g.Roll());
    ASSERT_EQ(g.Answer(10), Outcome::Goal);
    // The 1 is drawn before the computer's die; roll(5, 5) pushes 4.5 / 5 = 0.9, and Int(0.9 * 5)
    // + 1 is 5.
    roll(1);
    roll(5, 5);
    // Ending red's goal pause puts the ball back at 5, and the computer rolls 5 down to 0 for
    // yellow's goal.
    g.EndPause();          // the computer moves at once from the middle: 5 - 5
    EXPECT_EQ(g.AmZug, PcGelb);
    EXPECT_EQ(g.RoteTore, 1);
    EXPECT_EQ(g.GelbeTore, 1);
    EXPECT_TRUE(g.TorFlag);
    EXPECT_EQ(g.Pause, LangePause);
    // After yellow's goal the ball returns to the middle and red's child moves.
    g.EndPause();
    EXPECT_EQ(g.AmZug, KindRot);
    EXPECT_EQ(g.BallPos, 5);
}

TEST_F(kegeln_game, ANewGameStartsCleanAfterAGameThatEndedInAGoalPause)
{
    Game g = make(10, ZweiSpieler);
    g.Begin();
    roll(6);
    ASSERT_TRUE(g.Roll());
    ASSERT_EQ(g.Answer(10), Outcome::Goal);
    // Stop leaves the game inside the goal pause with the flag still set, the case Begin must
    // clear.
    g.Stop();              // the clock ended the game before the pause was over

    // Begin resets the flag, the pause state, the pause length and the scores.
    g.Begin();
    EXPECT_FALSE(g.TorFlag);
    EXPECT_FALSE(g.Pausing);
    EXPECT_EQ(g.Pause, KurzePause);
    EXPECT_EQ(g.RoteTore, 0);
    // From 5 a 5 reaches 10, so a leftover flag would turn the wrong answer 3 into a goal.
    roll(5);
    ASSERT_TRUE(g.Roll());
    EXPECT_EQ(g.Answer(3), Outcome::YellowCard) << "a wrong answer is no goal";
}

TEST_F(kegeln_game, TheClockEndsTheGameOnTheTickOfTheGameTime)
{
    Game g = make(20, ZweiSpieler);
    g.SpielZeit = 300;
    g.Begin();
    // Each call counts one second; on the 299 ticks before the game time ends, Tick returns false.
    for (int s = 1; s < 300; ++s)
        ASSERT_FALSE(g.Tick()) << s;
    // The 300th tick reaches SpielZeit and ends the game, and the clock shows the full five
    // minutes.
    EXPECT_TRUE(g.Tick());
    EXPECT_EQ(ClockText(g.Sekunden), "05:00");
}

}  // namespace
