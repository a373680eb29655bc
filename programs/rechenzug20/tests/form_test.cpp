// Rechenzug20 played as a child and a teacher would: started with a command line and an empty
// or prepared data folder, tasks read from the scene, persons dragged with the mouse, answers
// given by buttons and keys, the results form answered by a script; then the data folder, the
// pupil protocol, "Protokoll.txt" and the recorded program starts tell what happened.
#include "drag.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "protokoll.h"
#include "ruvorglobal.h"
#include "singleinstance.h"
#include "tasks.h"
#include "vbfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

using frame::G;
using namespace rechenzug20;

// Compared word for word with the message list, so the text must match the program's own message
// exactly.
const QString kLockedMessage = QStringLiteral(
    "Ich konnte die Programmeinstellungen nicht laden. Eventuell werden diese momentan geändert. "
    "Versuchen Sie, das Programm zu einem späteren Zeipunkt noch einmal zu starten.");
// The caption after a normal start; the second-instance start shows another.
const QString kCaption =
    QStringLiteral("Der KQ Rechenzug 20 - Addition und Subtraktion ;   <F6> für Lehrermenü");

// The files the program opens, with the size a stand-in gets while the stage lacks them.
std::vector<std::pair<QString, QSize>> programPictures()
{
    // Per set: the bus, ten empty and ten taken seat pictures, and two place pictures, 23 files;
    // with three icons and five markers, 54 files in all.
    std::vector<std::pair<QString, QSize>> files;
    // The missing-picture cases pair OptFarbtiefe 1 with a "b2l" name and 2 with a "b2h" name.
    for (const char* set : {"b2l", "b2h"}) {
        files.push_back({QStringLiteral("bus.%1").arg(set), {302, 170}});
        for (int k = 1; k <= 10; ++k) {
            files.push_back({QStringLiteral("B%1.%2").arg(k).arg(set), {44, 38}});
            files.push_back({QStringLiteral("M%1.%2").arg(k).arg(set), {44, 38}});
        }
        files.push_back({QStringLiteral("Mleer.%1").arg(set), {36, 51}});
        files.push_back({QStringLiteral("Mrot.%1").arg(set), {36, 51}});
    }
    for (const char* name : {"MoveMan_Low.ico", "MoveMan_High.ico", "Hand.png"})
        files.push_back({name, {32, 32}});
    files.push_back({"RichtigMarke.png", {110, 110}});
    files.push_back({"FalschMarke.png", {110, 110}});
    files.push_back({"Plus.png", {45, 41}});
    files.push_back({"Minus.png", {45, 41}});
    files.push_back({"Neues.png", {100, 50}});
    return files;
}

class rechenzug20_form : public frametest::MathProgramTest {
protected:
    void SetUp() override
    {
        SetUpProgram(QStringLiteral("Der KQ Rechenzug 20"), QStringLiteral(STAGE_RUVOR), programPictures());
    }

