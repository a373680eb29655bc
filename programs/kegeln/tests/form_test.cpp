// The dice game played as children and a teacher would, on the fake clock: the start menu
// answered by clicks inside its modal loop, the die and the number buttons clicked, tasks read
// from the task row, pauses and the game clock run by advancing the clock; then the pictures
// shown, the recorded launcher start and the data folder tell what happened.
#include "form1.h"
#include "form3.h"
#include "gewonnen.h"
#include "mathprogramtest.h"
#include "options.h"
#include "ruvorglobal.h"
#include "timer.h"

#include <QEvent>
#include <QFileInfo>
#include <QPointer>

#include <deque>
#include <memory>
#include <ostream>

namespace {

using frame::G;
using namespace kegeln;

// Each test sets up the program with its name and stage. The helpers below drive the start menu
// and the main form only by clicks, keys and the fake clock.
class kegeln_form : public frametest::MathProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Ruvor-Kegeln 20"), QStringLiteral(STAGE_RUVOR)); }

    // The options written to the option file: colour depth 2, plus the protocol setting a test
    // passes in.
    static frame::MathOptions options(int protSave = 0) { return {.OptFarbtiefe = 2, .OptProtSave = protSave}; }

    // Starts a build; `menu` answers the first start menu inside its modal loop.
    Form1* start(const Build& build, std::function<void(Form3*)> menu, const QString& command = {},
                 const frame::MathOptions& o = options())
    {
        // The handler is queued before the start so it runs when the menu opens its modal loop.
        // The ASSERT fails the test if the first modal form is not the start menu.
        AnswerModal([menu](vb::Form* f) {
            auto* m = qobject_cast<Form3*>(f);
            ASSERT_NE(m, nullptr) << f->Name().toStdString();
            menu(m);
        });
        return StartWithOptionFile<Form1>(frame::MathOptionBytes(o), command, build);
    }

    // The children's die rolls these faces in turn, then always a 1.
    static void dice(Form1* f, std::vector<int> faces)
    {
        // Face k maps to (k - 0.5) / 6, the middle of its sixth: face 3 gives 0.4167, and
        // int(0.4167 * 6) + 1 = 3. A computer's roll draws twice from this queue, and its second
        // draw gives int(0.4167 * 5) + 1 = 3 as well.
        auto queue = std::make_shared<std::deque<int>>(faces.begin(), faces.end());
        f->TheGame().SetRandom([queue] {
            const int face = queue->empty() ? 1 : queue->front();
            if (!queue->empty())
                queue->pop_front();
            return (face - 0.5) / 6;
        });
    }

    static void twoPlayers(Form3* m)
    {
        ClickOn(m->Bild4);
        ClickOn(m->Bild7);
    }
    // The child takes the yellow side ("-"): the computer plays red and opens.
    static void againstComputerAsYellow(Form3* m)
    {
        ClickOn(m->Bild6);
        ClickOn(m->Chgminus);
        ClickOn(m->Bild7);
    }
    // The child plays red, so the computer moves yellow after each pause that follows a child's
    // move.
    static void againstComputerAsRed(Form3* m)
    {
        ClickOn(m->Bild6);
        ClickOn(m->Chgplus);
        ClickOn(m->Bild7);
    }

    // The start menu shown without a modal loop, after a game.
    static Form3* shownMenu()
    {
        // After a game the menu is a new form with no modal loop, so it is found among the loaded
        // forms as the visible Form3.
        for (vb::Form* f : vb::Form::LoadedForms())
            if (auto* m = qobject_cast<Form3*>(f); m && m->isVisible())
                return m;
        return nullptr;
    }

    // An empty caption reads as 0.
    static int caption(vb::Label* l) { return l->Caption().toInt(); }
    static bool shows(Form1* f, vb::PictureBox* b, const QString& file)
    {
        // Two pictures are the same when their cache keys match; the comparison is with the
        // picture the form loaded for that file.
        return b->Picture().cacheKey() == f->PicFile(file).cacheKey();
    }
    // The right answer to the task row.
    static int rightAnswer(Form1* f)
    {
        // The right answer is worked out from the task row alone: Start plus or minus the die.
        const int d = caption(f->Summand);
        return f->Plusminus->Caption() == QLatin1String("+") ? caption(f->Start) + d
                                                              : caption(f->Start) - d;
    }
    static int wrongAnswer(Form1* f)
    {
        // This is any other number on the track: 1, or 2 when the right answer is 1.
        const int right = rightAnswer(f);
        return right == 1 ? 2 : 1;
    }
    // The child whose move it is rolls the die.
    static void roll(Form1* f) { ClickOn(f->Würfel); }
    static void answer(Form1* f, int n) { ClickOn(f->Befehl1[n]); }

