// Kraut played as a child and a teacher would: started with a command line and an empty data
// folder, the target read from the screen, dandelions dragged with the mouse into the vase and
// out again, the check pressed, the results form answered by a script; then the flowers, the
// vase picture, the pupil protocol, "Protokoll.txt" and the recorded program starts tell what
// happened.
#include "fixture.h"
#include "krautgeometry.h"
#include "protokoll.h"
#include "vbfiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <ostream>
#include <tuple>

namespace {

using frame::G;
using namespace kraut;

const QString kCaption = QStringLiteral("KQ Löwenzahn - Mengen herstellen ;   <F6> für Lehrermenü");

class kraut_form : public KrautTest {
protected:
    static int target(Form1* f) { return f->Bezeichnung1->Caption().toInt(); }

    // The child puts n more dandelions into the vase, the first ones still on the meadow.
    static void add(Form1* f, int n)
    {
        for (int k = 1; k <= Flowers && n > 0; ++k) {
            if (!f->Bild[k]->isHidden()) {
                MouseDrag(f->Bild[k], f->Vase);
                --n;
            }
        }
    }

    static void answerRight(Form1* f)
    {
        add(f, target(f) - f->VasenZahl());
        ClickOn(f->Bild12);
    }

    static void answerWrong(Form1* f)
    {
        add(f, (target(f) == 6 ? 5 : target(f) + 1) - f->VasenZahl());
        ClickOn(f->Bild12);
    }

    // Plays right answers until the target is n.
    static void playUntil(Form1* f, int n)
    {
        while (target(f) != n) {
            answerRight(f);
            ClickOn(f->Neues);
        }
    }
};

// ---- start-up ---------------------------------------------------------------------------

TEST_F(kraut_form, FirstStartFromTheLauncherShowsTheMeadowWithElevenDandelionsAndTheEmptyVase)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), ReadFile(programDir + "/options.ini"));
    EXPECT_TRUE(QFileInfo(pupilFile()).isFile());
    EXPECT_EQ(G().BildEndung, "krh");

    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Wiese->geometry(), QRect(104, 16, 402, 262));
    EXPECT_EQ(f->Wiese->Picture().cacheKey(), f->Pic("Wiese").cacheKey());
    EXPECT_EQ(f->Wiese->MousePointer, 99);
    for (int k = 1; k <= Flowers; ++k) {
        const kq::FlowerPlace& p = kq::DandelionPlace[k - 1];
        EXPECT_EQ(f->Bild[k]->parentWidget(), f->Wiese);
        EXPECT_EQ(f->Bild[k]->geometry(), QRect(p.left, p.top, p.width, p.height)) << k;
        EXPECT_EQ(f->Bild[k]->Picture().cacheKey(), f->Pic(QStringLiteral("Kr%1").arg(k)).cacheKey()) << k;
        EXPECT_EQ(f->Bild[k]->DragIcon.cacheKey(), f->PicFile("Kr_high.ico").cacheKey()) << k;
    }
    EXPECT_EQ(f->Vase->DragIcon.cacheKey(), f->PicFile("Kr_high.ico").cacheKey());
    EXPECT_EQ(f->Vase->Tag, "157");
    // The whole vase shows, inside the window.
    EXPECT_EQ(f->Vase->geometry(), QRect(256, 296, 122, 122));
    EXPECT_TRUE(f->Client()->rect().contains(f->Vase->geometry()));
    EXPECT_TRUE(offMeadow(f).empty());
    EXPECT_EQ(f->VasenZahl(), 0);
    expectSceneShown(f);
    EXPECT_GE(target(f), 1);
    EXPECT_LE(target(f), 6);
    EXPECT_EQ(target(f), f->ZielZahl);
    EXPECT_EQ(f->MaxZahl, 6);
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_FALSE(f->EndeKnopf->isHidden());

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 1);
    EXPECT_EQ(helps[0].file, programDir + "/VadorAdaro.html");
}