    static frame::MathOptions options(int protSave = 0, int proto = 0)
    {
        // Colour depth 2, so the start below expects the "b2h" pictures.
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::MathOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::MathOptionBytes(o), command);
    }

    // Every seat and place shows the picture, Tag, pointer and frame of its state.
    static void expectSceneShown(Form1* f)
    {
        const Scene& s = f->TheScene();
        for (int i = 1; i <= Seats; ++i) {
            // Both buses reuse pictures 1..10: seat 13 gives k = 3 and shows B3 or M3.
            const int k = (i - 1) % 10 + 1;
            const bool taken = s.SeatTag(i) == SeatTaken;
            EXPECT_EQ(f->Bild[i]->Tag, taken ? "6" : "5") << "seat " << i;
            EXPECT_TRUE(shows(f, f->Bild[i], QStringLiteral("%1%2").arg(taken ? "M" : "B").arg(k))) << "seat " << i;
        }
        for (int j = 1; j <= Places; ++j) {
            const bool taken = s.PlaceTag(j) == PlaceTaken;
            EXPECT_EQ(f->Männle[j]->Tag, taken ? "1" : "0") << "place " << j;
            EXPECT_TRUE(shows(f, f->Männle[j], taken ? "Mrot" : "Mleer")) << "place " << j;
            // Only a taken place shows pointer 99, the one a person can be picked up with.
            EXPECT_EQ(f->Männle[j]->MousePointer, taken ? 99 : 0) << "place " << j;
            EXPECT_EQ(f->Männle[j]->Border(), s.Framed(j)) << "place " << j;
        }
    }

    // The scene shows the row that the task fields name.
    static void expectSceneIsTask(Form1* f)
    {
        const SceneCode code = ParseScene(f->AufgabenCode);
        // An assertion, so that a wrong operand stops the check before thirty per-spot failures.
        ASSERT_EQ(code.zahl1, f->Zahl1);
        for (int i = 1; i <= Seats; ++i)
            EXPECT_EQ(f->Bild[i]->Tag, code.seat[i] ? "6" : "5") << "seat " << i;
        for (int j = 1; j <= Places; ++j) {
            EXPECT_EQ(f->Männle[j]->Tag, code.person[j] ? "1" : "0") << "place " << j;
            // Frames mark only the first Zahl2 places, and only in subtraction.
            EXPECT_EQ(f->Männle[j]->Border(), f->Rechenart == Subtraction && j <= f->Zahl2) << "place " << j;
        }
        EXPECT_EQ(f->Sum1->Caption(), QString::number(code.zahl1));
        EXPECT_EQ(f->Sum2->Caption(), QString::number(code.zahl2));
        // Right after a task is posed, every one of its Zahl2 persons is still to move.
        EXPECT_EQ(f->NochZuBewegen(), code.zahl2);
        expectSceneShown(f);
    }

    static int expected(Form1* f) { return Expected(f->Rechenart, f->Zahl1, f->Zahl2); }

    static void answerRight(Form1* f)
    {
        const int e = expected(f);
        // Addition buttons show 10 + index, so 9 + 4 = 13 clicks Befehl(3); subtraction buttons
        // show their index.
        ClickOn(f->Befehl[f->Rechenart == Addition ? e - 10 : e]);
    }

    static void answerWrong(Form1* f)
    {
        const int e = expected(f);
        // A button one off the result: 13 clicks Befehl(4), showing 14; in subtraction 9 clicks
        // Befehl(10) and 10 would wrap to Befehl(0).
        ClickOn(f->Befehl[f->Rechenart == Addition ? (e == 20 ? 0 : e - 9) : (e + 1) % 11]);
    }
};

// ---- start-up ---------------------------------------------------------------------------

TEST_F(rechenzug20_form, FirstStartFromTheLauncherBuildsTheDataFolderAndPosesAnAdditionTask)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // The first start copies the program folder's options into the family folder and keeps a
    // backup of them.
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), ReadFile(programDir + "/options.ini"));
    EXPECT_EQ(ReadFile(familyFolder + "/options.bak"), ReadFile(programDir + "/options.ini"));
    EXPECT_TRUE(QFileInfo(pupilFile()).isFile());
    EXPECT_EQ(G().BildEndung, "b2h");

    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Client()->size(), QSize(639, 424));
    EXPECT_TRUE(shows(f, f->Bus, "bus"));
    EXPECT_TRUE(shows(f, f->Bus2, "bus"));
    EXPECT_EQ(f->Bild[1]->pos(), QPoint(36, 30));
    // Seats 11..20 are children of the second bus picture, so their positions count from that bus.
    EXPECT_EQ(f->Bild[13]->parentWidget(), f->Bus2);
    EXPECT_EQ(f->Bild[19]->pos(), QPoint(180, 72));

    EXPECT_EQ(f->Rechenart, Addition);
    EXPECT_EQ(f->Plusminus->Caption(), "+");
    EXPECT_EQ(f->Bezeichnung4->Caption(), "=");
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(f->Befehl[i]->Caption(), QString::number(10 + i));
    EXPECT_TRUE(f->Ergebnis->Caption().isEmpty());
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    for (QWidget* w : {static_cast<QWidget*>(f->Chgplus), static_cast<QWidget*>(f->Chgminus),
                       static_cast<QWidget*>(f->EndeKnopf), static_cast<QWidget*>(f->Neues)})
        EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(f->Chgplus->Value());
    // The first task is the addition row that the bag's current number names.
    EXPECT_EQ(f->AufgabenCode, AdditionTask(f->AdditionBag.TaskNumber));
    expectSceneIsTask(f);
}

struct LockCase {
    // mode and share go to the holder process, which opens the option file with them.
    const char* mode;
    const char* share;
    // Whether the program comes up while the file is held.
    bool starts;
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.mode << '_' << c.share; }

class rechenzug20_lock : public rechenzug20_form, public ::testing::WithParamInterface<LockCase> {};

