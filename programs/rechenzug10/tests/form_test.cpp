// Rechenzug10 and Rechenzug6 played as a child and a teacher would: started with a command
// line and an empty or prepared data folder, tasks read from the scene, persons dragged with
// the mouse, answers given by buttons and keys, the results form answered by a script; then
// the data folder, the pupil protocol, "Protokoll.txt" and the recorded program starts tell
// what happened.
#include "fixture.h"
#include "protokoll.h"
#include "singleinstance.h"
#include "vbfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QSet>

#include <ostream>

namespace {

using frame::G;
using namespace rechenzug10;

const QString kLockedMessage = QStringLiteral(
    "Ich konnte die Programmeinstellungen nicht laden. Eventuell werden diese momentan geändert. "
    "Versuchen Sie, das Programm zu einem späteren Zeipunkt noch einmal zu starten.");

class rechenzug10_form : public Rechenzug10Test {
protected:
};

// Both builds, for the tests that hold for each.
class rechenzug10_builds : public rechenzug10_form, public ::testing::WithParamInterface<int> {
protected:
    const Build& build() const { return BuildOf(GetParam()); }
};

std::string buildName(const ::testing::TestParamInfo<int>& info)
{
    return "Rechenzug" + std::to_string(info.param);
}

// ---- start-up ---------------------------------------------------------------------------

TEST_P(rechenzug10_builds, FirstStartFromTheLauncherBuildsTheDataFolderAndPosesAnAdditionTask)
{
    const Build& b = build();
    const bool six = b.range == 6;
    Form1* f = start(b, pupilCommand(), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), ReadFile(programDir + "/options.ini"));
    EXPECT_EQ(ReadFile(familyFolder + "/options.bak"), ReadFile(programDir + "/options.ini"));
    EXPECT_TRUE(QFileInfo(pupilFile()).isFile());
    EXPECT_EQ(G().BildEndung, "b1h");

    EXPECT_EQ(f->Caption(), six ? "Der KQ Rechenzug 6 - Addition und Subtraktion ;   <F6> für Lehrermenü"
                                : "Der KQ Rechenzug 10 - Addition und Subtraktion ;  <F6> für Lehrermenü");
    EXPECT_EQ(f->Client()->size(), QSize(six ? 551 : 630, 424));
    EXPECT_TRUE(shows(f, f->Bus, six ? "bus6" : "bus"));
    EXPECT_EQ(f->Bus->geometry(), QRect(144, 16, six ? 275 : 402, 211));
    const QPoint seatAt[Seats + 1] = {{}, {48, 40}, {112, 40}, {176, 40}, {240, 40}, {304, 40},
                                      {48, 96}, {112, 96}, {176, 96}, {240, 96}, {304, 96}};
    for (int i = 1; i <= Seats; ++i) {
        const bool has = std::count(b.seats.begin(), b.seats.end(), i) == 1;
        ASSERT_EQ(f->Bild[i] != nullptr, has) << i;
        if (has) {
            EXPECT_EQ(f->Bild[i]->parentWidget(), f->Bus);
            EXPECT_EQ(f->Bild[i]->pos(), seatAt[i]) << i;
            // Every seat lies on the bus picture.
            EXPECT_TRUE(f->Bus->rect().contains(f->Bild[i]->geometry())) << i;
        }
    }
    for (int j = 1; j <= Places; ++j) {
        EXPECT_EQ(f->Männle[j]->pos(), QPoint(152 + 48 * (j - 1), 248));
        EXPECT_TRUE(f->Label1->geometry().contains(f->Männle[j]->geometry())) << j;
    }
    for (int v = 0; v <= 10; ++v) {
        ASSERT_EQ(f->Zahlknopf[v] != nullptr, v <= b.range) << v;
        if (v <= b.range) {
            EXPECT_EQ(f->Zahlknopf[v]->Caption(), QString::number(v));
            EXPECT_EQ(f->Zahlknopf[v]->geometry(), QRect(six ? 472 : 568, 16 + 36 * v, 44, 33));
        }
    }
    // Nothing reaches out of the window.
    for (QWidget* w : f->Client()->findChildren<QWidget*>())
        if (w->parentWidget() == f->Client() && w->isVisible())
            EXPECT_TRUE(f->Client()->rect().contains(w->geometry())) << w->metaObject()->className();