// An empty option file: the low-colour pictures and their drag icon, no protocol.
TEST_F(kraut_form, EmptyOptionFileTakesTheLowColourPictures)
{
    WriteFile(programDir + "/options.ini", "");
    vb::SetCommand(pupilCommand());
    Form1* f = StartForm<Form1>();
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(G().BildEndung, "krl");
    EXPECT_EQ(f->Wiese->Picture().cacheKey(), f->Pic("Wiese").cacheKey());
    EXPECT_EQ(f->Bild[4]->DragIcon.cacheKey(), f->PicFile("Kr_low.ico").cacheKey());
    EXPECT_EQ(f->Vase->DragIcon.cacheKey(), f->PicFile("Kr_low.ico").cacheKey());
    EXPECT_FALSE(QFileInfo::exists(pupilFile()));
    expectSceneShown(f);
}

struct MissingCase {
    int farbtiefe;
    const char* file;
};

std::ostream& operator<<(std::ostream& os, const MissingCase& c) { return os << c.file; }

class kraut_missing : public kraut_form, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(kraut_missing, MissingPictureIsNamedAndEndsTheProgram)
{
    const MissingCase c = GetParam();
    QFile::remove(programDir + "/" + c.file);
    QPointer<Form1> f = start({}, options(0, 0, c.farbtiefe));
    EXPECT_TRUE(endedForMissingPicture(c.file, f));
}

INSTANTIATE_TEST_SUITE_P(Files, kraut_missing,
                         ::testing::Values(MissingCase{1, "Wiese.krl"}, MissingCase{2, "Kr11.krh"},
                                           MissingCase{2, "Vase6.krh"}, MissingCase{1, "Kr_low.ico"},
                                           MissingCase{2, "Fertig.png"}));

// ---- targets ----------------------------------------------------------------------------

TEST_F(kraut_form, TargetsComeOnceInEverySixAndNeverTwiceInARow)
{
    Form1* f = start();
    int previous = 0;
    for (int block = 0; block < 4; ++block) {
        QSet<int> seen;
        for (int t = 0; t < 6; ++t) {
            const int n = target(f);
            SCOPED_TRACE(::testing::Message() << "block " << block << " task " << t << ": " << n);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 6);
            EXPECT_NE(n, previous);
            EXPECT_FALSE(seen.contains(n));
            seen.insert(n);
            previous = n;
            answerRight(f);
            ASSERT_FALSE(f->Richtig->isHidden());
            ClickOn(f->Neues);
            // Every task starts with all dandelions on the meadow.
            EXPECT_TRUE(offMeadow(f).empty());
            expectSceneShown(f);
        }
        EXPECT_EQ(seen.size(), 6);
    }
}

// ---- dragging dandelions ----------------------------------------------------------------

// What a drop does, for a dandelion of the meadow and for one taken out of the vase.
enum Effect {
    Unchanged,      // the dandelion is back where it came from
    IntoVase,       // the vase took the dandelion
    LowestHome,     // out of the vase: the lowest-numbered dandelion in it is home again
};

enum State { Holding2, Holding6, Solved };
const char* const kStateName[] = {"holding 2", "holding 6", "task solved"};

struct DropCase {
    const char* target;
    Effect flower[3];   // by State
    Effect vase[3];
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.target; }

using DropParam = std::tuple<DropCase, State, bool>;   // the target, the vase, out of the vase

class kraut_drop : public kraut_form, public ::testing::WithParamInterface<DropParam> {
protected:
    // The target's widget and a point in it; the mark is the one the state shows.
    static std::pair<QWidget*, QPoint> where(Form1* f, const std::string& name, bool solved)
    {
        if (name == "vase")
            return {f->Vase, {}};
        if (name == "meadow")
            return {f->Wiese, {60, 230}};
        if (name == "standing flower")
            return {f->Bild[8], {}};
        if (name == "target number")
            return {f->Bezeichnung1, {}};
        if (name == "check button")
            return {f->Bild12, {}};
        if (name == "next-task button")
            return {f->Neues, {}};
        if (name == "exit button")
            return {f->EndeKnopf, {}};
        if (name == "mark")
            return {solved ? f->Richtig : f->Falsch, {}};
        if (name == "form background")
            return {f->Client(), {580, 100}};
        return {f->Bezeichnung1, {-2000, -2000}};   // released outside the window: no handler
    }
};

