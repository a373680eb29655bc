// Bahnsteig10 and Bahnsteig6 played as a child and a teacher would: started with a command line,
// tasks read from the scene, children painted by clicks, answers given by buttons and keys,
// the total fixed from the right-click menu, the results form answered by a script; then the
// pupil protocol and the recorded program starts tell what happened.
#include "brushgeometry.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "protokoll.h"
#include "ruvorglobal.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <ostream>

namespace {

using frame::G;
using namespace bahnsteig;

// Drives Form1 end to end. Each test starts a build with an option file and an optional command
// line, then acts through clicks, key presses and scripted popup answers. It checks captions,
// picture cache keys, place Tags, the counters in G() and the pupil protocol lines. The fixture
// bundles the repeated steps: start sets the title before starting, choose registers the menu
// answer before the right click that opens the menu, poseTask repeats menu draws until the wanted
// task stands, and painting checks mode, pointer and cursor together. bahnsteig_builds runs a test
// once per build, chosen by the parameter 6 or 10.
class bahnsteig_form : public frametest::MathProgramTest {
protected:
    // The application title comes with the build at the start.
    void SetUp() override { SetUpProgram(QString(), QStringLiteral(STAGE_RUVOR)); }

    static frame::MathOptions options(int protSave = 0, int proto = 0)
    {
        // C++20 designated initializers must follow the member order of frame::MathOptions, so
        // these three stay in this order; protSave 1 is what the tests pass wherever they read
        // pupilTaskLines afterwards.
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptProtSave = protSave};
    }

    // nullptr when the start ended the program.
    Form1* start(const Build& build, const QString& command = {}, const frame::MathOptions& o = options())
    {
        // The title is set first, then the form is started from the option bytes, the command and
        // the build.
        vb::SetAppTitle(QLatin1String(build.title));
        return StartWithOptionFile<Form1>(frame::MathOptionBytes(o), command, build);
    }

    static bool shows(Form1* f, int k, const char* stem)
    {
        // Cache keys are compared, so this holds only when the place carries the same pixmap data
        // Pic returns for the stem; a separately loaded copy of the same image would give a
        // different key.
        return f->Bild[k]->Picture().cacheKey() == f->Pic(QLatin1String(stem)).cacheKey();
    }

    // The part the child enters.
    static int missing(Form1* f)
    {
        // The child fills the side that is not shown: with the left part shown the answer is
        // RechtsZahl, otherwise LinksZahl; for 6 = 2 + 4 with the right side shown this gives 2.
        return f->ZeigeSeite() == LeftShown ? f->TheTask().RechtsZahl : f->TheTask().LinksZahl;
    }
    // Befehl1[i] carries the caption i + 1, as the start-up test checks for the last button, so
    // digit d is button d - 1.
    static void answerRight(Form1* f) { ClickOn(f->Befehl1[missing(f) - 1]); }
    // Index missing % buttons is the digit one above the answer, wrapping to 1 at the top: missing
    // 2 gives Befehl1[2], the "3"; in Bahnsteig10 missing 9 gives Befehl1[0], the "1".
    static void answerWrong(Form1* f) { ClickOn(f->Befehl1[missing(f) % f->TheBuild().buttons]); }

    // The teacher's right click on the total and a choice in its menu.
    void choose(Form1* f, const QString& item)
    {
        // The answer is registered before the click because the click opens the menu; the name
        // check runs when the menu appears.
        AnswerPopup(item, [](vb::Menu* m) { EXPECT_EQ(m->Name(), "MMenu"); });
        QTest::mouseClick(f->Gesamt, Qt::RightButton);
        // Lets the menu choice take effect before the caller reads the form.
        ProcessEvents();
    }

    // Fixes the total and takes menu tasks until the first part is `a` (shown on `side`, if
    // one is asked for).
    void poseTask(Form1* f, int total, int a, int side = 0)
    {
        const auto posed = [&] {
            // The side is checked only when one is asked for; 0 accepts either.
            return f->GesamtZahl() == total && f->TheTask().LinksZahl == a && (side == 0 || f->ZeigeSeite() == side);
        };
        // Each menu choice draws a new task of that total at random, so the wanted first part and
        // side may take several tries; 40 bounds the loop.
        for (int i = 0; i < 40 && !posed(); ++i)
            choose(f, QStringLiteral("m%1").arg(total));
        ASSERT_TRUE(posed());
    }