    EXPECT_EQ(f->AddMode, Addition);
    EXPECT_TRUE(f->Chgplus->Value());
    for (QWidget* w : {static_cast<QWidget*>(f->Chgplus), static_cast<QWidget*>(f->Chgminus),
                       static_cast<QWidget*>(f->EndeKnopf), static_cast<QWidget*>(f->Neues)})
        EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(f->Bezeichnung4->Caption(), "=");
    EXPECT_EQ(f->TaskString, AdditionTask(b, f->AdditionBag.TaskNumber));
    expectSceneIsTask(f);
    EXPECT_FALSE(f->dasmenu->Visible());

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, six ? 8 : 9);
    EXPECT_EQ(helps[0].file, programDir + "/VadorAdaro.html");

    // The exit button returns to the launcher with the pupil's name.
    placeLauncher();
    ClickOn(f->EndeKnopf);
    EXPECT_TRUE(vb::Ending());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, (QStringList{"3", "/n=\"Anna\""}));
}

// An empty option file: the low-colour pictures, no protocol, no launcher without "Q".
TEST_P(rechenzug10_builds, EmptyOptionFileTakesTheLowColourPictures)
{
    WriteFile(programDir + "/options.ini", "");
    placeLauncher();
    Form1* f = startWith(build(), pupilCommand().mid(2));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(G().BildEndung, "b1l");
    EXPECT_EQ(f->Bus->Picture().cacheKey(), f->Pic(build().busPicture).cacheKey());
    EXPECT_FALSE(QFileInfo::exists(pupilFile()));
    expectSceneIsTask(f);
    ClickOn(f->EndeKnopf);
    EXPECT_TRUE(starts.empty());
}

INSTANTIATE_TEST_SUITE_P(Builds, rechenzug10_builds, ::testing::Values(10, 6), buildName);

TEST_F(rechenzug10_form, LockedOptionFileEndsAfterThreeRetries)
{
    QDir().mkpath(familyFolder);
    const QString file = familyFolder + "/options.ini";
    WriteFile(file, frame::MathOptionBytes(options()));
    QProcess holder;
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {file, "append", "lockreadwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    ASSERT_EQ(holder.readAll().trimmed(), "ready");
    placeLauncher();

    QPointer<Form1> f = startWith(Rechenzug6Build(), "Q");
    EXPECT_EQ(messages, QStringList{kLockedMessage});
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f && f->IsLoaded());
    holder.closeWriteChannel();
    holder.waitForFinished(5000);
}

TEST_F(rechenzug10_form, SecondInstanceHandsOverToTheFirstAndStartsNoLauncher)
{
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    placeLauncher();

    vb::SetCommand("Q");
    QPointer<Form1> f = new Form1(Rechenzug10Build());
    f->Show();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(messages.isEmpty());
}

struct MissingCase {
    int range;
    int farbtiefe;
    const char* file;
};

std::ostream& operator<<(std::ostream& os, const MissingCase& c) { return os << c.range << "_" << c.file; }

class rechenzug10_missing : public rechenzug10_form, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(rechenzug10_missing, MissingPictureIsNamedAndEndsTheProgram)
{
    const MissingCase c = GetParam();
    QFile::remove(programDir + "/" + c.file);
    frame::MathOptions o = options();
    o.OptFarbtiefe = c.farbtiefe;
    QPointer<Form1> f = start(BuildOf(c.range), QString(), o);
    EXPECT_TRUE(endedForMissingPicture(c.file, f));
}