    // Red answers right, yellow twice wrong, until red scores.
    void playRedToAGoal(Form1* f)
    {
        // Red always moves toward n, and yellow's two wrong answers give a red card that leaves
        // the ball where it is. Example, Kegeln20 with dice 6, 1, 6: red goes from 10 to 16,
        // yellow rolls 1 and gets the red card, and red's 6 is clamped to 4 for a goal. In
        // Kegeln10, red's first 6 is clamped to 5 and scores at once. The last goal pause is left
        // running. The cap of 40 moves keeps the loop from running forever.
        for (int moves = 0; moves < 40 && f->goal->isHidden(); ++moves) {
            roll(f);
            if (!f->rot->isHidden()) {
                answer(f, rightAnswer(f));
            } else {
                answer(f, wrongAnswer(f));
                answer(f, wrongAnswer(f));
            }
            if (f->goal->isHidden())
                clock.Advance(KurzePause);
        }
        ASSERT_FALSE(f->goal->isHidden()) << "no goal";
    }
};

// The menu's states are checked inside its modal loop. The last choices win: the child plays
// yellow against the computer, for five minutes.
TEST_F(kegeln_form, TheStartMenuChoosesTheModeTheSideAndTheTime)
{
    QPointer<Form3> seen;
    Form1* f = start(Kegeln20(), [&](Form3* m) {
        seen = m;
        EXPECT_EQ(m->Caption(), QStringLiteral("Ruvor-Kegeln Startmenü"));
        EXPECT_FALSE(m->Bild4->isChecked());
        EXPECT_FALSE(m->Bild6->isChecked());
        EXPECT_TRUE(m->Bild7->isHidden()) << "no start before a mode";
        EXPECT_TRUE(m->Chgplus->isHidden());
        EXPECT_TRUE(m->Befehl3->font().bold());
        EXPECT_FALSE(m->Befehl2->font().bold());

        ClickOn(m->Bild6);
        EXPECT_FALSE(m->Chgplus->isHidden());
        EXPECT_FALSE(m->Chgminus->isHidden());
        EXPECT_TRUE(m->Bild7->isHidden()) << "the computer game waits for the child's side";
        ClickOn(m->Chgplus);
        EXPECT_FALSE(m->Bild7->isHidden());
        ClickOn(m->Bild4);
        EXPECT_TRUE(m->Chgplus->isHidden());
        EXPECT_FALSE(m->Bild7->isHidden());
        ClickOn(m->Bild6);
        EXPECT_FALSE(m->Chgplus->isChecked()) << "the side chosen before is released";
        EXPECT_TRUE(m->Bild7->isHidden());
        // SpielModus is KeineWahl here, so Bild7_Click returns before unloading the menu.
        ClickOn(m->Bild7);
        EXPECT_TRUE(m->isVisible()) << "a hidden start button starts nothing";

        ClickOn(m->Befehl2);
        EXPECT_TRUE(m->Befehl2->font().bold());
        EXPECT_FALSE(m->Befehl3->font().bold());
        // The window manager's close is no way out of the menu.
        m->close();
        ProcessEvents();
        EXPECT_TRUE(m->isVisible());
        EXPECT_TRUE(m->IsLoaded());

        ClickOn(m->Chgminus);
        ClickOn(m->Bild7);
    });
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    // Starting unloads the menu.
    EXPECT_FALSE(seen && seen->IsLoaded());
    EXPECT_EQ(f->TheGame().SpielModus, ComputerRot);
    EXPECT_EQ(f->TheGame().SpielZeit, 300);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(kegeln_form, TheEndButtonOfTheFirstMenuEndsBeforeTheGameWasEverShown)
{
    placeLauncher();
    // The command "Q" makes the end button go back to the launcher with the argument checked
    // below.
    QPointer<Form1> f = start(Kegeln20(), [](Form3* m) { ClickOn(m->Bild5); }, QStringLiteral("Q"));
    ProcessEvents();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(f.isNull() || !f->isVisible());
    ASSERT_EQ(starts.size(), 1u) << "the unload handler ran and went back to the launcher";
    EXPECT_EQ(starts[0].args, QStringList{"3"});
}

// ballStep is the ball's move in pixels for one number of the track, in the build under test.
struct BuildCase {
    const char* name;
    const Build& (*build)();
    int ballStep;
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class kegeln_moves : public kegeln_form, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(kegeln_moves, TwoChildrenRollAnswerAndEarnCards)
{
    Form1* f = start(GetParam().build(), twoPlayers);
    ASSERT_NE(f, nullptr);
    // Red rolls 2, yellow rolls 3, and every roll after that gives 1.
    dice(f, {2, 3, 1});
    const int n = f->TheBuild().n;
    EXPECT_EQ(f->Caption(), f->TheBuild().caption);
    EXPECT_EQ(static_cast<int>(f->Befehl1.size()), n + 1);
    EXPECT_EQ(caption(f->Start), n / 2);
    EXPECT_EQ(f->Plusminus->Caption(), "+");
    EXPECT_EQ(f->Zeit->Caption(), "00:00");
    EXPECT_FALSE(f->rot->isHidden());
    EXPECT_FALSE(f->Pfeil->isHidden());
    EXPECT_EQ(f->Ball->x(), BallMitteLeft);
    EXPECT_TRUE(shows(f, f->Würfel, "wurf.kx"));
    EXPECT_TRUE(shows(f, f->Karte, "kleer.kx"));

    // Before the roll, Wurf is 0, so the answer is ignored.
    answer(f, n);
    EXPECT_EQ(f->Ergebnis->Caption(), "") << "no answer before the roll";

    roll(f);
    const int d = caption(f->Summand);
    ASSERT_EQ(d, 2);
    EXPECT_TRUE(shows(f, f->Würfel, QStringLiteral("W%1.kx").arg(d)));
    EXPECT_TRUE(f->Pfeil->isHidden());
    // The second roll is refused because Wurf is already set.
    roll(f);
    EXPECT_EQ(caption(f->Summand), d) << "one roll a move";

    answer(f, n / 2 + d);
    EXPECT_EQ(f->Ball->x(), BallMitteLeft + d * GetParam().ballStep);
    EXPECT_FALSE(f->Enabled()) << "the pause";
    // Clicks and keys in the pause do nothing.
    roll(f);
    answer(f, 0);
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(caption(f->Ergebnis), n / 2 + d);
    EXPECT_FALSE(f->dasmenu->Visible());

    // The pause ends exactly after KurzePause: one millisecond earlier the form is still disabled.
    clock.Advance(KurzePause - 1);
    EXPECT_FALSE(f->Enabled());
    clock.Advance(1);
    EXPECT_TRUE(f->Enabled());
    EXPECT_TRUE(f->rot->isHidden());
    EXPECT_FALSE(f->gelb->isHidden()) << "yellow's move";
    EXPECT_FALSE(f->Pfeil->isHidden());
    EXPECT_EQ(f->Plusminus->Caption(), "-");
    EXPECT_EQ(caption(f->Start), n / 2 + d);
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    EXPECT_TRUE(shows(f, f->Würfel, "wurf.kx"));

    // Yellow rolls 3 from the ball's new number.
    roll(f);
    const int ball = f->Ball->x();
    const int wrong = wrongAnswer(f);
    answer(f, wrong);
    EXPECT_TRUE(shows(f, f->Karte, "kgelb.kx"));
    EXPECT_EQ(caption(f->Ergebnis), wrong) << "the wrong answer stays";
    EXPECT_TRUE(f->Enabled()) << "the same child answers again";
    // After a yellow card, Wurf stays set, so rolling does nothing.
    roll(f);
    EXPECT_EQ(caption(f->Ergebnis), wrong) << "no second roll";
    // The second wrong answer gives the red card: the answer is cleared, the ball stays and the
    // pause starts.
    answer(f, wrongAnswer(f));
    EXPECT_TRUE(shows(f, f->Karte, "krot.kx"));
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    EXPECT_EQ(f->Ball->x(), ball);
    EXPECT_FALSE(f->Enabled());
    clock.Advance(KurzePause);
    EXPECT_FALSE(f->rot->isHidden()) << "the move passes after a red card";
    EXPECT_TRUE(shows(f, f->Karte, "kleer.kx"));

    // A yellow card, then the right answer: the card stays until the next move.
    roll(f);
    answer(f, wrongAnswer(f));
    answer(f, rightAnswer(f));
    EXPECT_TRUE(shows(f, f->Karte, "kgelb.kx"));
    clock.Advance(KurzePause);
    EXPECT_TRUE(shows(f, f->Karte, "kleer.kx"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(kegeln_moves, AGoalHidesTheBallForTheLongPauseAndTheOtherSideMovesNext)
{
    Form1* f = start(GetParam().build(), twoPlayers);
    ASSERT_NE(f, nullptr);
    // With these faces red scores on its second move in Kegeln20 and on its first in Kegeln10, as
    // traced at playRedToAGoal.
    dice(f, {6, 1, 6});
    playRedToAGoal(f);
    EXPECT_EQ(f->goal->Caption(), "Tor!");
    EXPECT_EQ(f->Rotepunkte->Caption(), "1");
    EXPECT_EQ(f->Gelbepunkte->Caption(), "0");
    EXPECT_TRUE(f->Ball->isHidden());
    EXPECT_TRUE(shows(f, f->Karte, "scream.kx"));
    EXPECT_EQ(caption(f->Ergebnis), f->TheBuild().n);

    // A goal pauses for LangePause. After it the ball is back in the middle, and yellow moves
    // because the turn alternates whoever scored.
    clock.Advance(LangePause - 1);
    EXPECT_TRUE(f->Ball->isHidden());
    clock.Advance(1);
    EXPECT_FALSE(f->Ball->isHidden());
    EXPECT_EQ(f->Ball->x(), BallMitteLeft);
    EXPECT_EQ(caption(f->Start), f->TheBuild().n / 2);
    EXPECT_TRUE(f->goal->isHidden());
    EXPECT_FALSE(f->gelb->isHidden()) << "the side that did not score";
    EXPECT_EQ(f->Rotepunkte->Caption(), "1");
}

// Kegeln20 moves the ball 24 pixels per number and Kegeln10 moves it 46.
INSTANTIATE_TEST_SUITE_P(Builds, kegeln_moves,
                         ::testing::Values(BuildCase{"Kegeln20", Kegeln20, 24},
                                           BuildCase{"Kegeln10", Kegeln10, 46}),
                         [](const auto& info) { return std::string(info.param.name); });

// The task row is recorded at the moment the main form gets its Show event. This shows that the
// computer, playing red, moved before the form appeared.
TEST_F(kegeln_form, TheComputerAsRedMovesBeforeTheGameIsShown)
{
    QString shownTask;
    Form1* f = start(Kegeln20(), [&](Form3* m) {
        auto* main = qobject_cast<Form1*>(G().MainForm.data());
        struct Watch : QObject {
            std::function<void()> onShow;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show && onShow)
                    onShow();
                return false;
            }
        };
        // Parenting the filter to the main form ties its lifetime to that form.
        auto* watch = new Watch;
        watch->setParent(main);
        watch->onShow = [&shownTask, main] {
            shownTask = main->Start->Caption() + main->Plusminus->Caption() + main->Summand->Caption() +
                        "=" + main->Ergebnis->Caption();
        };
        main->installEventFilter(watch);
        againstComputerAsYellow(m);
    });
    ASSERT_NE(f, nullptr);
    const int d = caption(f->Summand);
    EXPECT_EQ(shownTask, QStringLiteral("10+%1=%2").arg(d).arg(10 + d));
    EXPECT_FALSE(f->Pcl->isHidden());
    EXPECT_TRUE(f->Pfeil->isHidden());
    // The ball starts in the middle at 10 and moves 24 pixels per number in Kegeln20.
    EXPECT_EQ(f->Ball->x(), BallMitteLeft + 24 * d);
    EXPECT_FALSE(f->Enabled());
    clock.Advance(LangePause - 1);
    EXPECT_FALSE(f->Enabled()) << "a computer move pauses 4400 ms";
    clock.Advance(1);
    EXPECT_FALSE(f->gelb->isHidden());
    EXPECT_EQ(f->Plusminus->Caption(), "-");
    EXPECT_TRUE(f->Enabled());
}

// The child plays red and is always right, and the computer moves at once after each child's
// pause. After a child's goal the pause is LangePause, otherwise KurzePause. Every computer move
// then pauses for LangePause.
TEST_F(kegeln_form, TheComputerAsYellowRollsOneToFiveAndIsAlwaysRight)
{
    Form1* f = start(Kegeln20(), againstComputerAsRed);
    ASSERT_NE(f, nullptr);
    for (int move = 0; move < 12; ++move) {
        SCOPED_TRACE(move);
        ASSERT_FALSE(f->rot->isHidden());
        roll(f);
        answer(f, rightAnswer(f));
        if (!f->goal->isHidden())
            clock.Advance(LangePause);
        else
            clock.Advance(KurzePause);
        // The computer moved at once.
        ASSERT_FALSE(f->Pcr->isHidden());
        const int d = caption(f->Summand);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 5);
        EXPECT_EQ(caption(f->Ergebnis), rightAnswer(f));
        // The card shows "scream.kx" when the computer's move was a goal.
        EXPECT_TRUE(shows(f, f->Karte, f->goal->isHidden() ? "kleer.kx" : "scream.kx"));
        clock.Advance(LangePause - 1);
        EXPECT_FALSE(f->Enabled());
        clock.Advance(1);
    }
}

TEST_F(kegeln_form, TheClockEndsTheGameWithTheResultAndTheMenuComesBack)
{
    Form1* f = start(Kegeln20(), [](Form3* m) {
        ClickOn(m->Befehl2);
        twoPlayers(m);
    });
    ASSERT_NE(f, nullptr);
    // One tick of the game clock shows "00:01". The dice are set only after it, so this second
    // uses none of the faces.
    clock.Advance(1000);
    EXPECT_EQ(f->Zeit->Caption(), "00:01");
    dice(f, {6, 1, 6});
    playRedToAGoal(f);
    const QString score = f->Rotepunkte->Caption();

    // Red scores at 04:58: the game ends in the middle of the goal pause.
    f->TheGame().Sekunden = 298;
    QString resultClock;
    // The handler is queued before the clock is advanced, so it answers the result form inside
    // that form's modal loop.
    AnswerModal([&](vb::Form* form) {
        auto* r = qobject_cast<Gewonnen*>(form);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Caption(), QStringLiteral("Spielstand bei Spielende:"));
        EXPECT_EQ(r->Rotepunkte->Caption(), score);
        EXPECT_EQ(r->Gelbepunkte->Caption(), "0");
        EXPECT_EQ(r->titel->Caption(), QStringLiteral("Rot hat gewonnen!"));
        resultClock = f->Zeit->Caption();
        // The last pause does not end in another move behind the final score.
        EXPECT_FALSE(f->Zeit1->Enabled());
        EXPECT_FALSE(f->Zeit2->Enabled());
        PressKey(r, Qt::Key_Return);
    });
    // Two ticks take Sekunden from 298 to 300, which equals SpielZeit, and so the game ends inside
    // the goal's long pause.
    clock.Advance(2000);
    EXPECT_EQ(resultClock, "05:00");
    EXPECT_TRUE(modalScript.empty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Enabled());
    // After the result the main form is cleared: the score reads 0 and the clock is empty.
    EXPECT_EQ(f->Rotepunkte->Caption(), "0");
    EXPECT_EQ(f->Zeit->Caption(), "");

    // The new menu is in its first state: ten minutes and no start button. A minute later it is
    // still the same menu, so no clock ends anything behind it.
    Form3* m = shownMenu();
    ASSERT_NE(m, nullptr) << "the start menu again";
    EXPECT_EQ(f->TheGame().SpielZeit, 600);
    EXPECT_TRUE(m->Befehl3->font().bold());
    EXPECT_TRUE(m->Bild7->isHidden());
    clock.Advance(60 * 1000);
    EXPECT_TRUE(shownMenu() == m);

    // A new game starts clean: the last game's goal is forgotten.
    ClickOn(m->Bild4);
    ClickOn(m->Bild7);
    ProcessEvents();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Ball->x(), BallMitteLeft);
    EXPECT_FALSE(f->Ball->isHidden());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(f->Zeit->Caption(), "00:00");
    EXPECT_FALSE(f->TheGame().TorFlag);
}