    // A click on the form where no control is.
    static void clickFreeArea(Form1* f)
    {
        // The point (150, 60) is given in Client coordinates and mapped into the form, and the
        // click goes to the window so whatever lies at that point receives it.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, f->Client()->mapTo(f, QPoint(150, 60)));
    }

    static bool painting(Form1* f, int mode)
    {
        // Both the mode field and the pointer must agree; a mode left set while the pointer
        // changed back fails here.
        if (f->MalModus != mode)
            return false;
        // Without a colour: the default screen pointer, no override cursor, and neither colour
        // button held down.
        if (mode == NoColour)
            return vb::ScreenMousePointer() == vb::PointerDefault && QGuiApplication::overrideCursor() == nullptr &&
                   !f->Bild11->Value() && !f->Bild12->Value();
        // Bild11 is the red brush and Bild12 the yellow one; the custom pointer must show that
        // brush's icon and the override cursor's hot spot must sit at the brush tip.
        const QPixmap& icon = mode == Red ? f->Bild11->MouseIcon : f->Bild12->MouseIcon;
        return vb::ScreenMousePointer() == vb::PointerCustom &&
               vb::ScreenMouseIcon().toImage() == icon.toImage() &&
               QGuiApplication::overrideCursor()->hotSpot() == QPoint(kq::BrushTipX, kq::BrushTipY);
    }
};

class bahnsteig_builds : public bahnsteig_form, public ::testing::WithParamInterface<int> {
protected:
    // The parameter 6 selects Bahnsteig6; any other value gives Bahnsteig10.
    const Build& build() const { return GetParam() == 6 ? Bahnsteig6() : Bahnsteig10(); }
};

// ---- start-up and tasks -----------------------------------------------------------------

TEST_P(bahnsteig_builds, TheFirstTaskShowsItsSecondPartThenTheSidesAlternate)
{
    Form1* f = start(build());
    ASSERT_TRUE(f && f->IsLoaded());
    // A clean start raises no message box.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("KQ Bahnsteig %1 - Mengen- und Zahlzerlegung ;   <F6> für Lehrermenü").arg(GetParam()));
    EXPECT_EQ(G().BildEndung, "bsh");
    EXPECT_EQ(f->Befehl1[build().buttons - 1]->Caption(), QString::number(build().buttons));
    EXPECT_EQ(f->m[build().range]->Caption(), QString::number(build().range));
    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, build().helpId);
    EXPECT_TRUE(helps[0].file.endsWith("/VadorAdaro.html"));

    QSet<int> totals;
    // Two rounds of the totals pool of range - 2 totals, so 16 tasks in Bahnsteig10 and 8 in
    // Bahnsteig6.
    for (int t = 1; t <= 2 * (build().range - 2); ++t) {
        const Task task = f->TheTask();
        const bool left = task.ZeigeSeite == LeftShown;
        // The first task shows the right part (t = 1 is odd), then the side alternates with every
        // task.
        EXPECT_EQ(left, t % 2 == 0) << "task " << t;
        EXPECT_EQ(f->Links->Caption(), left ? QString::number(task.LinksZahl) : QString());
        EXPECT_EQ(f->Rechts->Caption(), left ? QString() : QString::number(task.RechtsZahl));
        EXPECT_EQ(f->Gesamt->Caption(), QString::number(task.GesamtZahl));
        for (int k = 1; k <= build().places; ++k) {
            const bool figure = k <= task.GesamtZahl;
            // A place within the total holds a grey figure with Tag "0"; a place beyond it is
            // empty with Tag "5".
            EXPECT_EQ(f->Bild[k]->Tag, figure ? "0" : "5") << "place " << k;
            EXPECT_TRUE(shows(f, k, figure ? "Mgrau" : "Mleer")) << "place " << k;
        }
        totals.insert(task.GesamtZahl);
        answerRight(f);
        ClickOn(f->Neues);
        EXPECT_NE(f->GesamtZahl(), task.GesamtZahl) << "the same total twice running";
        // After the first round, 8 tasks in Bahnsteig10, each total has come exactly once.
        if (t == build().range - 2)
            EXPECT_EQ(totals.size(), build().range - 2) << "every total once before one repeats";
    }
}