// While the options dialog rewrites the file (all access denied) the start gives up after
// three retries; while the dialog only holds it with writes denied, the start reads it.
TEST_P(rechenzug20_lock, OptionFileHeldByTheOptionsDialog)
{
    const LockCase c = GetParam();
    QDir().mkpath(familyFolder);
    const QString file = familyFolder + "/options.ini";
    WriteFile(file, frame::MathOptionBytes(options()));
    QProcess holder;
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {file, c.mode, c.share});
    // The holder prints "ready" once it holds the file; without that line within 5 s the case
    // fails.
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    ASSERT_EQ(holder.readAll().trimmed(), "ready");

    vb::SetCommand("Q");
    QPointer<Form1> f = new Form1;
    f->Show();
    if (c.starts) {
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(clock.pauses.empty());
        EXPECT_TRUE(f->IsLoaded());
    } else {
        EXPECT_EQ(messages, QStringList{kLockedMessage});
        // Three retries with growing pauses, then the message once and the program ends without a
        // window.
        EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
        EXPECT_TRUE(vb::Ending());
        EXPECT_FALSE(f->IsLoaded());
        EXPECT_TRUE(starts.empty());
    }
    // Closing its input and waiting lets the holder finish before the next case.
    holder.closeWriteChannel();
    holder.waitForFinished(5000);
}

INSTANTIATE_TEST_SUITE_P(Holders, rechenzug20_lock,
                         ::testing::Values(LockCase{"append", "lockreadwrite", false},
                                           LockCase{"input", "lockwrite", true}));

TEST_F(rechenzug20_form, SecondInstanceHandsOverToTheFirstAndEnds)
{
    // The first instance, with its window behind another one.
    vb::SingleInstance first(vb::InstanceKey());
    // The first instance registers under the key a Form1 start uses; the assertion makes sure no
    // earlier instance is left over.
    ASSERT_FALSE(first.OtherRunning());
    QWidget firstWindow;
    firstWindow.show();
    first.SetWindow(&firstWindow);
    QWidget other;
    other.show();
    // A second window in front, so that the first one coming forward can be seen.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    placeLauncher();

    vb::SetCommand("Q");
    QPointer<Form1> f = new Form1;
    f->Show();
    ASSERT_TRUE(f);
    // The second start shows this caption, loads nothing and ends.
    EXPECT_EQ(f->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_TRUE(vb::Ending());

    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWindow.isActiveWindow(); }))
        << "the first window came not to the front";
    EXPECT_TRUE(starts.empty()) << "a second instance starts no launcher";
    // Nor does it build a data folder.
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software"));
    EXPECT_TRUE(messages.isEmpty());
}

struct MissingCase {
    int farbtiefe;
    const char* file;
};

std::ostream& operator<<(std::ostream& os, const MissingCase& c) { return os << c.file; }

class rechenzug20_missing : public rechenzug20_form, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(rechenzug20_missing, MissingPictureIsNamedAndEndsTheProgram)
{
    const MissingCase c = GetParam();
    // The file goes before the start, so the start itself must notice it.
    QFile::remove(programDir + "/" + c.file);
    frame::MathOptions o = options();
    o.OptFarbtiefe = c.farbtiefe;
    QPointer<Form1> f = start(QString(), o);
    EXPECT_TRUE(endedForMissingPicture(c.file, f));
}

INSTANTIATE_TEST_SUITE_P(Files, rechenzug20_missing,
                         ::testing::Values(MissingCase{2, "M7.b2h"}, MissingCase{1, "bus.b2l"},
                                           MissingCase{1, "MoveMan_Low.ico"},
                                           MissingCase{2, "RichtigMarke.png"}));

// ---- tasks ------------------------------------------------------------------------------