INSTANTIATE_TEST_SUITE_P(Files, rechenzug10_missing,
                         ::testing::Values(MissingCase{10, 1, "bus.b1l"}, MissingCase{6, 2, "bus6.b1h"},
                                           MissingCase{10, 2, "M10.b1h"}, MissingCase{6, 1, "B8.b1l"},
                                           MissingCase{10, 2, "Mrot.b1h"}, MissingCase{6, 1, "MoveMan_Low.ico"},
                                           MissingCase{10, 2, "Minus.png"}));

// Option values that are no numbers, or a colour depth out of range: the high-colour set.
TEST_F(rechenzug10_form, BadOptionValuesReadAsTheirDefaults)
{
    WriteFile(programDir + "/options.ini", "7\r\nviel\r\n\r\n");
    Form1* f = startWith(Rechenzug10Build(), "Q");
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(G().BildEndung, "b1h");
    EXPECT_EQ(G().OptHGrund, 0);
    expectSceneIsTask(f);
}

// ---- supervised blocks ------------------------------------------------------------------

struct FixedCase {
    const char* tail;     // the command line's end
    bool fixed;
    int addMode;
    int allowed;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c) { return os << "tail_" << c.tail; }

class rechenzug10_fixed : public rechenzug10_form, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(rechenzug10_fixed, ModeLetterFixesTheOperationAndTheTeacherEndsTheBlock)
{
    const FixedCase c = GetParam();
    placeLauncher();
    Form1* f = start(Rechenzug10Build(), QStringLiteral("Q ") + c.tail);
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(G().FixedMode, c.fixed ? -1 : 0);
    EXPECT_EQ(G().ErlaubteFehler, c.allowed);
    EXPECT_EQ(f->AddMode, c.addMode);
    EXPECT_EQ(f->Chgplus->isHidden(), c.fixed);
    EXPECT_EQ(f->Chgminus->isHidden(), c.fixed);
    EXPECT_EQ(f->EndeKnopf->isHidden(), c.fixed);
    expectSceneIsTask(f);

    f->close();   // the window's close box
    EXPECT_EQ(f->IsLoaded(), c.fixed) << "a supervised block can't be closed by the user";
    if (!c.fixed) {
        EXPECT_EQ(starts.size(), 1u);
        return;
    }
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->M_Ende->Visible());
    EXPECT_TRUE(f->M_Leer->Visible());
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    EXPECT_TRUE(vb::FromAnsi(ReadFile(blockFile())).startsWith("Programm KQ Rechenzug 10; Protokoll erstellt am "));
}

INSTANTIATE_TEST_SUITE_P(Tails, rechenzug10_fixed,
                         ::testing::Values(FixedCase{"07B", true, Subtraction, 7},
                                           FixedCase{"xyA", true, Addition, 0},
                                           FixedCase{"05a", false, Addition, 0},
                                           FixedCase{"05b", false, Addition, 0}));

// ---- tasks ------------------------------------------------------------------------------

// Every row of all four tables on the screen: seats, places, frames and the equation.
TEST_P(rechenzug10_builds, EveryRowOfBothTablesIsSetUpAsItsTaskString)
{
    const Build& b = build();
    Form1* f = start(b);
    for (int mode : {Addition, Subtraction}) {
        for (int r = 1; r <= b.tasks; ++r) {
            SCOPED_TRACE(::testing::Message() << (mode == Addition ? "+" : "-") << r);
            showRow(f, mode, r);
            EXPECT_EQ(f->TaskString, mode == Addition ? AdditionTask(b, r) : SubtractionTask(b, r));
            expectSceneIsTask(f);
            int seated = 0;
            for (int i : b.seats)
                seated += f->Bild[i]->Tag == "6";
            EXPECT_EQ(seated, f->OperandA);
        }
    }
    // "x" is 10 and stands as "10" in the equation.
    if (b.range == 10) {
        showRow(f, Subtraction, 3);
        EXPECT_EQ(f->OperandA, 10);
        EXPECT_EQ(f->Sum1->Caption(), "10");
    }
}