TEST_P(bahnsteig_builds, MenuFixesTheTotalWithoutCountingTheAbandonedTask)
{
    Form1* f = start(build(), pupilCommand(), options(1));
    // Fixing 5 and then 3 leaves only the second task standing; the first is dropped unanswered.
    choose(f, "m5");
    choose(f, "m3");
    EXPECT_EQ(f->GesamtZahl(), 3);
    EXPECT_EQ(f->MenueZahl, 3);
    // With total 3, places 4 and up must be empty again.
    for (int k = 4; k <= build().places; ++k)
        EXPECT_TRUE(shows(f, k, "Mleer") && f->Bild[k]->Tag == "5") << "place " << k;
    answerRight(f);
    choose(f, "m4");   // answered before: its line stays; the others have none
    answerWrong(f);
    ClickOn(f->Neues);   // refused: not solved
    EXPECT_EQ(f->GesamtZahl(), 4);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(f->GesamtZahl(), 4) << "the fixed total holds";
    // The solved 3-task and the menu's 4-task leave this counter at 1, and the single wrong digit
    // counts as one error.
    EXPECT_EQ(G().AufgabenZahl, 1) << "menu tasks are not counted";
    EXPECT_EQ(G().FehlerZahl, 1);
    const QStringList lines = pupilTaskLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Die Aufgabe \"3 = ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("falsch gelöst.")) << lines[1].toStdString();

    // "Zufall" hands the choice of totals back to the random draw, and the empty choice below
    // closes the menu without changing it.
    choose(f, "Zufall");
    EXPECT_EQ(f->MenueZahl, 0);
    choose(f, "");   // closed without a choice: the task stays
    EXPECT_EQ(f->MenueZahl, 0);
}

TEST_F(bahnsteig_form, TotalSevenFixedGivesItsSixDecompositionsInSixTasks)
{
    Form1* f = start(Bahnsteig10(), pupilCommand(), options(1));
    // Another total is fixed first, so the six tasks of 7 follow a different total.
    choose(f, "m9");
    QSet<QString> tasks;
    choose(f, "m7");
    // A fixed total of 7 has six decompositions, 1 + 6 to 6 + 1, and six solved tasks must bring
    // each once.
    for (int t = 1; t <= 6; ++t) {
        tasks.insert(QStringLiteral("%1 + %2").arg(f->TheTask().LinksZahl).arg(f->TheTask().RechtsZahl));
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(tasks, (QSet<QString>{"1 + 6", "2 + 5", "3 + 4", "4 + 3", "5 + 2", "6 + 1"}));
    EXPECT_EQ(pupilTaskLines().size(), 6);
    for (const QString& l : pupilTaskLines())
        EXPECT_TRUE(l.startsWith("Die Aufgabe \"7 = ") && l.endsWith("richtig gelöst.")) << l.toStdString();
}

// ---- answers ----------------------------------------------------------------------------

TEST_P(bahnsteig_builds, AnswersByButtonsAndKeysWithAWrongDigitAfterTheRightOne)
{
    Form1* f = start(build(), pupilCommand(), options(1));
    poseTask(f, 6, 2, RightShown);   // "4" stands in Rechts, the child enters 2 in Links

    // These keys give no answer digit: 0, Return, Space and A always; 7 to 9 only in Bahnsteig6,
    // whose buttons stop at 6, and they are skipped in Bahnsteig10, where they are valid digits.
    for (Qt::Key k : {Qt::Key_0, Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_7, Qt::Key_8, Qt::Key_9}) {
        if (build().range == 10 && k >= Qt::Key_7 && k <= Qt::Key_9)
            continue;
        PressKey(f, k);
    }
    EXPECT_TRUE(f->Links->Caption().isEmpty()) << "those keys do nothing";
    EXPECT_TRUE(f->Richtig->isHidden() && f->Falsch->isHidden());

    // Befehl1[1] is the "2", the right answer in the left box.
    ClickOn(f->Befehl1[1]);   // "2"
    EXPECT_EQ(f->Links->Caption(), "2");
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    PressKey(f, Qt::Key_5);   // a wrong digit afterwards: the cross, not wrong at the first try
    EXPECT_EQ(f->Links->Caption(), "5");
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_FALSE(f->Falsch->isHidden());
    // The later wrong digit shows the cross but does not mark the task as wrong.
    EXPECT_EQ(G().AufgabeFalsch, 0);
    // Correcting to 2 makes the task solved, so Neues accepts it.
    PressKey(f, Qt::Key_2);
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(pupilTaskLines(), QStringList{"Die Aufgabe \"6 = 2 + 4\" wurde beim ersten Versuch richtig gelöst."});
}

TEST_F(bahnsteig_form, TheProtocolNamesTheFirstPartFirstWhicheverIsShown)
{
    Form1* f = start(Bahnsteig10(), pupilCommand(), options(1));
    poseTask(f, 7, 3);
    const QString shown = f->ZeigeSeite() == LeftShown ? f->Links->Caption() : f->Rechts->Caption();
    // If the left side shows the 3 the child types 4; otherwise the right side shows the 4 and the
    // child types 3. Either way the protocol reads 3 + 4.
    PressKey(f, f->ZeigeSeite() == LeftShown ? Qt::Key_4 : Qt::Key_3);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines(), QStringList{"Die Aufgabe \"7 = 3 + 4\" wurde beim ersten Versuch richtig gelöst."});
    EXPECT_TRUE(shown == "3" || shown == "4");
}

