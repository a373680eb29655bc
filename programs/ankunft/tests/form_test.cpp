// Ankunft played as a child and a teacher would: started with a command line and an empty
// data folder, the target read from the screen, figures dragged with the mouse from the
// platform into the bus and back, the check pressed, the results form answered by a script;
// then the pictures and Tags of the scene, the pupil protocol, "Protokoll.txt" and the
// recorded program starts tell what happened.
#include "fixture.h"
#include "protokoll.h"
#include "vbfiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <ostream>

namespace {

using frame::G;
using namespace ankunft;

const QString kCaption = QStringLiteral("KQ Ankunft - Mengen herstellen ;  <F6> für Lehrermenü");

class ankunft_form : public AnkunftTest {
protected:
    // The child seats n figures, taken from the platform's right end onto the seats in order.
    static void seat(Form1* f, int n)
    {
        for (int k = 1; k <= n; ++k) {
            int j = Places;
            while (j > 0 && f->Männle[j]->Tag != QLatin1String("1"))
                --j;
            int i = 1;
            while (i <= Seats && f->Bild[i]->Tag != QLatin1String("5"))
                ++i;
            MouseDrag(f->Männle[j], f->Bild[i]);
        }
    }

    static int target(Form1* f) { return f->Ergebnis->Caption().toInt(); }

    static void answerRight(Form1* f)
    {
        seat(f, target(f) - seated(f));
        ClickOn(f->Bild12);
    }

    static void answerWrong(Form1* f)
    {
        seat(f, target(f) == 10 ? 9 - seated(f) : target(f) + 1 - seated(f));
        ClickOn(f->Bild12);
    }
};

// ---- start-up ---------------------------------------------------------------------------

TEST_F(ankunft_form, FirstStartFromTheLauncherShowsTheEmptyBusAndTenWaitingFigures)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), ReadFile(programDir + "/options.ini"));
    EXPECT_TRUE(QFileInfo(pupilFile()).isFile());
    EXPECT_EQ(G().BildEndung, "b1h");

    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Client()->size(), QSize(565, 424));
    EXPECT_TRUE(shows(f, f->Bus, "bus"));
    EXPECT_EQ(f->Bus->geometry(), QRect(86, 8, 402, 211));
    const QPoint seatAt[Seats + 1] = {{}, {48, 40}, {112, 40}, {176, 40}, {240, 40}, {304, 40},
                                      {48, 96}, {112, 96}, {176, 96}, {240, 96}, {304, 96}};
    for (int i = 1; i <= Seats; ++i) {
        EXPECT_EQ(f->Bild[i]->parentWidget(), f->Bus);
        EXPECT_EQ(f->Bild[i]->pos(), seatAt[i]) << i;
        EXPECT_EQ(f->Bild[i]->MousePointer, 0);
    }
    EXPECT_EQ(f->Männle[1]->pos(), QPoint(31, 225));
    EXPECT_EQ(f->Männle[6]->pos(), QPoint(303, 225));
    // Every figure sits on the grey strip.
    for (int j = 1; j <= Places; ++j)
        EXPECT_TRUE(f->Label1->geometry().contains(f->Männle[j]->geometry())) << j;
    expectSceneShown(f);
    EXPECT_EQ(f->TheScene().Waiting(), 10);
    EXPECT_GE(target(f), 1);
    EXPECT_LE(target(f), 10);
    EXPECT_EQ(target(f), f->SollZahl);
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_FALSE(f->EndeKnopf->isHidden());

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 15);
    EXPECT_EQ(helps[0].file, programDir + "/VadorAdaro.html");
}

// An empty option file: the low-colour pictures and their drag icon, no protocol.
TEST_F(ankunft_form, EmptyOptionFileTakesTheLowColourPictures)
{
    WriteFile(programDir + "/options.ini", "");
    vb::SetCommand(pupilCommand());
    Form1* f = StartForm<Form1>();
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(G().BildEndung, "b1l");
    EXPECT_TRUE(f->Bus->Picture().cacheKey() == f->Pic("bus").cacheKey());
    EXPECT_EQ(f->Pic("bus").size(), QSize(402, 211));
    EXPECT_FALSE(QFileInfo::exists(pupilFile()));
    expectSceneShown(f);
}

struct MissingCase {
    int farbtiefe;
    const char* file;
};

std::ostream& operator<<(std::ostream& os, const MissingCase& c) { return os << c.file; }