TEST_P(rechenzug10_builds, TasksComeOnceInEachRoundAndNeverTwiceInARow)
{
    const Build& b = build();
    Form1* f = start(b);
    for (int mode : {Addition, Subtraction}) {
        if (mode == Subtraction)
            ClickOn(f->Chgminus);
        QSet<QString> seen;
        QString previous;
        for (int t = 0; t < b.tasks + 3; ++t) {
            SCOPED_TRACE(f->TaskString.toStdString());
            EXPECT_NE(f->TaskString, previous);
            if (t < b.tasks)
                EXPECT_FALSE(seen.contains(f->TaskString));
            seen.insert(f->TaskString);
            previous = f->TaskString;
            answerRight(f);
            ClickOn(f->Neues);
        }
        EXPECT_EQ(seen.size(), b.tasks);
    }
}

// ---- answers ----------------------------------------------------------------------------

TEST_F(rechenzug10_form, AnswersByButtonsAndKeysAreJudgedAndTheFirstResultProtocolled)
{
    struct Case {
        int a;
        char sign;
        int b;
        QString input;       // "b3" clicks the button "3", "k1" types 1, "kA" a letter, "kR" Enter
        QString ergebnis;
        char mark;           // 'R' right, 'F' wrong, '-' none
        int aufgabeFalsch;
        char line;           // the protocol line of the task: 'R', 'F', or '-' none
    };
    const std::vector<Case> cases = {
        {6, '+', 4, "kA kR", "", '-', 0, '-'},
        {6, '+', 4, "k1", "1", '-', 0, '-'},
        {6, '+', 4, "k1 k0", "10", 'R', 0, 'R'},
        {6, '+', 4, "b10", "10", 'R', 0, 'R'},
        {6, '+', 4, "b1", "1", 'F', -1, 'F'},
        {6, '+', 4, "b1 k0", "10", 'R', -1, 'F'},
        {6, '+', 4, "b1 k1 k0", "10", 'R', -1, 'F'},
        {6, '+', 4, "b1 b10", "10", 'R', -1, 'F'},
        {6, '+', 4, "k1 b0", "0", 'F', -1, 'F'},
        {6, '+', 4, "k1 k1", "1", '-', 0, '-'},
        {6, '+', 4, "k1 k7", "7", 'F', -1, 'F'},
        // After the right answer: a typed "1" waits, a wrong digit shows the cross, and the task
        // stays right at the first try.
        {6, '+', 4, "b10 k1", "1", '-', 0, 'R'},
        {6, '+', 4, "b10 k1 k0", "10", 'R', 0, 'R'},
        {6, '+', 4, "b10 k3", "3", 'F', 0, 'R'},
        {3, '+', 5, "k1", "1", 'F', -1, 'F'},
        {3, '+', 5, "k1 k8", "8", 'R', -1, 'F'},
        {10, '-', 1, "k9", "9", 'R', 0, 'R'},
        {10, '-', 1, "b1", "1", 'F', -1, 'F'},
        {10, '-', 1, "k1", "1", 'F', -1, 'F'},
        {10, '-', 1, "b10", "10", 'F', -1, 'F'},
        {5, '-', 5, "b0", "0", 'R', 0, 'R'},
    };
    const Build& build = Rechenzug10Build();
    Form1* f = start(build, pupilCommand(), options(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << c.sign << c.b << " " << c.input.toStdString());
        const int mode = c.sign == '+' ? Addition : Subtraction;
        const int row = rowOf(build, mode, c.a, c.b);
        ASSERT_NE(row, 0);
        showRow(f, mode, row);
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        const int linesBefore = pupilTaskLines().size();
        PlaySteps(f, c.input, [f](int n) { return f->Zahlknopf[n]; });
        EXPECT_EQ(f->Ergebnis->Caption(), c.ergebnis);
        EXPECT_EQ(!f->Richtig->isHidden(), c.mark == 'R');
        EXPECT_EQ(!f->Falsch->isHidden(), c.mark == 'F');
        EXPECT_EQ(G().AufgabeFalsch, c.aufgabeFalsch);
        const QStringList lines = pupilTaskLines();
        if (c.line == '-') {
            EXPECT_EQ(lines.size(), linesBefore);
        } else {
            ASSERT_EQ(lines.size(), linesBefore + 1);
            EXPECT_EQ(lines.last(), taskLine(QStringLiteral("%1 %2 %3").arg(c.a).arg(c.sign).arg(c.b), c.line == 'R'));
        }
        EXPECT_EQ(f->OneFromButton, 0);
    }
}