TEST_F(bahnsteig_form, ResultsFormAfterTenTasks)
{
    Form1* f = start(Bahnsteig10(), QString(), options(0, -1));
    ResultsSeen results;
    // The results form is answered with its Weiter button whenever it appears.
    answerResults(results, ResultsButton::Weiter);
    for (int t = 1; t <= 10; ++t) {
        // Tasks 2 and 9 get a wrong digit before the right one, so the results form must count 8
        // right and 2 wrong.
        if (t == 2 || t == 9)
            answerWrong(f);
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 8);
    EXPECT_EQ(results.wrong, 2);
    // The task count is back at 0 after the results form, and the program goes on.
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
}

// ---- colouring aid ----------------------------------------------------------------------

// 7 = 3 + 4 in Bahnsteig10, 6 = 2 + 4 in Bahnsteig6.
TEST_P(bahnsteig_builds, PaintingRedAndYellowUpToTheParts)
{
    // One colouring plan per build: the task, the places clicked in red and in yellow, and the
    // expected Tags of all places read in order.
    struct Plan {
        int total, a;
        std::vector<int> reds;
        std::vector<int> yellows;   // the last one is the fourth yellow
        const char* tags;
    };
    // Bahnsteig10, 7 = 3 + 4: the reds at 7, 2 and 5 use up the 3. Of the yellows, 7 is red and 9
    // lies beyond the total, so 1, 3, 4 and 6 take the 4. That gives "5655656555", where "6" is
    // red and "5" marks both yellow and empty places. Bahnsteig6, 6 = 2 + 4: reds 6 and 2, yellows
    // 1, 3, 4 and 5 (6 is red), giving "565556".
    const Plan plan = build().range == 10
                          // a red one and an empty place take no yellow
                          ? Plan{7, 3, {7, 2, 5}, {1, 7, 9, 3, 4, 6}, "5655656555"}
                          : Plan{6, 2, {6, 2}, {1, 6, 3, 4, 5}, "565556"};
    Form1* f = start(build());
    poseTask(f, plan.total, plan.a);
    EXPECT_TRUE(painting(f, NoColour));

    // Bild11 switches on red; the button stays pressed while the mode lasts.
    ClickOn(f->Bild11);
    EXPECT_TRUE(f->Bild11->Value());
    for (int k : plan.reds) {
        EXPECT_TRUE(painting(f, Red)) << "before place " << k;
        ClickOn(f->Bild[k]);
        EXPECT_EQ(f->Bild[k]->Tag, "6");
        EXPECT_TRUE(shows(f, k, "Mrot"));
    }
    // The third red (the second in Bahnsteig6) uses up the first part.
    EXPECT_TRUE(painting(f, NoColour)) << "the last red ends the mode";

    // Red again: the next click paints nothing and ends it.
    ClickOn(f->Bild11);
    EXPECT_TRUE(painting(f, Red));
    ClickOn(f->Bild[1]);
    // No red is left to give, so place 1 keeps its grey Tag "0" and the click only ends the mode.
    EXPECT_EQ(f->Bild[1]->Tag, "0");
    EXPECT_TRUE(painting(f, NoColour));

    ClickOn(f->Bild12);
    // Every yellow but the last; the skipped red and empty places don't count toward the four.
    for (size_t i = 0; i + 1 < plan.yellows.size(); ++i)
        ClickOn(f->Bild[plan.yellows[i]]);
    EXPECT_TRUE(painting(f, Yellow)) << "three yellows so far";
    ClickOn(f->Bild[plan.yellows.back()]);
    EXPECT_TRUE(painting(f, NoColour)) << "the fourth yellow ends it";
    QString tags;
    for (int k = 1; k <= build().places; ++k)
        tags += f->Bild[k]->Tag;
    EXPECT_EQ(tags, plan.tags);
    EXPECT_TRUE(shows(f, 1, "Mgelb"));
    EXPECT_TRUE(f->Richtig->isHidden() && f->Falsch->isHidden()) << "painting judges nothing";

    // The next task starts grey.
    choose(f, "m5");
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(shows(f, k, "Mgrau") && f->Bild[k]->Tag == "0");
}