// Kegeln10, five minutes, the child playing red against the computer. Nobody moves, so the score
// stays 0:0 and the result is "Gleichstand!".
TEST_F(kegeln_form, TheResultFormClosesByItsCloseBoxAsByOk)
{
    Form1* f = start(Kegeln10(), [](Form3* m) {
        ClickOn(m->Befehl2);
        againstComputerAsRed(m);
    });
    ASSERT_NE(f, nullptr);
    AnswerModal([](vb::Form* form) {
        auto* r = qobject_cast<Gewonnen*>(form);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->titel->Caption(), QStringLiteral("Gleichstand!"));
        // The child's side red on the left, the computer on the right, wider than a child.
        EXPECT_EQ(r->links->Picture().cacheKey(), r->rot->Picture().cacheKey());
        EXPECT_EQ(r->rechts->Picture().cacheKey(), r->Pc->Picture().cacheKey());
        // These are the 680 twips of a child and the 1329 twips of the computer, shown in pixels.
        EXPECT_EQ(r->links->width(), 45);
        EXPECT_EQ(r->rechts->width(), 88);
        PressKey(r, Qt::Key_F1);
        r->close();
    });
    // Three hundred seconds use up the five-minute game, and the result form opens.
    clock.Advance(300 * 1000);
    EXPECT_TRUE(modalScript.empty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_NE(shownMenu(), nullptr);
    ASSERT_EQ(helps.size(), 1u) << "F1 on the result form";
    EXPECT_EQ(helps[0].id, 11);
}