TEST_F(rechenzug20_form, TasksComeFromBothTablesWithoutRepetition)
{
    Form1* f = start(QString());
    QSet<QString> additions;
    QSet<QString> subtractions;
    QString previous;
    // Plays n tasks of the current operation: each one read from the scene, answered right and
    // left with the next-task button; the last one stays on the screen.
    const auto play = [&](QSet<QString>& seen, int n, const QStringList& table) {
        for (int t = 0; t < n; ++t) {
            SCOPED_TRACE(f->AufgabenCode.toStdString());
            EXPECT_TRUE(table.contains(f->AufgabenCode));
            EXPECT_FALSE(seen.contains(f->AufgabenCode)) << "repeated";
            // Kept even for n = 1: the first task after a switch must differ from the last one of
            // that operation.
            EXPECT_NE(f->AufgabenCode, previous);
            seen.insert(f->AufgabenCode);
            previous = f->AufgabenCode;
            expectSceneIsTask(f);
            answerRight(f);
            ASSERT_FALSE(f->Richtig->isHidden());
            if (t + 1 < n)
                ClickOn(f->Neues);
        }
    };
    QStringList addTable, subTable;
    for (int r = 1; r <= TaskRows; ++r) {
        addTable << AdditionTask(r);
        subTable << SubtractionTask(r);
    }

    // 12 additions; after the switch the buttons show 0..10.
    play(additions, 12, addTable);
    ClickOn(f->Chgminus);
    EXPECT_EQ(f->Rechenart, Subtraction);
    EXPECT_EQ(f->Plusminus->Caption(), "-");
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(f->Befehl[i]->Caption(), QString::number(i));
    previous.clear();
    play(subtractions, 36, subTable);
    // 36 distinct subtractions: the whole table came out.
    EXPECT_EQ(subtractions.size(), 36);

    // Back to addition: its bag goes on where it stood.
    ClickOn(f->Chgplus);
    EXPECT_EQ(f->Plusminus->Caption(), "+");
    EXPECT_EQ(f->Befehl[0]->Caption(), "10");
    previous.clear();
    play(additions, 24, addTable);
    // 12 + 24 = 36 distinct additions: the bag resumed where it stood instead of starting over.
    EXPECT_EQ(additions.size(), 36);
    // All shown: the table starts over, but never with the task just shown.
    const QString last = f->AufgabenCode;
    ClickOn(f->Neues);
    EXPECT_NE(f->AufgabenCode, last);
    // 70 equals the next-task clicks: 11 + 35 + 23 in the three runs plus this one.
    EXPECT_EQ(G().AufgabenZahl, 70);
}

TEST_F(rechenzug20_form, ChoosingTheSameOperationAgainKeepsTheTask)
{
    Form1* f = start(QString());
    const QString task = f->AufgabenCode;
    ClickOn(f->Chgplus);
    // Clicking the current operation poses no new task.
    EXPECT_EQ(f->AufgabenCode, task);
    EXPECT_EQ(f->Rechenart, Addition);
    ClickOn(f->Chgminus);
    const QString sub = f->AufgabenCode;
    ClickOn(f->Chgminus);
    EXPECT_EQ(f->AufgabenCode, sub);
}

// ---- answers ----------------------------------------------------------------------------

TEST_F(rechenzug20_form, AnswersByButtonsAndKeysAreJudgedAndTheFirstResultProtocolled)
{
    struct Case {
        bool addition;
        int row;
        // Steps are separated by spaces; "b10" clicks the button with index 10.
        QString input;       // "b3" clicks Befehl(3), "k1" types 1, "kA" a letter, "kR" Enter
        QString ergebnis;
        char mark;           // 'R' right, 'F' wrong, '-' none
        // 0 while the task is right at the first try, -1 once it was wrong.
        int aufgabeFalsch;
        char line;           // the protocol line of the task: 'R', 'F', or '-' none
    };
    // Addition row 3 is 9 + 4, subtraction row 1 is 11 - 9, row 36 is 18 - 9.
    const std::vector<Case> cases = {
        {true, 3, "kA kR", "", '-', 0, '-'},
        {true, 3, "k1", "1", '-', 0, '-'},
        {true, 3, "k1 k3", "13", 'R', 0, 'R'},
        {true, 3, "b3", "13", 'R', 0, 'R'},
        {true, 3, "k1 k5", "15", 'F', -1, 'F'},
        {true, 3, "k1 k5 k1 k3", "13", 'R', -1, 'F'},
        {true, 3, "k2", "2", 'F', -1, 'F'},
        {true, 3, "k2 k0", "20", 'F', -1, 'F'},
        {true, 3, "b7 b3", "13", 'R', -1, 'F'},
        {true, 3, "b3 k1", "1", '-', 0, 'R'},
        // A stray digit after the right answer: the task stays right at the first try.
        {true, 3, "b3 k7", "7", 'F', 0, 'R'},
        {true, 3, "k1 k3 k3", "3", 'F', 0, 'R'},
        {false, 1, "b1", "1", 'F', -1, 'F'},
        {false, 1, "k1", "1", 'F', -1, 'F'},
        {false, 1, "b2", "2", 'R', 0, 'R'},
        {false, 1, "k2", "2", 'R', 0, 'R'},
        {false, 36, "k9", "9", 'R', 0, 'R'},
        {false, 36, "b10 k9", "9", 'R', -1, 'F'},
    };
    // Protocol saving on, so each task writes its line to the pupil file.
    Form1* f = start(pupilCommand(), options(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.addition ? "+" : "-") << c.row << " " << c.input.toStdString());
        // Switch only when needed, since a switch poses a new task, which ShowTask then replaces.
        if ((f->Rechenart == Addition) != c.addition)
            ClickOn(c.addition ? static_cast<QWidget*>(f->Chgplus) : f->Chgminus);
        f->ShowTask(c.row);
        // No control keeps the focus from the last case, so the typed keys reach the form.
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        const int linesBefore = pupilTaskLines().size();
        PlaySteps(f, c.input, [f](int n) { return f->Befehl[n]; });
        EXPECT_EQ(f->Ergebnis->Caption(), c.ergebnis);
        EXPECT_EQ(!f->Richtig->isHidden(), c.mark == 'R');
        EXPECT_EQ(!f->Falsch->isHidden(), c.mark == 'F');
        EXPECT_EQ(G().AufgabeFalsch, c.aufgabeFalsch);
        const QStringList lines = pupilTaskLines();
        if (c.line == '-') {
            // A held digit or an empty answer writes no line.
            EXPECT_EQ(lines.size(), linesBefore);
        } else {
            // At most one line per task, and it tells the first judged answer: "b7 b3" ends right
            // but writes "falsch".
            ASSERT_EQ(lines.size(), linesBefore + 1);
            const QString task = QStringLiteral("%1 %2 %3").arg(f->Zahl1).arg(c.addition ? "+" : "-").arg(f->Zahl2);
            EXPECT_EQ(lines.last(), taskLine(task, c.line == 'R'));
        }
    }
}