TEST_P(bahnsteig_builds, ClicksEndThePaintModeAndKeysKeepIt)
{
    Form1* f = start(build());
    // Each case turns yellow on, does one click and expects painting to be off. The ASSERT inside
    // the lambda leaves only the lambda.
    const auto ends = [&](const char* what, const std::function<void()>& click) {
        ClickOn(f->Bild12);
        ASSERT_TRUE(painting(f, Yellow)) << what;
        click();
        EXPECT_TRUE(painting(f, NoColour)) << what;
    };
    // Richtig and Falsch are shown by hand so they can be clicked without solving a task.
    f->Richtig->show();
    f->Falsch->show();
    ends("Links", [&] { ClickOn(f->Links); });
    ends("Rechts", [&] { ClickOn(f->Rechts); });
    ends("Richtig", [&] { ClickOn(f->Richtig); });
    ends("Falsch", [&] { ClickOn(f->Falsch); });
    ends("sign", [&] { ClickOn(f->Bild15); });
    ends("pole", [&] { ClickOn(f->Bild16); });
    ends("free area", [&] { clickFreeArea(f); });
    ends("total", [&] { ClickOn(f->Gesamt); });
    ends("answer button", [&] { ClickOn(f->Befehl1[0]); });
    ends("new task", [&] { choose(f, "Zufall"); });

    ClickOn(f->Bild11);
    // A digit key answers the task but leaves the brush in hand.
    PressKey(f, Qt::Key_1);
    EXPECT_TRUE(painting(f, Red)) << "a digit key keeps the colour";
    ClickOn(f->Label1);   // the band between the places
    EXPECT_TRUE(painting(f, Red));
    // The right button on the total: Bahnsteig6 ends painting with any button, Bahnsteig10 not.
    choose(f, "");
    // choose with "" opens the menu by right click and closes it without a choice.
    EXPECT_TRUE(painting(f, build().range == 6 ? NoColour : Red));
}