class ankunft_missing : public ankunft_form, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ankunft_missing, MissingPictureIsNamedAndEndsTheProgram)
{
    const MissingCase c = GetParam();
    QFile::remove(programDir + "/" + c.file);
    frame::MathOptions o = options();
    o.OptFarbtiefe = c.farbtiefe;
    QPointer<Form1> f = start({}, o);
    EXPECT_TRUE(endedForMissingPicture(c.file, f));
}

INSTANTIATE_TEST_SUITE_P(Files, ankunft_missing,
                         ::testing::Values(MissingCase{1, "bus.b1l"}, MissingCase{2, "M10.b1h"},
                                           MissingCase{2, "Mrot.b1h"}, MissingCase{1, "MoveMan_Low.ico"},
                                           MissingCase{2, "Fertig.png"}));

// ---- targets ----------------------------------------------------------------------------

TEST_F(ankunft_form, TargetsComeOnceInEveryTenAndNeverTwiceInARow)
{
    Form1* f = start();
    int previous = 0;
    for (int block = 0; block < 3; ++block) {
        QSet<int> seen;
        for (int t = 0; t < 10; ++t) {
            const int n = target(f);
            SCOPED_TRACE(::testing::Message() << "block " << block << " task " << t << ": " << n);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 10);
            EXPECT_NE(n, previous);
            EXPECT_FALSE(seen.contains(n));
            seen.insert(n);
            previous = n;
            answerRight(f);
            ASSERT_FALSE(f->Richtig->isHidden());
            ClickOn(f->Neues);
            // Every task starts with an empty bus.
            EXPECT_EQ(f->TheScene().Waiting(), 10);
        }
        EXPECT_EQ(seen.size(), 10);
    }
    EXPECT_EQ(G().AufgabenZahl, 30);
}

// ---- dragging figures -------------------------------------------------------------------

TEST_F(ankunft_form, FiguresGetInMoveSeatsAndGetOffToTheFirstFreePlace)
{
    Form1* f = start();

    MouseDrag(f->Männle[4], f->Bild[7]);
    EXPECT_EQ(f->Bild[7]->Tag, "6");
    EXPECT_TRUE(shows(f, f->Bild[7], "M7"));
    EXPECT_EQ(f->Männle[4]->Tag, "0");
    EXPECT_EQ(f->Männle[4]->MousePointer, 0);
    EXPECT_EQ(f->DragFrom, 0);
    EXPECT_FALSE(vb::DragActive());

    // A right-button press lifts a figure as well.
    MouseDrag(f->Männle[9], f->Bild[1], {}, Qt::RightButton);
    MouseDrag(f->Männle[2], f->Bild[2]);
    MouseDrag(f->Bild[7], f->Bild[10]);
    EXPECT_EQ(f->DragFrom, 7);
    EXPECT_EQ(f->Bild[7]->Tag, "5");
    EXPECT_TRUE(shows(f, f->Bild[7], "B7"));
    EXPECT_TRUE(shows(f, f->Bild[10], "M10"));
    expectSceneShown(f);
    EXPECT_EQ(seated(f), 3);

    // Back to the platform: wherever it is dropped, the lowest empty place takes it.
    MouseDrag(f->Bild[1], f->Männle[10]);
    EXPECT_EQ(f->Männle[2]->Tag, "1");
    EXPECT_EQ(f->Männle[2]->MousePointer, 99);
    EXPECT_EQ(f->Bild[1]->Tag, "5");
    MouseDrag(f->Bild[10], f->Label1, {5, 5});
    EXPECT_EQ(f->Männle[4]->Tag, "1");
    MouseDrag(f->Bild[2], f->Männle[1]);
    EXPECT_EQ(f->Männle[9]->Tag, "1");
    expectSceneShown(f);
    EXPECT_EQ(f->TheScene().Waiting(), 10);
}