TEST_F(rechenzug20_form, ResultsFormAfterTenTasksCountsTheTasksWrongAtTheFirstTry)
{
    // OptProto -1 brings the results form after ten tasks.
    Form1* f = start(pupilCommand(), options(1, -1));
    ResultsSeen results;
    // The scripted results form answers with Wiederholen whenever it appears.
    answerResults(results, ResultsButton::Wiederholen);
    QStringList tasks;
    for (int t = 1; t <= 10; ++t) {
        tasks << QStringLiteral("%1 + %2").arg(f->Zahl1).arg(f->Zahl2);
        // Only task 4 gets a wrong answer before the right one.
        if (t == 4)
            answerWrong(f);
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(results.buttons, QStringList{"Wiederholen"});
    // After Wiederholen both counters start again from 0.
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_TRUE(f->Ergebnis->Caption().isEmpty());   // the next task is up

    const QStringList lines = pupilTaskLines();
    ASSERT_EQ(lines.size(), 10);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(lines[t], taskLine(tasks[t], t != 3));
}

// ---- supervised blocks ------------------------------------------------------------------

struct FixedCase {
    // Appended to "Q " on the command line.
    const char* tail;     // the command line's end
    bool fixed;
    int rechenart;
    // Number of allowed errors read from the tail.
    int allowed;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c)
{
    std::string tail = c.tail;
    // Spaces printed as underscores, so the leading space of " 3A" stays visible in test output.
    std::replace(tail.begin(), tail.end(), ' ', '_');
    return os << "tail_" << tail;
}

class rechenzug20_fixed : public rechenzug20_form, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(rechenzug20_fixed, ModeLetterFixesTheOperationAndTheTeacherEndsTheBlock)
{
    const FixedCase c = GetParam();
    placeLauncher();
    Form1* f = start(QStringLiteral("Q ") + c.tail);
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().FixedMode, c.fixed ? -1 : 0);
    EXPECT_EQ(G().ErlaubteFehler, c.allowed);
    EXPECT_EQ(f->Rechenart, c.rechenart);
    EXPECT_EQ(f->Plusminus->Caption(), c.rechenart == Addition ? "+" : "-");
    EXPECT_EQ(f->Befehl[5]->Caption(), c.rechenart == Addition ? "15" : "5");
    EXPECT_EQ(f->Chgplus->isHidden(), c.fixed);
    EXPECT_EQ(f->Chgminus->isHidden(), c.fixed);
    EXPECT_EQ(f->EndeKnopf->isHidden(), c.fixed);
    expectSceneIsTask(f);

    f->close();   // the window's close box
    // A fixed block stays loaded; otherwise the program ends and starts the launcher with "3".
    EXPECT_EQ(f->IsLoaded(), c.fixed) << "a supervised block can't be closed by the user";
    if (!c.fixed) {
        EXPECT_TRUE(launcherStartedWith(QStringList{"3"}));
        return;
    }

    // F6 opens the teacher menu, whose Ende item ends the block.
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->MenuBarVisible());
    EXPECT_TRUE(f->M_Ende->Visible());
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.contains("Das Programm wurde vorzeitig abgebrochen.\r\n"
                               "Es wurden nur 0 Aufgabe(n) abgearbeitet. Davon wurden\r\n"));
    EXPECT_TRUE(block.endsWith("termination by supervisor\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Tails, rechenzug20_fixed,
                         ::testing::Values(FixedCase{"12B", true, Subtraction, 12},
                                           FixedCase{"A", true, Addition, 0},
                                           FixedCase{" 3A", true, Addition, 3},
                                           FixedCase{"12b", false, Addition, 0}));

TEST_F(rechenzug20_form, SupervisedBlockWithinItsAllowedErrorsEndsFromTheResultsForm)
{
    placeLauncher();
    // Subtraction fixed with one allowed error; the results form is answered with Ende.
    Form1* f = start(QStringLiteral("Q 01B"));
    ResultsSeen results;
    answerResults(results, ResultsButton::Ende);
    // The loop stops as soon as the program is ending.
    for (int t = 1; t <= 10 && !vb::Ending(); ++t) {
        if (t == 7)
            answerWrong(f);
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.buttons, QStringList{"Ende"});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty());
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.startsWith("Programm Der KQ Rechenzug 20; Protokoll erstellt am ")) << block.toStdString();
    // One wrong answer at the first try is within the one allowed error.
    EXPECT_TRUE(block.endsWith("Von 10 Aufgaben wurden\r\n"
                               "9 Aufgabe(n) auf Anhieb richtig und\r\n"
                               "1 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n\r\n"))
        << block.toStdString();
}