// The game is stopped after a roll and three seconds. The form hides and clears its task row and
// die, and since both clocks stop, no result comes even 700 seconds later.
TEST_F(kegeln_form, TheStopButtonReturnsToTheMenuWithoutAResult)
{
    Form1* f = start(Kegeln20(), twoPlayers);
    ASSERT_NE(f, nullptr);
    roll(f);
    clock.Advance(3000);
    ClickOn(f->Bild5);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Zeit->Caption(), "");
    EXPECT_EQ(f->Start->Caption(), "");
    EXPECT_TRUE(shows(f, f->Würfel, "wurf.kx"));
    ASSERT_NE(shownMenu(), nullptr);
    // Neither clock runs on: no result form comes.
    clock.Advance(700 * 1000);
    EXPECT_EQ(f->Zeit->Caption(), "");
    EXPECT_TRUE(modalScript.empty());
}

TEST_F(kegeln_form, TheTeacherMenuHoldsOnlyHelp)
{
    Form1* f = start(Kegeln20(), twoPlayers);
    ASSERT_NE(f, nullptr);
    const int height = f->Height();
    // F6 toggles the teacher menu, and its height is added to the form while it shows.
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->dasmenu->Visible());
    EXPECT_EQ(f->Height(), height + 270);
    EXPECT_FALSE(f->WFehler->Visible());
    EXPECT_FALSE(f->Drucken->Visible());
    // The help item asks for help once, with the id and file the test expects.
    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 12);
    EXPECT_TRUE(helps[0].file.endsWith(QStringLiteral("/VadorAdaro.html")));
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), height);
}