TEST_F(ankunft_form, RefusedDropsPutTheFigureBackAndChangeNothingElse)
{
    Form1* f = start();
    answerWrong(f);     // the wrong mark shows; everybody is back on the platform
    MouseDrag(f->Männle[1], f->Bild[3]);
    EXPECT_TRUE(f->Falsch->isHidden()) << "an accepted drop hides the wrong mark";
    MouseDrag(f->Männle[2], f->Bild[6]);
    // A refused drop leaves a shown mark as it is.
    f->Falsch->show();
    const int soll = f->SollZahl;

    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    const std::vector<Target> targets = {
        {"taken seat", f->Bild[6], {}},
        {"itself", f->Bild[3], {}},
        {"bus between the seats", f->Bus, {20, 10}},
        {"target number", f->Ergebnis, {}},
        {"check button", f->Bild12, {}},
        {"next-task button", f->Neues, {}},
        {"exit button", f->EndeKnopf, {}},
        {"wrong mark", f->Falsch, {}},
        {"form background", f->Client(), {550, 150}},
        {"outside the window", f->Bild[3], {-2000, -2000}},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        MouseDrag(f->Bild[3], t.widget, t.at);
        EXPECT_FALSE(vb::DragActive()) << "the mouse is free again";
        EXPECT_EQ(f->Bild[3]->Tag, "6");
        EXPECT_TRUE(shows(f, f->Bild[3], "M3"));
        expectSceneShown(f);
        EXPECT_FALSE(f->Falsch->isHidden());
    }
    // A waiting figure dropped on the platform, on another figure or on an empty place
    // goes home; so does one released outside the window.
    MouseDrag(f->Männle[5], f->Bild[9]);
    for (const Target& t : std::vector<Target>{{"itself", f->Männle[4], {}},
                                               {"another figure", f->Männle[8], {}},
                                               {"empty place", f->Männle[1], {}},
                                               {"grey strip", f->Label1, {5, 5}},
                                               {"taken seat", f->Bild[9], {}},
                                               {"outside the window", f->Männle[4], {3000, 3000}}}) {
        SCOPED_TRACE(t.name);
        MouseDrag(f->Männle[4], t.widget, t.at);
        EXPECT_FALSE(vb::DragActive());
        EXPECT_EQ(f->Männle[4]->Tag, "1");
        EXPECT_TRUE(shows(f, f->Männle[4], "Mrot"));
        expectSceneShown(f);
    }
    // While it is carried the place looks empty but keeps its figure.
    QTest::mousePress(f->Männle[4], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    EXPECT_TRUE(shows(f, f->Männle[4], "Mleer"));
    EXPECT_EQ(f->Männle[4]->Tag, "1");
    vb::DropOn(f, 5, 5);
    EXPECT_TRUE(shows(f, f->Männle[4], "Mrot"));

    // A press on an empty seat or place starts nothing.
    for (QWidget* empty : {static_cast<QWidget*>(f->Bild[1]), static_cast<QWidget*>(f->Männle[1])}) {
        QTest::mousePress(empty, Qt::LeftButton);
        EXPECT_FALSE(vb::DragActive());
        QTest::mouseRelease(empty, Qt::LeftButton);
    }
    EXPECT_EQ(f->SollZahl, soll);
    EXPECT_EQ(f->Ergebnis->Caption(), QString::number(soll));
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_EQ(seated(f), 3);
}

// The teacher's "Weiter trotz Fehler" while a figure is carried: the drag ends with the old
// task, and the release lands nowhere in the new one.
TEST_F(ankunft_form, ANewTaskDuringADragEndsTheDrag)
{
    Form1* f = start();
    MouseDrag(f->Männle[1], f->Bild[1]);
    QTest::mousePress(f->Bild[1], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    f->WFehler->DoClick();
    EXPECT_FALSE(vb::DragActive());
    QTest::mouseRelease(f->Bild[5], Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(f->TheScene().Waiting(), 10);
    expectSceneShown(f);
}

TEST_F(ankunft_form, UnloadDuringADragFreesTheMouse)
{
    Form1* f = start();
    QTest::mousePress(f->Bild[1], Qt::LeftButton);
    EXPECT_FALSE(vb::DragActive());
    QTest::mousePress(f->Männle[1], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    f->Unload(vb::FormCode, true);
    EXPECT_FALSE(vb::DragActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- the check --------------------------------------------------------------------------

TEST_F(ankunft_form, ChecksShowTheirMarksAndTheFirstResultIsProtocolled)
{
    Form1* f = start(pupilCommand(), options(1));
    // Plays tasks until the target is 7.
    while (target(f) != 7) {
        answerRight(f);
        ClickOn(f->Neues);
    }
    const int before = pupilTaskLines().size();

    // Nothing seated: wrong, and the scene stays as it was.
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_EQ(f->Falsch->Picture().cacheKey(), f->PicFile("FalschMarke.png").cacheKey());
    EXPECT_EQ(G().AufgabeFalsch, -1);
    EXPECT_EQ(pupilTaskLines().mid(before), QStringList{taskLine("7", false)});

    // Eight seated: wrong again; all ten go back to the platform, the target stays.
    seat(f, 8);
    EXPECT_TRUE(f->Falsch->isHidden()) << "an accepted drop hides the wrong mark";
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(f->TheScene().Waiting(), 10);
    expectSceneShown(f);
    EXPECT_EQ(f->Ergebnis->Caption(), "7");

    seat(f, 7);
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(f->Richtig->Picture().cacheKey(), f->PicFile("RichtigMarke.png").cacheKey());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_EQ(seated(f), 7) << "a right set stays in the bus";
    EXPECT_EQ(pupilTaskLines().size(), before + 1);

    // A new task, right at once: its line says so.
    ClickOn(f->Neues);
    const int n = target(f);
    answerRight(f);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    ClickOn(f->Bild12);
    EXPECT_EQ(pupilTaskLines().mid(before), (QStringList{taskLine("7", false), taskLine(QString::number(n), true)}));

    // A figure more after the right answer: wrong mark, the task unsolved on the screen,
    // but its first try stays right.
    if (n < 10)
        MouseDrag(f->Männle[1], f->Bild[10]);
    else
        MouseDrag(f->Bild[10], f->Männle[1]);
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_EQ(pupilTaskLines().size(), before + 2);
    // Unsolved: the next-task button waits for the right set.
    ClickOn(f->Neues);
    EXPECT_EQ(target(f), n);
}

TEST_F(ankunft_form, ResultsFormAfterTenTasksCountsTheTasksWrongAtTheFirstTry)
{
    Form1* f = start(pupilCommand(), options(1, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Offered);
    QStringList tasks;
    for (int t = 1; t <= 10; ++t) {
        tasks << f->Ergebnis->Caption();
        if (t == 3 || t == 8)
            answerWrong(f);
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 8);
    EXPECT_EQ(results.wrong, 2);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
    const QStringList lines = pupilTaskLines();
    ASSERT_EQ(lines.size(), 10);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(lines[t], taskLine(tasks[t], t != 2 && t != 7));
}

// ---- supervised blocks ------------------------------------------------------------------

TEST_F(ankunft_form, SupervisedBlockHidesTheExitRefusesTheCloseBoxAndEndsByTheTeacher)
{
    placeLauncher();
    Form1* f = start(QStringLiteral("Q 02A"));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 2);
    EXPECT_TRUE(f->EndeKnopf->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded()) << "a supervised block can't be closed by the user";

    chooseTeacherMenu(f, f->M_Ende);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.startsWith("Programm KQ Ankunft; Protokoll erstellt am ")) << block.toStdString();
    EXPECT_TRUE(block.endsWith("termination by supervisor\r\n")) << block.toStdString();
}

TEST_F(ankunft_form, ANegativeAllowedCountLetsAFaultlessBlockEnd)
{
    Form1* f = start(QStringLiteral("Q -1A"));
    EXPECT_EQ(G().ErlaubteFehler, 0);
    ResultsSeen results;
    answerResults(results, ResultsButton::Ende);
    for (int t = 1; t <= 10 && !vb::Ending(); ++t) {
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.buttons, QStringList{"Ende"});
    EXPECT_TRUE(vb::Ending());
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.endsWith("Von 10 Aufgaben wurden\r\n"
                               "10 Aufgabe(n) auf Anhieb richtig und\r\n"
                               "0 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n\r\n"))
        << block.toStdString();
}

TEST_F(ankunft_form, ExitReturnsToTheLauncherWithThePupilsName)
{
    placeLauncher();
    Form1* f = start(pupilCommand(), options(1));
    ClickOn(f->EndeKnopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(launcherStartedWith(QStringList{"3", "/n=\"Anna\""}));
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_F(ankunft_form, DISABLED_Screenshots)
{
    Form1* f = start();
    f->grab().save("/tmp/ankunft_start.png");
    for (int k = 1; k <= 7; ++k)
        MouseDrag(f->Männle[k], f->Bild[k]);
    f->grab().save("/tmp/ankunft_seven.png");
    ClickOn(f->Bild12);
    PressKey(f, Qt::Key_F6);
    ProcessEvents();
    f->grab().save("/tmp/ankunft_checked.png");
}

}  // namespace