// Rechenzug6 takes the keys "0" to "6" only, also when a "1" stands in the answer.
TEST_F(rechenzug10_form, Rechenzug6TakesTheDigitsUpToSixOnly)
{
    const Build& build = Rechenzug6Build();
    Form1* f = start(build);
    showRow(f, Addition, rowOf(build, Addition, 1, 5));
    for (Qt::Key k : {Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_Minus}) {
        PressKey(f, k);
        EXPECT_TRUE(f->Ergebnis->Caption().isEmpty());
        EXPECT_TRUE(f->Falsch->isHidden());
    }
    PressKey(f, Qt::Key_1);
    EXPECT_EQ(f->Ergebnis->Caption(), "1");
    EXPECT_FALSE(f->Falsch->isHidden()) << "no answer of Rechenzug6 waits for a second digit";
    PressKey(f, Qt::Key_9);
    EXPECT_EQ(f->Ergebnis->Caption(), "1");
    PressKey(f, Qt::Key_6);
    EXPECT_EQ(f->Ergebnis->Caption(), "6");
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, -1);
}

// One protocol line a task, whatever is entered after its first result; the mode buttons
// neither count nor protocol the task they leave, and the chosen one starts none.
TEST_F(rechenzug10_form, OneProtocolLineATaskAndAModeSwitchCountsNothing)
{
    const Build& build = Rechenzug10Build();
    Form1* f = start(build, pupilCommand(), options(1));
    showRow(f, Subtraction, rowOf(build, Subtraction, 10, 3));
    ClickOn(f->Zahlknopf[6]);
    ClickOn(f->Zahlknopf[5]);
    ClickOn(f->Zahlknopf[7]);
    ClickOn(f->Neues);
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("10 - 3", false)});
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);

    const QString task = f->TaskString;
    ClickOn(f->Chgminus);
    EXPECT_EQ(f->TaskString, task) << "the chosen mode starts no new task";
    ClickOn(f->Chgplus);
    EXPECT_EQ(f->AddMode, Addition);
    EXPECT_EQ(f->Plusminus->Caption(), "+");
    expectSceneIsTask(f);
    ClickOn(f->Chgminus);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_EQ(pupilTaskLines().size(), 1);
    // Unsolved, the next-task button does nothing.
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
}