// ---- start-up and the way back to the launcher -------------------------------------------

struct LaunchCase {
    // One start-up case: its command, its protocol option, whether the options ask for a topmost
    // window, and what is expected.
    const char* name;
    const char* command;        // %1: the pupils' data root
    int protSave;
    bool topmostOptions;        // OptHGrund2 on, OptHGrund and OptTVis off
    bool topmost;
    QStringList launcherArgs;   // empty: no launcher start
};

void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class kegeln_launch : public kegeln_form, public ::testing::WithParamInterface<LaunchCase> {};

// Whatever the command, the form has no minimise box, OptProtSave reads 0 and no protocol folder
// is written. Closing the form ends the program and starts the launcher with the arguments the
// case lists.
TEST_P(kegeln_launch, TheNameGoesBackToTheLauncherAndNoProtocolIsWritten)
{
    const LaunchCase& c = GetParam();
    placeLauncher();
    frame::MathOptions o = options(c.protSave);
    if (c.topmostOptions)
        o.OptHGrund2 = -1;
    Form1* f = start(Kegeln20(), twoPlayers, QString::fromUtf8(c.command).arg(pupilRoot), o);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Topmost(), c.topmost);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint) << "never a minimise box";
    EXPECT_EQ(G().OptProtSave, 0);
    f->close();
    ProcessEvents();
    EXPECT_TRUE(vb::Ending());
    if (c.launcherArgs.isEmpty()) {
        EXPECT_TRUE(starts.empty());
    } else {
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_TRUE(starts[0].program.endsWith(QStringLiteral("/leitstand_g")));
        EXPECT_EQ(starts[0].args, c.launcherArgs);
    }
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + QStringLiteral("/Protokoll_2")));
}