TEST_F(bahnsteig_form, FixedModeFromTheCommandLine)
{
    // The command line "Q 05A" must set FixedMode and ErlaubteFehler as expected, hide the end
    // button and show the menu's end item.
    Form1* f = start(Bahnsteig10(), QStringLiteral("Q 05A"));
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 5);
    EXPECT_TRUE(f->EndeKnopf->isHidden());
    EXPECT_TRUE(f->M_Ende->Visible());
    // A close request on the form is refused in this mode.
    f->close();
    EXPECT_TRUE(f->IsLoaded()) << "a supervised block can't be closed by the user";
}

TEST_P(bahnsteig_builds, TheEndStartsThePackageLauncherWithThePupil)
{
    // The launcher script is put under root() so that ending the program has something to start.
    WriteFile(root() + QStringLiteral("/leitstand_g"), "#!/bin/sh\n");
    Form1* f = start(build(), pupilCommand(), options(1));
    // Red is switched on first, so the end must also release the override cursor the brush set.
    ClickOn(f->Bild11);
    ClickOn(f->EndeKnopf);
    EXPECT_TRUE(vb::Ending());
    // The launcher gets the arguments listed here, including the pupil's name from pupilCommand,
    // and starts in root().
    EXPECT_TRUE(launcherStartedWith(QStringList{"3", "/n=\"Anna\""}));
    EXPECT_EQ(starts[0].workdir, root());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is given back";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The test names end in Bahnsteig10 and Bahnsteig6.
INSTANTIATE_TEST_SUITE_P(Builds, bahnsteig_builds, ::testing::Values(10, 6),
                         [](const auto& info) { return "Bahnsteig" + std::to_string(info.param); });

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_P(bahnsteig_builds, DISABLED_Screenshots)
{
    {
        Form1* f = start(build());
        const QString name = QStringLiteral("/tmp/bahnsteig%1").arg(build().range);
        // A painted scene of 6 = 2 + 4: reds at 1 and 6, yellows at 2 and 3.
        poseTask(f, 6, 2);
        ClickOn(f->Bild11);
        ClickOn(f->Bild[1]);
        ClickOn(f->Bild[6]);
        ClickOn(f->Bild12);
        ClickOn(f->Bild[2]);
        ClickOn(f->Bild[3]);
        f->grab().save(name + "_painted.png");
        // Solves the task by typing whichever part is missing, then opens the teacher menu with
        // F6.
        PressKey(f, f->ZeigeSeite() == LeftShown ? Qt::Key_4 : Qt::Key_2);
        PressKey(f, Qt::Key_F6);
        ProcessEvents();
        f->grab().save(name + "_solved.png");
        // The popup script saves the menu's submenu as a picture and closes it without a choice.
        AnswerPopup("", [name](vb::Menu* m) { m->Submenu()->grab().save(name + "_menu.png"); });
        QTest::mouseClick(f->Gesamt, Qt::RightButton);
    }
}

// One program file to remove and the build that must then stop with its name.
struct MissingCase {
    int range;
    const char* file;
};

// Gives readable parameter values in failure output, such as 10_Mgelb.bsl.
std::ostream& operator<<(std::ostream& os, const MissingCase& c) { return os << c.range << '_' << c.file; }

class bahnsteig_missing : public bahnsteig_form, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(bahnsteig_missing, AMissingPictureIsNamedAndEndsTheProgram)
{
    const MissingCase c = GetParam();
    // The file is removed before the start, so it is the start that must find it missing.
    QFile::remove(programDir + "/" + c.file);
    frame::MathOptions o = options();
    // This suite uses colour depth 1 instead of the fixture's 2.
    o.OptFarbtiefe = 1;
    // A QPointer turns null when the form is deleted, so the check can tell whether the program
    // ended.
    QPointer<Form1> f = start(c.range == 6 ? Bahnsteig6() : Bahnsteig10(), QString(), o);
    EXPECT_TRUE(endedForMissingPicture(c.file, f));
}

// One figure file for Bahnsteig10, and a brush icon and the sign picture for Bahnsteig6.
INSTANTIATE_TEST_SUITE_P(Files, bahnsteig_missing,
                         ::testing::Values(MissingCase{10, "Mgelb.bsl"}, MissingCase{6, "PinselRot.ico"},
                                           MissingCase{6, "Haltestelle.png"}));

}  // namespace
