// The rules of Bahnsteig without its window: the draw of totals and first parts over many
// tasks, the colouring of one figure, and the print list's warnings, as case tables.
#include "app.h"
#include "tasks.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <ostream>

using namespace bahnsteig;

namespace {

// Checks Bahnsteig's rules as plain functions, without the window. Draws holds the two task bags
// and the last task, and feeds them back into DrawTask on each next call, so the bag state and the
// shown side carry from draw to draw. The draw tests run once per random seed set through
// vb::SeedRandom. Colouring and the print-row check are case tables, with operator<< giving
// readable case names.
struct Draws {
    const Build& build;
    frame::TaskBag totals, parts;
    Task task;
    Task next(int menueZahl = 0)
    {
        // The last task goes in as well, so the draw can avoid its total and flip its shown side.
        task = DrawTask(task, menueZahl, totals, parts, build);
        return task;
    }
};

class bahnsteig_draw : public ::testing::TestWithParam<int> {
protected:
    // Each parameter seeds the random source, so every seed gives a different but repeatable run
    // of draws.
    void SetUp() override { vb::SeedRandom(GetParam()); }
};

TEST_P(bahnsteig_draw, RandomTotalsComeOnceEachAndNeverTwiceRunning)
{
    for (const Build* build : {&Bahnsteig10(), &Bahnsteig6()}) {
        Draws d{*build};
        // Totals run from 3 to range, so the pool holds range - 2 of them: 8 in Bahnsteig10 and 4
        // in Bahnsteig6.
        const int pool = build->range - 2;
        int previous = 0;
        for (int cycle = 0; cycle < 6; ++cycle) {
            QSet<int> seen;
            for (int i = 0; i < pool; ++i) {
                const Task t = d.next();
                EXPECT_GE(t.GesamtZahl, 3);
                EXPECT_LE(t.GesamtZahl, build->range);
                // previous is not reset between cycles, so the first total of a new round must
                // also differ from the last total of the round before.
                EXPECT_NE(t.GesamtZahl, previous) << "twice running, also across a restart";
                EXPECT_FALSE(seen.contains(t.GesamtZahl)) << "repeated within a cycle";
                seen.insert(t.GesamtZahl);
                previous = t.GesamtZahl;
                EXPECT_GE(t.LinksZahl, 1);
                EXPECT_EQ(t.LinksZahl + t.RechtsZahl, t.GesamtZahl);
            }
        }
    }
}

TEST_P(bahnsteig_draw, AFixedTotalGivesEveryDecompositionOnceThenGoesOnWithoutRepeat)
{
    Draws d{Bahnsteig10()};
    // 5 is fixed first, so the draws of 7 start after another total.
    d.next(5);   // another total was shown before 7 was fixed
    QStringList texts;
    QSet<int> firstParts;
    for (int i = 0; i < 6; ++i) {
        const Task t = d.next(7);
        texts << TaskText(t);
        firstParts.insert(t.LinksZahl);
    }
    EXPECT_EQ(firstParts, (QSet<int>{1, 2, 3, 4, 5, 6})) << texts.join(", ").toStdString();
    // The last of the six first parts, which the seventh draw must not repeat.
    const int sixth = d.task.LinksZahl;
    EXPECT_NE(d.next(7).LinksZahl, sixth) << "the seventh never repeats the sixth";
}

TEST_P(bahnsteig_draw, RandomDrawingGoesOnWhereItStoppedAfterAFixedTotal)
{
    Draws fixed{Bahnsteig10()};
    const int first = fixed.next().GesamtZahl;
    // Two draws with 4 fixed; the totals' bag must not be touched by them.
    fixed.next(4);
    fixed.next(4);
    const Task after = fixed.next(0);
    // The totals' bag was not drawn while the total was fixed: 8 totals, one used.
    EXPECT_NE(after.GesamtZahl, first);
    int used = 0;
    // Counts the bag's used flags: one from the first random draw and one from the draw after the
    // fixed total, so 2.
    for (bool u : fixed.totals.Used)
        used += u;
    EXPECT_EQ(used, 2);
}

TEST_P(bahnsteig_draw, TotalThreeIsACoinTossThatMayRepeat)
{
    Draws d{Bahnsteig6()};
    QSet<int> parts;
    bool repeated = false;
    int previous = 0;
    // Total 3 has only 1 + 2 and 2 + 1; over 40 draws both must come, and at least once the same
    // one twice running.
    for (int i = 0; i < 40; ++i) {
        const Task t = d.next(3);
        EXPECT_TRUE(t.LinksZahl == 1 || t.LinksZahl == 2);
        repeated = repeated || t.LinksZahl == previous;
        previous = t.LinksZahl;
        parts.insert(t.LinksZahl);
    }
    EXPECT_EQ(parts.size(), 2);
    EXPECT_TRUE(repeated);
}

INSTANTIATE_TEST_SUITE_P(Seeds, bahnsteig_draw, ::testing::Values(1, 7, 2024, 31337));

TEST(bahnsteig_task, TheShownSideAlternatesAndTheTextNamesTheFirstPartFirst)
{
    vb::SeedRandom(3);
    Draws d{Bahnsteig10()};
    // The draw flips the side of the task handed in: left gives right, then left, then right,
    // whether or not the total is fixed.
    d.task.ZeigeSeite = LeftShown;   // as the start-up sets it
    EXPECT_EQ(d.next().ZeigeSeite, RightShown);
    EXPECT_EQ(d.next(8).ZeigeSeite, LeftShown);
    EXPECT_EQ(d.next().ZeigeSeite, RightShown);
    // The text always reads total = LinksZahl + RechtsZahl, whichever side is shown.
    EXPECT_EQ(TaskText({7, 3, 4, RightShown}), "7 = 3 + 4");
    EXPECT_EQ(TaskText({10, 9, 1, LeftShown}), "10 = 9 + 1");
}

TEST(bahnsteig_builds, TheTwoBuildsDifferOnlyWhereTheFormDoes)
{
    const Build& ten = Bahnsteig10();
    const Build& six = Bahnsteig6();
    EXPECT_EQ(ten.range, 10);
    EXPECT_EQ(six.range, 6);
    EXPECT_EQ(ten.places, 10);
    EXPECT_EQ(six.places, 6);
    EXPECT_EQ(ten.buttons, 9);
    EXPECT_EQ(six.buttons, 6);
    EXPECT_EQ(ten.helpId, 7);
    EXPECT_EQ(six.helpId, 6);
    // The pool is range - 2: 10 - 2 = 8 and 6 - 2 = 4.
    EXPECT_EQ(ten.totalsPool(), 8);
    EXPECT_EQ(six.totalsPool(), 4);
    EXPECT_DOUBLE_EQ(six.groundRight, 12.5);
    // Five places side by side, a gap, the rest: every place begins on the grey band.
    for (const Build* b : {&ten, &six}) {
        for (int k = 1; k < b->places; ++k)
            EXPECT_EQ(b->slotLeft[k] - b->slotLeft[k - 1], k == 5 ? 1320 : 720);
        EXPECT_EQ(b->slotLeft[0], b->bandLeft);
        // The last place must still start inside the band.
        EXPECT_LT(b->slotLeft[b->places - 1], b->bandLeft + b->bandWidth);
    }
}

// ---- colouring --------------------------------------------------------------------------

struct PaintCase {
    const char* name;
    int tag, mode, links, rechts;
    int tagAfter, linksAfter, rechtsAfter;
    bool ends;
};

std::ostream& operator<<(std::ostream& os, const PaintCase& c) { return os << c.name; }

class bahnsteig_paint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(bahnsteig_paint, OneClickOnAPlace)
{
    const PaintCase& c = GetParam();
    int links = c.links, rechts = c.rechts;
    // links and rechts are copies, because PaintFigure may lower them by one; GreyTurnsRed goes
    // from 3 reds left to 2.
    const Paint p = PaintFigure(c.tag, c.mode, links, rechts);
    EXPECT_EQ(p.tag, c.tagAfter);
    EXPECT_EQ(links, c.linksAfter);
    EXPECT_EQ(rechts, c.rechtsAfter);
    EXPECT_EQ(p.endsMode, c.ends);
}

// A grey place takes the colour of the mode while some of that colour remain; taking the last one
// ends the mode. Red and yellow places keep their colour, and so do places tagged TagYellow, which
// empty places share. A used-up colour changes nothing and ends the mode on any click.
INSTANTIATE_TEST_SUITE_P(
    Cases, bahnsteig_paint,
    ::testing::Values(
        PaintCase{"GreyTurnsRed", TagGrey, Red, 3, 4, TagRed, 2, 4, false},
        PaintCase{"TheLastRedEndsTheMode", TagGrey, Red, 1, 4, TagRed, 0, 4, true},
        PaintCase{"GreyTurnsYellow", TagGrey, Yellow, 3, 4, TagYellow, 3, 3, false},
        PaintCase{"TheLastYellowEndsTheMode", TagGrey, Yellow, 0, 1, TagYellow, 0, 0, true},
        PaintCase{"NoColourChosenPaintsNothing", TagGrey, NoColour, 3, 4, TagGrey, 3, 4, false},
        PaintCase{"RedStaysRed", TagRed, Yellow, 3, 4, TagRed, 3, 4, false},
        PaintCase{"YellowStaysYellow", TagYellow, Red, 3, 4, TagYellow, 3, 4, false},
        PaintCase{"AnEmptyPlaceTakesNoColour", TagYellow, Yellow, 3, 4, TagYellow, 3, 4, false},
        PaintCase{"UsedUpRedEndsOnAnyPlace", TagGrey, Red, 0, 4, TagGrey, 0, 4, true},
        PaintCase{"UsedUpYellowEndsOnAPaintedOne", TagRed, Yellow, 3, 0, TagRed, 3, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- print list -------------------------------------------------------------------------

const QString kEmpty = QStringLiteral("Achtung! Fehler in der Aufgabe: Ein Summand muss \"leer\" sein!");
const QString kBoth = QStringLiteral("Achtung! Fehler in der Aufgabe: Ein Summand muss \"leer\" bleiben!");
const QString kLarge = QStringLiteral("Achtung! Fehler in der Aufgabe: Der Summand muss kleiner als die Summe sein!");

TEST(bahnsteig_checkrow, WarningsInTheirOrder)
{
    struct Case {
        ZerlegungsAufgabe row;
        QStringList warnings;
    };
    // A row with a sum and exactly one summand passes if that summand is smaller than the sum, so
    // 5 = "" + "5" warns. With both filled only kBoth appears, even for 9 and 9 with sum 3. A sum
    // of 0 with no summands gives kEmpty, then kLarge twice.
    const Case cases[] = {
        {{7, "3", ""}, {}},
        {{7, "", "6"}, {}},
        {{6, "", "5"}, {}},
        {{5, "", "5"}, {kLarge}},
        {{4, "6", ""}, {kLarge}},
        {{7, "", ""}, {kEmpty}},
        {{7, "3", "4"}, {kBoth}},
        {{0, "", ""}, {kEmpty, kLarge, kLarge}},   // a row button pressed alone
        {{3, "9", "9"}, {kBoth}},
    };
    // A failing row is printed as "sum = summand1 + summand2".
    for (const Case& c : cases)
        EXPECT_EQ(CheckRow(c.row), c.warnings)
            << c.row.Summe << " = " << c.row.Summand1.toStdString() << " + " << c.row.Summand2.toStdString();
}

}  // namespace