// The name goes back to the launcher only with a data root, the protocol switched on and a name
// that stays in its folder. A window is topmost only for a bare "Q" together with the topmost
// options. A start by hand starts no launcher.
INSTANTIATE_TEST_SUITE_P(
    Cases, kegeln_launch,
    ::testing::Values(
        LaunchCase{"NameAndRoot", "Q /p=\"%1\" /n=\"Anna\"", -1, true, false, {"3", "/n=\"Anna\""}},
        LaunchCase{"NameWithoutRoot", "Q /n=\"Anna\"", -1, false, false, {"3"}},
        LaunchCase{"ProtocolOff", "Q /p=\"%1\" /n=\"Anna\"", 0, false, false, {"3"}},
        LaunchCase{"NameLeavingItsFolder", "Q /p=\"%1\" /n=\"../Anna\"", -1, false, false, {"3"}},
        LaunchCase{"BareQIsTopmost", "Q", 0, true, true, {"3"}},
        LaunchCase{"ByHand", "", -1, true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a start helper, the option file is written here. Removing one die picture before loading
// makes the program end, naming that file.
TEST_F(kegeln_form, AMissingGamePictureEndsTheProgramWithItsName)
{
    QFile::remove(programDir + QStringLiteral("/W3.kx"));
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options()));
    QPointer<Form1> f = new Form1(Kegeln20());
    f->Show();
    ProcessEvents();
    EXPECT_TRUE(endedForMissingPicture("W3.kx"));
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the windows to look at.
TEST_P(kegeln_moves, DISABLED_Screenshots)
{
    // Screenshots are saved under /tmp, prefixed with the build's name.
    const QString stem = QStringLiteral("/tmp/%1_").arg(QString::fromLatin1(GetParam().name));
    Form1* f = start(GetParam().build(), [&](Form3* m) {
        ClickOn(m->Bild6);
        ClickOn(m->Chgplus);
        ProcessEvents();
        m->grab().save(stem + QStringLiteral("menu.png"));
        ClickOn(m->Befehl2);
        ClickOn(m->Bild4);
        ClickOn(m->Bild7);
    });
    ASSERT_NE(f, nullptr);
    dice(f, {4, 3, 1});
    f->grab().save(stem + QStringLiteral("start.png"));
    roll(f);
    answer(f, rightAnswer(f));
    clock.Advance(KurzePause);
    roll(f);
    answer(f, wrongAnswer(f));
    PressKey(f, Qt::Key_F6);
    ProcessEvents();
    f->grab().save(stem + QStringLiteral("card.png"));
    PressKey(f, Qt::Key_F6);
    answer(f, rightAnswer(f));
    clock.Advance(KurzePause);
    roll(f);
    answer(f, rightAnswer(f));
    f->grab().save(stem + QStringLiteral("move.png"));
    clock.Advance(KurzePause);
    // Six sixes let red reach a goal within a few moves.
    dice(f, {6, 6, 6, 6, 6, 6});
    playRedToAGoal(f);
    f->grab().save(stem + QStringLiteral("goal.png"));
    AnswerModal([&](vb::Form* r) {
        ProcessEvents();
        r->grab().save(stem + QStringLiteral("result.png"));
        r->Unload();
    });
    // Three hundred seconds run out the five-minute clock, and the queued handler captures the
    // result form.
    clock.Advance(300 * 1000);
    // The computer's side on the result form.
    for (int modus : {ComputerRot, ComputerGelb}) {
        // Result forms built straight from a Game with a 2:1 score, one for each computer mode, to
        // show where the computer's picture appears.
        Game game(GetParam().build().n);
        game.SpielModus = modus;
        game.RoteTore = 2;
        game.GelbeTore = 1;
        auto* r = new Gewonnen(game, GetParam().build());
        r->Show();
        ProcessEvents();
        r->grab().save(stem + QStringLiteral("result%1.png").arg(modus));
        r->Unload();
    }
}

TEST_P(kegeln_moves, DISABLED_ScreenshotAgainstTheComputer)
{
    Form1* f = start(GetParam().build(), againstComputerAsYellow);
    ASSERT_NE(f, nullptr);
    // The computer has already opened as red by the time this picture is taken.
    f->grab().save(QStringLiteral("/tmp/%1_computer.png").arg(QString::fromLatin1(GetParam().name)));
}

}  // namespace