// Dandelion 5 of the meadow, or one out of the vase, dropped on each target with the vase
// holding 2 (7 went in before 3), holding 6, or holding the 3 of a solved task.
TEST_P(kraut_drop, EveryDropKeepsTheVaseAndTheMeadowInStep)
{
    const auto [c, state, fromVase] = GetParam();
    Form1* f = start();
    if (state == Solved) {
        playUntil(f, 3);
        fill(f, {9, 7, 3});
        ClickOn(f->Bild12);
        ASSERT_FALSE(f->Richtig->isHidden());
    } else {
        if (state == Holding2)
            fill(f, {7, 3});
        else
            fill(f, {7, 3, 11, 1, 9, 2});
        f->Falsch->show();
    }
    const int before = f->VasenZahl();
    const std::set<int> off = offMeadow(f);
    const int soll = target(f);
    const int tasks = G().AufgabenZahl;

    const auto [widget, at] = where(f, c.target, state == Solved);
    MouseDrag(fromVase ? static_cast<QWidget*>(f->Vase) : f->Bild[5], widget, at);

    const Effect effect = (fromVase ? c.vase : c.flower)[state];
    std::set<int> expected = off;
    int count = before;
    if (effect == IntoVase) {
        expected.insert(5);
        ++count;
    } else if (effect == LowestHome) {
        expected.erase(expected.begin());
        --count;
    }
    EXPECT_EQ(f->VasenZahl(), count);
    EXPECT_EQ(offMeadow(f), expected);
    expectSceneShown(f);
    // No button was clicked, and a mark goes only when the vase takes a dandelion.
    EXPECT_FALSE(vb::Ending());
    EXPECT_EQ(target(f), soll);
    EXPECT_EQ(G().AufgabenZahl, tasks);
    EXPECT_EQ(f->Richtig->isHidden(), state != Solved);
    EXPECT_EQ(f->Falsch->isHidden(), state == Solved || effect == IntoVase);
}

constexpr Effect U = Unchanged, V = IntoVase, L = LowestHome;

const DropCase kDropCases[] = {
    {"vase", {V, U, U}, {U, U, U}},
    {"meadow", {U, U, U}, {L, L, U}},
    {"standing flower", {U, U, U}, {L, L, U}},
    {"target number", {U, U, U}, {U, U, U}},
    {"check button", {U, U, U}, {U, U, U}},
    {"next-task button", {U, U, U}, {U, U, U}},
    {"exit button", {U, U, U}, {U, U, U}},
    {"mark", {U, U, U}, {U, U, U}},
    {"form background", {U, U, U}, {U, U, U}},
    {"no handler", {U, U, U}, {U, U, U}},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, kraut_drop,
    ::testing::Combine(::testing::ValuesIn(kDropCases), ::testing::Values(Holding2, Holding6, Solved),
                       ::testing::Bool()),
    [](const auto& info) {
        std::string n = std::string(std::get<0>(info.param).target) + "_" + kStateName[std::get<1>(info.param)] +
                        (std::get<2>(info.param) ? "_out_of_the_vase" : "_a_dandelion");
        for (char& ch : n)
            if (ch == ' ' || ch == '-')
                ch = '_';
        return n;
    });