TEST_P(rechenzug10_builds, ResultsFormAfterTenTasksCountsTheTasksWrongAtTheFirstTry)
{
    Form1* f = start(build(), pupilCommand(), options(1, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Weiter);
    QStringList tasks;
    for (int t = 1; t <= 10; ++t) {
        if (t == 6)
            ClickOn(f->Chgminus);   // the rest of the block in subtraction; the task left is not counted
        tasks << QStringLiteral("%1 %2 %3").arg(f->OperandA).arg(f->AddMode == Addition ? "+" : "-").arg(f->OperandB);
        if (t == 4 || t == 9)
            answerWrong(f);
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 8);
    EXPECT_EQ(results.wrong, 2);
    EXPECT_TRUE(f->IsLoaded());
    const QStringList lines = pupilTaskLines();
    ASSERT_EQ(lines.size(), 10);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(lines[t], taskLine(tasks[t], t != 3 && t != 8));
}

// ---- dragging persons -------------------------------------------------------------------

TEST_P(rechenzug10_builds, PersonsGetOnInAnAdditionTaskAndRefusedDropsGoHome)
{
    const Build& b = build();
    Form1* f = start(b);
    showRow(f, Addition, rowOf(b, Addition, 3, 2));   // seats 1-3, persons on places 1 and 2
    answerRight(f);
    const int free = b.seats.back();    // the last seat: 10, in Rechenzug6 8

    // A waiting person boards any empty seat, with any mouse button.
    MouseDrag(f->Männle[2], f->Bild[free], {}, Qt::RightButton);
    EXPECT_EQ(f->Bild[free]->Tag, "6");
    EXPECT_TRUE(shows(f, f->Bild[free], QStringLiteral("M%1").arg(free)));
    EXPECT_EQ(f->Männle[2]->Tag, "0");
    EXPECT_TRUE(shows(f, f->Männle[2], "Mleer"));
    EXPECT_EQ(f->Männle[2]->MousePointer, 0);
    EXPECT_EQ(f->DragSource(), 0);
    EXPECT_FALSE(vb::DragActive());
    // A person moves along the platform, and from seat to seat.
    MouseDrag(f->Männle[1], f->Männle[4]);
    EXPECT_EQ(f->Männle[4]->Tag, "1");
    EXPECT_EQ(f->Männle[4]->MousePointer, 99);
    MouseDrag(f->Bild[2], f->Bild[6]);
    EXPECT_TRUE(shows(f, f->Bild[6], "M6"));
    EXPECT_TRUE(shows(f, f->Bild[2], "B2"));
    EXPECT_EQ(f->DragSource(), 2);
    expectSceneShown(f);
    EXPECT_EQ(f->FiguresLeft(), 2);

    // Refused: a seated person onto a place, onto an occupied seat, onto itself, and onto every
    // other control; the person goes back to its seat.
    // The menu bar is made when the teacher menu first shows.
    PressKey(f, Qt::Key_F6);
    QMenuBar* menuBar = f->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_TRUE(menuBar->isVisible());
    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    const std::vector<Target> refusals = {
        {"empty place", f->Männle[5], {}},
        {"occupied seat", f->Bild[3], {}},
        {"itself", f->Bild[1], {}},
        {"bus between seats", f->Bus, {8, 8}},
        {"grey strip between places", f->Label1, {47, 30}},
        {"equation row", f->Bild13, {3, 3}},
        {"equals sign", f->Bezeichnung4, {}},
        {"first number", f->Sum1, {}},
        {"sign", f->Plusminus, {}},
        {"second number", f->Sum2, {}},
        {"answer", f->Ergebnis, {}},
        {"number button 3", f->Zahlknopf[3], {}},
        {"plus button", f->Chgplus, {}},
        {"minus button", f->Chgminus, {}},
        {"next-task button", f->Neues, {}},
        {"exit button", f->EndeKnopf, {}},
        {"right mark", f->Richtig, {}},
        {"form background", f->Client(), {f->Client()->width() - 4, 200}},
        {"outside the window", f->Bild[1], {-2000, -2000}},
    };
    for (const Target& t : refusals) {
        SCOPED_TRACE(t.name);
        MouseDrag(f->Bild[1], t.widget, t.at);
        EXPECT_FALSE(vb::DragActive());
        EXPECT_EQ(f->Bild[1]->Tag, "6");
        EXPECT_TRUE(shows(f, f->Bild[1], "M1"));
        expectSceneShown(f);
    }
    // Released over the menu bar or on the form itself: no control takes it, it goes home.
    for (QWidget* where : {static_cast<QWidget*>(menuBar), static_cast<QWidget*>(f)}) {
        QTest::mousePress(f->Bild[1], Qt::LeftButton);
        ASSERT_TRUE(vb::DragActive());
        EXPECT_TRUE(shows(f, f->Bild[1], "B1"));   // the seat is empty while the person is carried
        vb::DropOn(where, 5, 5);
        EXPECT_FALSE(vb::DragActive());
        EXPECT_TRUE(shows(f, f->Bild[1], "M1"));
    }
    EXPECT_EQ(f->TheScene().Persons(), 5);
    // Nothing but the scene changed: the task is still answered right, in the same mode.
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(f->Ergebnis->Caption(), "5");
    EXPECT_EQ(f->AddMode, Addition);
    EXPECT_TRUE(f->IsLoaded());

    // A press on an empty seat or place starts nothing.
    for (QWidget* empty : {static_cast<QWidget*>(f->Bild[2]), static_cast<QWidget*>(f->Männle[2])}) {
        QTest::mousePress(empty, Qt::LeftButton);
        EXPECT_FALSE(vb::DragActive());
        QTest::mouseRelease(empty, Qt::LeftButton);
    }
    expectSceneShown(f);
}

// 7 - 2: exactly two persons get off, onto any empty places, framed or not; a third stays;
// nobody gets back on; a drop on the button "3" enters nothing.
TEST_F(rechenzug10_form, InSevenMinusTwoExactlyTwoGetOffOntoAnyEmptyPlaces)
{
    const Build& build = Rechenzug10Build();
    Form1* f = start(build);
    showRow(f, Subtraction, rowOf(build, Subtraction, 7, 2));
    for (int j = 1; j <= Places; ++j)
        EXPECT_EQ(f->Männle[j]->Border(), j <= 2) << j;
    EXPECT_EQ(f->FiguresLeft(), 2);

    MouseDrag(f->Bild[7], f->Männle[5]);   // not framed: taken all the same
    EXPECT_EQ(f->Männle[5]->Tag, "1");
    EXPECT_TRUE(shows(f, f->Bild[7], "B7"));
    EXPECT_EQ(f->Bild[7]->Tag, "5");
    EXPECT_EQ(f->FiguresLeft(), 1);
    MouseDrag(f->Bild[4], f->Männle[2]);
    EXPECT_EQ(f->Männle[2]->Tag, "1");
    EXPECT_EQ(f->Männle[2]->MousePointer, 99);
    EXPECT_EQ(f->FiguresLeft(), 0);
    MouseDrag(f->Bild[1], f->Männle[1]);
    EXPECT_EQ(f->Bild[1]->Tag, "6") << "a third is refused";
    EXPECT_EQ(f->Männle[1]->Tag, "0");
    // Along the platform still, never back on; seat to seat still.
    MouseDrag(f->Männle[5], f->Männle[3]);
    EXPECT_EQ(f->Männle[3]->Tag, "1");
    EXPECT_EQ(f->FiguresLeft(), 0);
    MouseDrag(f->Männle[3], f->Bild[7]);
    EXPECT_EQ(f->Bild[7]->Tag, "5");
    EXPECT_EQ(f->Männle[3]->Tag, "1");
    MouseDrag(f->Bild[1], f->Bild[10]);
    EXPECT_EQ(f->Bild[10]->Tag, "6");
    // A drop on the button "3" enters nothing.
    MouseDrag(f->Bild[2], f->Zahlknopf[3]);
    EXPECT_TRUE(f->Ergebnis->Caption().isEmpty());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_EQ(f->Bild[2]->Tag, "6");
    // Frames stay whatever was moved.
    for (int j = 1; j <= Places; ++j)
        EXPECT_EQ(f->Männle[j]->Border(), j <= 2) << j;
    expectSceneShown(f);
    EXPECT_EQ(f->TheScene().Persons(), 7);

    // The next task takes the frames away when it is an addition.
    ClickOn(f->Chgplus);
    for (int j = 1; j <= Places; ++j)
        EXPECT_FALSE(f->Männle[j]->Border()) << j;
}

// The accept and refuse tables of the seats and the standing places, one drop each on a
// fresh task: 4 + 1 (seats 1-4, a person on place 1) and 5 - 1 (seats 1-5, place 1 framed).
TEST_P(rechenzug10_builds, EveryDropOfTheRuleTablesIsTakenOrRefused)
{
    struct Case {
        const char* name;
        bool addition;
        int used;          // persons already off the bus before the drop (subtraction)
        Spot from;
        Spot to;
        bool taken;
    };
    const Build& b = build();
    // Seat S6 stands for the build's last seat, empty in both tasks.
    const Spot S1{Spot::Seat, 1}, S2{Spot::Seat, 2}, S6{Spot::Seat, b.seats.back()}, P1{Spot::Place, 1},
        P3{Spot::Place, 3};
    const Case cases[] = {
        {"seat to empty seat, addition", true, 0, S1, S6, true},
        {"seat to empty seat, subtraction", false, 0, S1, S6, true},
        {"seat to occupied seat", true, 0, S1, S2, false},
        {"seat onto itself", false, 0, S1, S1, false},
        {"place to empty seat, addition", true, 0, P1, S6, true},
        {"place to occupied seat, addition", true, 0, P1, S2, false},
        {"place to seat, subtraction", false, 1, P3, S6, false},
        {"place to empty place, addition", true, 0, P1, P3, true},
        {"place to empty place, subtraction", false, 1, P3, P1, true},
        {"place onto itself", true, 0, P1, P1, false},
        {"seat to place, addition", true, 0, S1, P3, false},
        {"seat to empty place, subtraction", false, 0, S1, P3, true},
        {"seat to place, subtraction, none left", false, 1, S1, P1, false},
    };
    Form1* f = start(b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showRow(f, c.addition ? Addition : Subtraction, c.addition ? rowOf(b, Addition, 4, 1) : rowOf(b, Subtraction, 5, 1));
        if (c.used)
            MouseDrag(f->Bild[3], f->Männle[3]);
        ASSERT_EQ(f->FiguresLeft(), c.addition ? 1 : 1 - c.used);
        const auto box = [f](Spot s) { return s.kind == Spot::Seat ? f->Bild[s.index] : f->Männle[s.index]; };
        const QString fromTag = box(c.from)->Tag;
        MouseDrag(box(c.from), box(c.to));
        if (c.taken) {
            EXPECT_EQ(box(c.to)->Tag, c.to.kind == Spot::Seat ? "6" : "1");
            EXPECT_EQ(box(c.from)->Tag, c.from.kind == Spot::Seat ? "5" : "0");
        } else {
            EXPECT_EQ(box(c.from)->Tag, fromTag);
        }
        EXPECT_EQ(f->FiguresLeft(), c.addition ? 1 : 1 - c.used - (c.taken && c.from.kind == Spot::Seat && c.to.kind == Spot::Place));
        EXPECT_EQ(f->TheScene().Persons(), 5);
        expectSceneShown(f);
    }
}

TEST_F(rechenzug10_form, ANewTaskDuringADragSendsThePersonHomeFirst)
{
    const Build& build = Rechenzug10Build();
    Form1* f = start(build);
    showRow(f, Subtraction, rowOf(build, Subtraction, 10, 5));
    QTest::mousePress(f->Bild[10], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    // A key chooses addition while the mouse still holds the person.
    QTest::keyClick(f->Chgplus, Qt::Key_Space);
    ASSERT_EQ(f->AddMode, Addition);
    EXPECT_FALSE(vb::DragActive());
    QTest::mouseRelease(f->Männle[5], Qt::LeftButton);
    ProcessEvents();
    expectSceneIsTask(f);
}

// Run by hand with --gtest_also_run_disabled_tests: an addition and a subtraction task of
// the build, and one person carried (the drag icon painted where the mouse is), to look at.
TEST_P(rechenzug10_builds, DISABLED_Screenshots)
{
    const Build& b = build();
    Form1* f = start(b);
    const QString stem = QStringLiteral("/tmp/rechenzug%1").arg(b.range);
    showRow(f, Addition, rowOf(b, Addition, 3, 2));
    f->grab().save(stem + "_plus.png");
    showRow(f, Subtraction, rowOf(b, Subtraction, b.range == 6 ? 5 : 7, 3));
    MouseDrag(f->Bild[1], f->Männle[4]);
    PressKey(f, Qt::Key_4);
    f->grab().save(stem + "_minus.png");
    QTest::mousePress(f->Bild[2], Qt::LeftButton);
    QImage shot = f->Client()->grab().toImage();
    QPainter(&shot).drawPixmap(f->Männle[5]->pos() + QPoint(20, 10), f->Bild[2]->DragIcon);
    shot.save(stem + "_drag.png");
    vb::DropOn(f->Männle[5], 5, 5);
}

}  // namespace