// ---- dragging persons -------------------------------------------------------------------

TEST_F(rechenzug20_form, PersonsGetOnInAnAdditionTaskAndRefusedDropsGoHome)
{
    Form1* f = start(QString());
    // Row 1 of the addition table.
    f->ShowTask(1);   // 9 + 2: seats 1-9 of the left bus, persons on places 1 and 2
    // The answer is given first so the end can check that dragging leaves it alone.
    answerRight(f);

    MouseDrag(f->Männle[1], f->Bild[20]);
    EXPECT_EQ(f->Bild[20]->Tag, "6");
    // Seat 20 is seat 10 of the second bus, hence M10.
    EXPECT_TRUE(shows(f, f->Bild[20], "M10"));
    EXPECT_EQ(f->Männle[1]->Tag, "0");
    EXPECT_TRUE(shows(f, f->Männle[1], "Mleer"));
    EXPECT_EQ(f->Männle[1]->MousePointer, 0);
    EXPECT_FALSE(vb::DragActive());

    // In addition a standing person may change places.
    MouseDrag(f->Männle[2], f->Männle[7]);
    EXPECT_EQ(f->Männle[7]->Tag, "1");
    EXPECT_EQ(f->Männle[7]->MousePointer, 99);
    MouseDrag(f->Bild[2], f->Bild[13]);
    EXPECT_TRUE(shows(f, f->Bild[13], "M3"));
    EXPECT_TRUE(shows(f, f->Bild[2], "B2"));
    expectSceneShown(f);
    // Persons counts every person, seated or standing; it stays 11 = 9 + 2 below.
    EXPECT_EQ(f->NochZuBewegen(), 2);

    // Refused: a seated person onto a place, onto an occupied seat, onto itself, and onto
    // every other control; the person goes back to its seat.
    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    const std::vector<Target> refusals = {
        {"place", f->Männle[5], {}},
        {"occupied seat", f->Bild[4], {}},
        {"itself", f->Bild[3], {}},
        {"bus between seats", f->Bus, {8, 8}},
        {"grey strip between places", f->Label1, {37, 25}},
        {"equation box", f->B11, {3, 3}},
        {"first number", f->Sum1, {}},
        {"answer box", f->Ergebnis, {}},
        {"number button", f->Befehl[3], {}},
        {"operation button", f->Chgminus, {}},
        {"next-task button", f->Neues, {}},
        {"exit button", f->EndeKnopf, {}},
        {"right mark", f->Richtig, {}},
        {"form background", f->Client(), {630, 200}},
        {"outside the window", f->Bild[3], {-2000, -2000}},
    };
    for (const Target& t : refusals) {
        SCOPED_TRACE(t.name);
        // The `at` point drops between seats or places, or far outside the window.
        MouseDrag(f->Bild[3], t.widget, t.at);
        EXPECT_FALSE(vb::DragActive());
        EXPECT_EQ(f->Bild[3]->Tag, "6");
        EXPECT_TRUE(shows(f, f->Bild[3], "M3"));
        expectSceneShown(f);
    }
    // The same refusal when the drag is finished on the form itself.
    QTest::mousePress(f->Bild[3], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    // While the person is carried, its seat shows empty.
    EXPECT_TRUE(shows(f, f->Bild[3], "B3"));   // the seat is empty while the person is carried
    // Dropped on the form's own surface, not on a control.
    vb::DropOn(f, 5, 5);
    EXPECT_FALSE(vb::DragActive());
    EXPECT_TRUE(shows(f, f->Bild[3], "M3"));
    EXPECT_EQ(f->TheScene().Persons(), 11);
    // Nothing but the scene changed: the task is still answered right.
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(f->Ergebnis->Caption(), "11");
    EXPECT_EQ(f->Rechenart, Addition);
    EXPECT_EQ(f->Zahl1, 9);

    // A press on an empty seat or place starts nothing.
    for (QWidget* empty : {static_cast<QWidget*>(f->Bild[10]), static_cast<QWidget*>(f->Männle[1])}) {
        // Pressed and released without a drag.
        QTest::mousePress(empty, Qt::LeftButton);
        EXPECT_FALSE(vb::DragActive());
        QTest::mouseRelease(empty, Qt::LeftButton);
    }
    expectSceneShown(f);
}

TEST_F(rechenzug20_form, PersonsGetOffOnlyOntoTheFramedPlacesInASubtractionTask)
{
    Form1* f = start(QString());
    ClickOn(f->Chgminus);
    // Row 7 of the subtraction table: 10 in the left bus, 1 in the right.
    f->ShowTask(7);   // 11 - 3: seats 1-11 taken, places 1-3 framed
    for (int j = 1; j <= Places; ++j)
        EXPECT_EQ(f->Männle[j]->Border(), j <= 3) << j;

    // Place 4 is not framed: refused, the count stays 3.
    MouseDrag(f->Bild[1], f->Männle[4]);
    EXPECT_EQ(f->Bild[1]->Tag, "6");
    EXPECT_EQ(f->NochZuBewegen(), 3);
    MouseDrag(f->Bild[11], f->Männle[2]);
    EXPECT_TRUE(shows(f, f->Bild[11], "B1"));
    EXPECT_EQ(f->Männle[2]->Tag, "1");
    EXPECT_EQ(f->Männle[2]->MousePointer, 99);
    EXPECT_EQ(f->NochZuBewegen(), 2);
    // Moving along the framed places leaves the count as it was.
    MouseDrag(f->Männle[2], f->Männle[1]);
    EXPECT_EQ(f->Männle[1]->Tag, "1");
    EXPECT_EQ(f->NochZuBewegen(), 2);
    MouseDrag(f->Männle[1], f->Bild[11]);
    EXPECT_EQ(f->Bild[11]->Tag, "5") << "nobody gets back on";
    // Changing seats inside the buses is still allowed.
    MouseDrag(f->Bild[5], f->Bild[20]);
    EXPECT_EQ(f->Bild[20]->Tag, "6");
    MouseDrag(f->Bild[2], f->Männle[2]);
    MouseDrag(f->Bild[3], f->Männle[3]);
    EXPECT_EQ(f->NochZuBewegen(), 0);
    expectSceneShown(f);
    EXPECT_EQ(f->TheScene().Persons(), 11);

    // The next task takes the frames away, also when it is an addition.
    ClickOn(f->Chgplus);
    for (int j = 1; j <= Places; ++j)
        EXPECT_FALSE(f->Männle[j]->Border()) << j;
}

TEST_F(rechenzug20_form, ANewTaskDuringADragEndsTheDragAndTheSceneShowsItsTags)
{
    Form1* f = start(QString());
    ClickOn(f->Chgminus);
    // Row 36 of the subtraction table: seat 18 is seat 8 of the second bus.
    f->ShowTask(36);   // 18 - 9: seat 18 taken
    QTest::mousePress(f->Bild[18], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    // The mouse still holds the person when a key chooses addition: no bus 2 seat is taken.
    QTest::keyClick(f->Chgplus, Qt::Key_Space);
    ASSERT_EQ(f->Rechenart, Addition);
    EXPECT_FALSE(vb::DragActive());
    // The release after the drag has ended changes nothing.
    QTest::mouseRelease(f->Männle[10], Qt::LeftButton);
    ProcessEvents();
    // Every addition row leaves the second bus empty, so seat 18 stays free.
    EXPECT_EQ(f->Bild[18]->Tag, "5");
    expectSceneIsTask(f);
}

TEST_F(rechenzug20_form, UnloadDuringADragFreesTheMouse)
{
    Form1* f = start(QString());
    f->ShowTask(1);
    QTest::mousePress(f->Bild[1], Qt::LeftButton);
    ASSERT_TRUE(vb::DragActive());
    EXPECT_EQ(vb::DragSource(), f->Bild[1]);
    EXPECT_EQ(QApplication::overrideCursor() != nullptr, true);
    // Unloading ends the drag and takes away the drag pointer.
    f->Unload(vb::FormCode, true);
    EXPECT_FALSE(vb::DragActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Two children practise under one name on two computers: two programs, each in its own
// process, write to one pupil file at once. Both blocks are whole: every line is there and
// untorn, each stands under a header of its own program, and both summaries are written.
TEST_F(rechenzug20_form, TwoProgramsForOnePupilAtOnceWriteWholeBlocks)
{
    // Options with protocol saving in the program folder, read by both processes.
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options(1)));
    const QStringList command{"Q", QStringLiteral("/p=\"%1\"").arg(pupilRoot), "/n=\"Anna\""};
    struct Player {
        const char* operation;
        int tasks;
        QChar sign;
    };
    const Player players[] = {{"plus", 12, u'+'}, {"minus", 9, u'-'}};
    std::vector<std::unique_ptr<QProcess>> running;
    for (const Player& p : players) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both processes share one data folder and run without a screen.
        env.insert("XDG_DATA_HOME", dataHome);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(PUPIL_PLAYER_PATH),
                       QStringList{programDir, QString::number(p.tasks), p.operation} + command);
        running.push_back(std::move(process));
    }
    for (auto& process : running) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0);
        // Any message or run-time error would add to this output.
        EXPECT_EQ(process->readAllStandardOutput(), "played\n");   // no message, no run-time error
    }

    // The file in blocks: a header, then the lines of one program.
    const QStringList lines = vb::FromAnsi(ReadFile(pupilFile())).split(QStringLiteral("\r\n"));
    const QRegularExpression task(QStringLiteral(
        "^Die Aufgabe \"\\d+ ([+-]) \\d+\" wurde beim ersten Versuch (richtig|falsch) gelöst\\.$"));
    QMap<QChar, int> taskLines, wrongLines;
    QStringList summaries;
    QChar blockSign;   // the operation of the lines under the last header
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        // A line of 82 dashes opens a header; its program line follows two lines later.
        if (l == QString(82, u'-')) {
            EXPECT_EQ(lines.value(i + 2), "Programm Rechenzug 20:");
            // A new header may be followed by either operation.
            blockSign = QChar();
        } else if (const auto m = task.match(l); m.hasMatch()) {
            const QChar sign = m.captured(1).at(0);
            // Lines of one block must all come from one program.
            EXPECT_TRUE(blockSign.isNull() || blockSign == sign) << "a line under the other program's header: " << i;
            blockSign = sign;
            ++taskLines[sign];
            // Adds 1 for each "falsch".
            wrongLines[sign] += m.captured(2) == "falsch";
        } else if (l.startsWith("Von ")) {
            summaries << l;
        } else {
            // Anything else, such as half of one line joined to another, counts as torn.
            EXPECT_TRUE(l.isEmpty() || l == "Programm Rechenzug 20:" || l.startsWith("Protokoll begonnen am "))
                << "torn line " << i << ": " << l.toStdString();
        }
    }
    for (const Player& p : players) {
        EXPECT_EQ(taskLines[p.sign], p.tasks) << p.operation;
        // 12 tasks give 4 wrong and 8 right; 9 tasks give 3 wrong and 6 right.
        EXPECT_EQ(wrongLines[p.sign], p.tasks / 3) << p.operation;
        EXPECT_TRUE(summaries.contains(QStringLiteral("Von %1 Aufgaben wurden %2 richtig gelöst.")
                                           .arg(p.tasks).arg(p.tasks - p.tasks / 3)))
            << summaries.join(" | ").toStdString();
    }
    // One summary per program, none lost and none doubled.
    EXPECT_EQ(summaries.size(), 2);
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_F(rechenzug20_form, DISABLED_Screenshots)
{
    Form1* f = start(QString());
    f->grab().save("/tmp/rechenzug20_start.png");
    // In addition seats 1..Zahl1 are taken, so seat Zahl1 + 1 is the first free one.
    MouseDrag(f->Männle[1], f->Bild[f->Zahl1 + 1]);
    MouseDrag(f->Männle[2], f->Bild[11]);
    // A lone "1" waits for its second digit.
    PressKey(f, Qt::Key_1);
    f->grab().save("/tmp/rechenzug20_drag.png");
    ClickOn(f->Chgminus);
    MouseDrag(f->Bild[1], f->Männle[1]);
    PressKey(f, Qt::Key_1);
    // F6 shows the teacher menu in the third picture.
    PressKey(f, Qt::Key_F6);
    ProcessEvents();
    f->grab().save("/tmp/rechenzug20_minus.png");
}

}  // namespace