TEST_F(kraut_form, OutOfTheVaseOntoTheMeadowComesTheLowestNumberedDandelion)
{
    Form1* f = start();
    fill(f, {7, 3});
    EXPECT_TRUE(showsVase(f, 2));
    // While it is carried the vase already shows one fewer.
    QTest::mousePress(f->Vase, Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    EXPECT_EQ(f->VasenZahl(), 1);
    EXPECT_TRUE(showsVase(f, 1));
    QTest::mouseRelease(f->Wiese, Qt::LeftButton, Qt::NoModifier, {200, 240});
    ProcessEvents();
    EXPECT_FALSE(f->Bild[3]->isHidden()) << "Bild3 before Bild7, though Bild7 went in first";
    EXPECT_TRUE(f->Bild[7]->isHidden());
    EXPECT_EQ(f->Bild[3]->pos(), QPoint(8, 80)) << "at its own place, not at the drop";
    EXPECT_EQ(f->VasenZahl(), 1);
    expectSceneShown(f);

    // Dropped over the place of a hidden dandelion it lands on the meadow.
    MouseDrag(f->Vase, f->Wiese, f->Bild[7]->geometry().center());
    EXPECT_FALSE(f->Bild[7]->isHidden());
    EXPECT_EQ(f->VasenZahl(), 0);
    expectSceneShown(f);
}

TEST_F(kraut_form, APressOnTheEmptyVaseDoesNothingAndAnyButtonLiftsADandelion)
{
    Form1* f = start();
    QTest::mousePress(f->Vase, Qt::LeftButton);
    EXPECT_FALSE(vb::DragActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseRelease(f->Vase, Qt::LeftButton);
    EXPECT_TRUE(showsVase(f, 0));
    EXPECT_EQ(f->VasenZahl(), 0);

    // The right and the middle button lift as the left one does; the cursor shows the icon.
    MouseDrag(f->Bild[2], f->Vase, {}, Qt::RightButton);
    EXPECT_EQ(f->VasenZahl(), 1);
    QTest::mousePress(f->Bild[10], Qt::MiddleButton);
    ASSERT_TRUE(vb::DragActive());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().cacheKey(), f->PicFile("Kr_high.ico").cacheKey());
    QTest::mouseRelease(f->Vase, Qt::MiddleButton);
    EXPECT_EQ(f->VasenZahl(), 2);
    MouseDrag(f->Vase, f->Wiese, {20, 20}, Qt::RightButton);
    EXPECT_EQ(f->VasenZahl(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    expectSceneShown(f);
}

// The teacher's "Weiter trotz Fehler" while a dandelion is carried: the drag ends with the
// old task, and the release lands nowhere in the new one.
TEST_F(kraut_form, ANewTaskDuringADragEndsTheDrag)
{
    Form1* f = start();
    fill(f, {1, 2});
    QTest::mousePress(f->Bild[6], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    f->WFehler->DoClick();
    EXPECT_FALSE(vb::DragActive());
    QTest::mouseRelease(f->Vase, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(f->VasenZahl(), 0);
    EXPECT_TRUE(offMeadow(f).empty());
    expectSceneShown(f);
}

TEST_F(kraut_form, UnloadDuringADragFreesTheMouse)
{
    Form1* f = start();
    fill(f, {4});
    QTest::mousePress(f->Vase, Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    f->Unload(vb::FormCode, true);
    EXPECT_FALSE(vb::DragActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- the check --------------------------------------------------------------------------

TEST_F(kraut_form, ChecksShowTheirMarksAndOnlyTheFirstResultIsProtocolled)
{
    Form1* f = start(pupilCommand(), options(1));
    playUntil(f, 3);
    const int before = pupilTaskLines().size();

    // Four dandelions: wrong; all of them go back to the meadow, the target stays.
    add(f, 4);
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_EQ(f->Falsch->Picture().cacheKey(), f->PicFile("FalschMarke.png").cacheKey());
    EXPECT_EQ(f->VasenZahl(), 0);
    EXPECT_TRUE(offMeadow(f).empty());
    expectSceneShown(f);
    EXPECT_EQ(target(f), 3);
    EXPECT_EQ(G().AufgabeFalsch, -1);
    EXPECT_EQ(pupilTaskLines().mid(before), QStringList{taskLine("3", false)});

    // A dandelion that only visits the meadow leaves the wrong mark; the vase taking one
    // hides it.
    MouseDrag(f->Bild[6], f->Wiese, {30, 240});
    MouseDrag(f->Bild[6], f->Bezeichnung1);
    EXPECT_FALSE(f->Falsch->isHidden());
    add(f, 1);
    EXPECT_TRUE(f->Falsch->isHidden());

    // An empty vase is wrong too; a second wrong check writes nothing new.
    MouseDrag(f->Vase, f->Wiese, {30, 240});
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(pupilTaskLines().size(), before + 1);

    add(f, 3);
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(f->Richtig->Picture().cacheKey(), f->PicFile("RichtigMarke.png").cacheKey());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_EQ(f->VasenZahl(), 3) << "a right set stays in the vase";
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().size(), before + 1);

    // The task still counts as wrong at the first try.
    const int wrongBefore = G().FehlerZahl;
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, wrongBefore + 1);

    // A new task, right at once: its line says so.
    const int n = target(f);
    answerRight(f);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_EQ(pupilTaskLines().mid(before), (QStringList{taskLine("3", false), taskLine(QString::number(n), true)}));
}

TEST_F(kraut_form, ARightCheckOfThreeIsProtocolledAsRightAtTheFirstTry)
{
    Form1* f = start(pupilCommand(), options(1));
    playUntil(f, 3);
    const int before = pupilTaskLines().size();
    fill(f, {2, 5, 8});
    ClickOn(f->Bild12);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().mid(before),
              QStringList{QStringLiteral("Die Aufgabe \"3\" wurde beim ersten Versuch richtig gelöst.")});
}

TEST_F(kraut_form, ResultsFormAfterTenTasksCountsTheTasksWrongAtTheFirstTry)
{
    Form1* f = start(pupilCommand(), options(1, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Offered);
    QStringList tasks;
    for (int t = 1; t <= 10; ++t) {
        tasks << f->Bezeichnung1->Caption();
        if (t == 2 || t == 9)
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
        EXPECT_EQ(lines[t], taskLine(tasks[t], t != 1 && t != 8));
}

// ---- supervised blocks and the end ------------------------------------------------------

TEST_F(kraut_form, SupervisedBlockHidesTheExitRefusesTheCloseBoxAndEndsByTheTeacher)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(QStringLiteral("Q 05A"));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 5);
    EXPECT_TRUE(f->EndeKnopf->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded()) << "a supervised block can't be closed by the user";

    chooseTeacherMenu(f, f->M_Ende);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.startsWith("Programm KQ Löwenzahn; Protokoll erstellt am ")) << block.toStdString();
    EXPECT_TRUE(block.endsWith("termination by supervisor\r\n")) << block.toStdString();
}

TEST_F(kraut_form, OtherModeLettersStartNoSupervisedBlock)
{
    Form1* f = start(QStringLiteral("Q 05B"));
    EXPECT_EQ(G().FixedMode, 0);
    EXPECT_FALSE(f->EndeKnopf->isHidden());
}

TEST_F(kraut_form, ExitReturnsToTheLauncherWithThePupilsName)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(pupilCommand(), options(1));
    ClickOn(f->EndeKnopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(launcherStartedWith(QStringList{"3", "/n=\"Anna\""}));
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_F(kraut_form, DISABLED_Screenshots)
{
    Form1* f = start();
    f->grab().save("/tmp/kraut_start.png");
    fill(f, {2, 4, 7, 9});
    f->grab().save("/tmp/kraut_four.png");
    ClickOn(f->Bild12);
    PressKey(f, Qt::Key_F6);
    ProcessEvents();
    f->grab().save("/tmp/kraut_checked.png");
}

}  // namespace
