// Nuss2 played as a child and a teacher would: started with a command line and an empty data
// folder, the counts and the sign entered with the buttons, the results form answered by a
// script; then the screen, the pupil protocol, "Protokoll.txt" and the recorded starts tell
// what happened.
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "protokoll.h"
#include "ruvorglobal.h"
#include "tasks.h"
#include "vbfiles.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace {

using frame::G;
using namespace nuss2;
using State = Form1::State;

const QString kCaption = QStringLiteral("KQ Nüsse 2 - Zahlen vergleichen ;   <F6> für Lehrermenü");

// The fruit pictures, with the size a stand-in gets while the stage lacks them.
std::vector<std::pair<QString, QSize>> fruitPictures()
{
    std::vector<std::pair<QString, QSize>> files;
    for (const char* set : {".nzl", ".nzh"})
        for (const QString& stem : AllStems())
            files.push_back({stem + set, {168, 112}});
    return files;
}

class nuss2_form : public frametest::MathProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Nüsse 2"), QStringLiteral(STAGE_RUVOR), fruitPictures()); }

    static frame::MathOptions options(int protSave = 1, int proto = 0)
    {
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::MathOptions& o = options())
    {
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(o));
        return startWith(command);
    }

    Form1* startWith(const QString& command)
    {
        vb::SetCommand(command);
        return StartForm<Form1>();
    }

    // Presses as the child makes them: "L4" a left count, "R6" a right count, "S<" a sign.
    static void press(Form1* f, const QString& presses)
    {
        for (const QString& p : presses.split(' ', Qt::SkipEmptyParts)) {
            const Group g = p[0] == 'L' ? Group::Left : p[0] == 'R' ? Group::Right : Group::Sign;
            vb::CommandButton* b = f->Key(g, p.mid(1));
            ASSERT_NE(b, nullptr) << p.toStdString();
            ASSERT_TRUE(b->isVisibleTo(f)) << p.toStdString() << " can't be pressed now";
            ClickOn(b);
        }
    }

    static void answerRight(Form1* f)
    {
        press(f, QStringLiteral("L%1 R%2 S%3").arg(f->SollLinks).arg(f->SollRechts).arg(f->SollZeichen));
    }

    // A sign other than the right one.
    static QString wrongSign(Form1* f) { return f->SollZeichen == "=" ? "<" : "="; }

    // The number of the comparison on the screen, read from its pictures and counts.
    static int shownTask(Form1* f)
    {
        for (int n = 1; n <= TaskCount; ++n) {
            const Task& t = TaskAt(n);
            if (t.links == f->SollLinks && t.rechts == f->SollRechts &&
                f->Anzeige1->Picture().cacheKey() == f->PicFile(LeftStem(t) + G().BildEndung).cacheKey() &&
                f->Anzeige2->Picture().cacheKey() == f->PicFile(RightStem(t) + G().BildEndung).cacheKey())
                return n;
        }
        return 0;
    }

    // The answer area as a new task leaves it.
    static void expectStartState(Form1* f)
    {
        EXPECT_EQ(f->AnswerState(), State::Left);
        EXPECT_TRUE(f->RRechts->isHidden());
        for (vb::CommandButton* b : {f->Befehl[15], f->Befehl[16], f->Gleich})
            EXPECT_TRUE(b->isHidden());
        EXPECT_TRUE(f->Links->Caption().isEmpty());
        EXPECT_TRUE(f->Zeichen->Caption().isEmpty());
        EXPECT_TRUE(f->Rechts->Caption().isEmpty());
        EXPECT_TRUE(f->Richtig->isHidden());
        EXPECT_TRUE(f->Falsch->isHidden());
        EXPECT_EQ(G().AufgabeFalsch, 0);
    }
};

// ---- start-up ---------------------------------------------------------------------------

TEST_F(nuss2_form, FirstStartFromTheLauncherWithAPupilPosesAComparison)
{
    placeLauncher();
    Form1* f = start(pupilCommand());
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), ReadFile(programDir + "/options.ini"));
    EXPECT_EQ(ReadFile(familyFolder + "/options.bak"), ReadFile(programDir + "/options.ini"));
    EXPECT_TRUE(QFileInfo(pupilFile()).isFile());
    EXPECT_EQ(G().BildEndung, ".nzh");
    EXPECT_EQ(G().FixedMode, 0);

    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Client()->size(), QSize(639, 424));
    EXPECT_EQ(f->Anzeige1->geometry(), QRect(8, 8, 302, 202));
    EXPECT_EQ(f->Anzeige2->geometry(), QRect(328, 8, 302, 202));
    EXPECT_EQ(f->Key(Group::Left, "4")->pos(), QPoint(48, 40));
    EXPECT_EQ(f->Key(Group::Right, "4")->parentWidget(), f->RRechts);
    EXPECT_EQ(f->Gleich->geometry(), QRect(280, 386, 77, 34));
    EXPECT_EQ(f->Bild1, f->EndeKnopf);
    EXPECT_FALSE(f->Bild1->isHidden());
    EXPECT_NE(shownTask(f), 0);
    expectStartState(f);

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/VadorAdaro.html");
    EXPECT_EQ(helps[0].id, 3);

    ClickOn(f->Bild1);
    EXPECT_TRUE(vb::Ending());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, (QStringList{"3", "/n=\"Anna\""}));
}

// Faulty options and command lines: the program runs, without a protocol where the name or
// the folder is not usable, and never crashes.
struct BadCase {
    const char* optionFile;
    const char* command;   // %1: the pupil folder
    const char* ending;    // picture set
    bool protocol;
    bool told;             // the teacher is told that the protocol is off
};

std::ostream& operator<<(std::ostream& os, const BadCase& c) { return os << c.command << " / " << c.optionFile; }

class nuss2_bad : public nuss2_form, public ::testing::WithParamInterface<BadCase> {};

TEST_P(nuss2_bad, StartsWithoutProtocolAndTypedKeysAnswerNothing)
{
    const BadCase c = GetParam();
    WriteFile(programDir + "/options.ini", c.optionFile);
    const QString command = QString::fromUtf8(c.command);
    Form1* f = startWith(command.contains("%1") ? command.arg(pupilRoot) : command);
    ASSERT_TRUE(f && f->IsLoaded());
    if (c.told) {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("Das Schülerprotokoll kann nicht gespeichert werden:")) << messages[0].toStdString();
    } else {
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
    EXPECT_EQ(G().BildEndung, c.ending);
    EXPECT_NE(shownTask(f), 0);
    EXPECT_EQ(QFileInfo(pupilRoot + "/Protokoll_2").isDir(), c.protocol);
    EXPECT_EQ(G().OptProtSave != 0, c.protocol);
    EXPECT_FALSE(QFileInfo::exists(root() + "/Anna.txt"));
    PressKey(f, Qt::Key_4);
    PressKey(f, Qt::Key_Less);
    expectStartState(f);
}

// High colour, protocol wanted.
constexpr const char* kProtocolOn = " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";

INSTANTIATE_TEST_SUITE_P(Inputs, nuss2_bad,
                         ::testing::Values(BadCase{" 7 \r\nabc\r\n", "", ".nzh", false, false},   // no such set
                                           BadCase{"", "", ".nzl", false, false},                  // empty file
                                           BadCase{kProtocolOn, "Q /p=\"%1\" /n=\"Anna", ".nzh", false, false},
                                           BadCase{kProtocolOn, "Q /p=\"%1\" /n=\"../Anna\"", ".nzh", false, true},
                                           BadCase{kProtocolOn, "Q /p=\"%1/fehlt\" /n=\"Anna\"", ".nzh", false, true},
                                           BadCase{kProtocolOn, "Q /p=\"%1\" /n=\"Anna\"", ".nzh", true, false}));

struct PictureCase {
    int farbtiefe;
    const char* file;
    bool broken;
};

std::ostream& operator<<(std::ostream& os, const PictureCase& c) { return os << c.file; }

class nuss2_pictures : public nuss2_form, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(nuss2_pictures, AMissingOrBrokenPictureIsNamedAndEndsTheProgram)
{
    const PictureCase c = GetParam();
    if (c.broken)
        WriteFile(programDir + "/" + c.file, "kein Bild");
    else
        QFile::remove(programDir + "/" + c.file);
    frame::MathOptions o = options(0);
    o.OptFarbtiefe = c.farbtiefe;
    QPointer<Form1> f = start(QString(), o);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Die Bilddatei %1 %2.").arg(c.file, c.broken ? "ist beschädigt" : "fehlt")});
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f && f->IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Files, nuss2_pictures,
                         ::testing::Values(PictureCase{2, "Erdb3.nzh", false}, PictureCase{1, "Banane5.nzl", false},
                                           PictureCase{1, "Apfel2.nzl", true},
                                           PictureCase{2, "FalschMarke.png", false}));

// ---- tasks ------------------------------------------------------------------------------

TEST_F(nuss2_form, AllFortyFourComparisonsComeOnceAndEachGetsItsProtocolLine)
{
    Form1* f = start(pupilCommand());
    QSet<int> seen;
    QStringList texts;
    int previous = 0;
    for (int t = 1; t <= TaskCount; ++t) {
        const int n = shownTask(f);
        SCOPED_TRACE(n);
        ASSERT_NE(n, 0);
        // 41 and 43 look like 28 and 30: the bag tells them apart, the screen can't.
        const int number = f->Bag.TaskNumber;
        EXPECT_TRUE(number == n || (n == 28 && number == 41) || (n == 30 && number == 43));
        EXPECT_FALSE(seen.contains(number));
        EXPECT_NE(number, previous);
        seen.insert(number);
        previous = number;
        texts << TaskText(TaskAt(number));
        expectStartState(f);
        answerRight(f);
        ASSERT_EQ(f->AnswerState(), State::Solved);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(seen.size(), TaskCount);
    EXPECT_NE(f->Bag.TaskNumber, previous) << "a new cycle never starts with the task just shown";

    QStringList expected;
    for (const QString& t : texts)
        expected << taskLine(t, true);
    EXPECT_EQ(pupilTaskLines(), expected);
    EXPECT_EQ(texts.count("5 > 4"), 2);
    EXPECT_EQ(texts.count("5 < 6"), 2);

    // The same comparison twice in a row is still two tasks.
    f->ShowTask(28);
    answerRight(f);
    f->ShowTask(41);
    press(f, "L4");
    EXPECT_EQ(pupilTaskLines().mid(TaskCount), (QStringList{taskLine("5 > 4", true), taskLine("5 > 4", false)}));
}

// ---- answers ----------------------------------------------------------------------------

// One task, the child's presses, and what the screen, the protocol and the next-task button
// make of them.
TEST_F(nuss2_form, EachPressIsJudgedAtOnceAndOnlyTheFirstResultIsWritten)
{
    struct Case {
        int task;
        const char* presses;
        State state;
        char mark;        // 'R' solved mark, 'F' wrong mark, '-' none
        const char* labels;   // Links|Zeichen|Rechts
        char line;        // the task's one protocol line: 'R', 'F', '-' none yet
        int aufgabeFalsch;
        char next;        // the next-task button: 'R' counts right, 'W' counts wrong, '-' refused
    };
    // Task 44 is 4 < 6, task 8 is 2 = 2.
    const Case cases[] = {
        {44, "L5", State::Left, 'F', "5||", 'F', -1, '-'},
        {44, "L5 L4", State::Right, '-', "4||", 'F', -1, '-'},
        {44, "L5 L4 R6", State::Sign, '-', "4||6", 'F', -1, '-'},
        {44, "L5 L4 R6 S<", State::Solved, 'R', "4|<|6", 'F', -1, 'W'},
        {44, "L4", State::Right, '-', "4||", '-', 0, '-'},
        {44, "L4 R6 S<", State::Solved, 'R', "4|<|6", 'R', 0, 'R'},
        {44, "L4 R5", State::Right, 'F', "4||5", 'F', -1, '-'},
        {44, "L4 R5 R6", State::Sign, '-', "4||6", 'F', -1, '-'},
        {44, "L4 R6 S>", State::Sign, 'F', "4|>|6", 'F', -1, '-'},
        {44, "L4 R6 S= S<", State::Solved, 'R', "4|<|6", 'F', -1, 'W'},
        {44, "L1 L2 L3 L4 R1 R2 R6 S> S= S<", State::Solved, 'R', "4|<|6", 'F', -1, 'W'},
        // A wrong sign after the solved mark unsolves the task; its first try stays right.
        {44, "L4 R6 S< S>", State::Sign, 'F', "4|>|6", 'R', 0, '-'},
        {44, "L4 R6 S< S> S<", State::Solved, 'R', "4|<|6", 'R', 0, 'R'},
        {44, "L4 R6 S< S<", State::Solved, 'R', "4|<|6", 'R', 0, 'R'},
        {8, "L2 R2 S=", State::Solved, 'R', "2|=|2", 'R', 0, 'R'},
        {8, "L2 R2 S<", State::Sign, 'F', "2|<|2", 'F', -1, '-'},
        {8, "L2 R2 S>", State::Sign, 'F', "2|>|2", 'F', -1, '-'},
    };
    Form1* f = start(pupilCommand());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.task << ": " << c.presses);
        f->ShowTask(c.task);
        expectStartState(f);
        const int linesBefore = pupilTaskLines().size();
        press(f, c.presses);
        EXPECT_EQ(f->AnswerState(), c.state);
        EXPECT_EQ(!f->Richtig->isHidden(), c.mark == 'R');
        EXPECT_EQ(!f->Falsch->isHidden(), c.mark == 'F');
        EXPECT_EQ(f->Links->Caption() + "|" + f->Zeichen->Caption() + "|" + f->Rechts->Caption(), c.labels);
        EXPECT_EQ(G().AufgabeFalsch, c.aufgabeFalsch);
        const QStringList lines = pupilTaskLines().mid(linesBefore);
        if (c.line == '-')
            EXPECT_TRUE(lines.isEmpty());
        else
            EXPECT_EQ(lines, QStringList{taskLine(TaskText(TaskAt(c.task)), c.line == 'R')});

        const int tasks = G().AufgabenZahl;
        const int wrong = G().FehlerZahl;
        ClickOn(f->Neues);
        EXPECT_EQ(G().AufgabenZahl, tasks + (c.next == '-' ? 0 : 1));
        EXPECT_EQ(G().FehlerZahl, wrong + (c.next == 'W' ? 1 : 0));
    }
}

TEST_F(nuss2_form, ResultsFormAfterTenTasksCountsTheTasksWrongAtTheFirstTry)
{
    Form1* f = start(pupilCommand(), options(1, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 3)
            press(f, QStringLiteral("L%1").arg(f->SollLinks % 6 + 1));
        answerRight(f);
        // Right, then a wrong sign and the right one again: still right at the first try.
        if (t == 6)
            press(f, "S" + wrongSign(f) + " S" + f->SollZeichen);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(results.buttons, QStringList{"Wiederholen"}) << "more wrong than the none allowed outside a supervised block";
    EXPECT_EQ(G().AufgabenZahl, 0);
    expectStartState(f);
    const QStringList lines = pupilTaskLines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[2].endsWith("falsch gelöst."));
    EXPECT_EQ(lines.filter("richtig gelöst.").size(), 9);
}

// With "Weiter" allowed after errors the arrow leaves an unsolved task: it is wrong at the
// first try only when it was not answered right first, and the results form agrees with the
// pupil protocol's summary.
TEST_F(nuss2_form, SkippingAnUnsolvedTaskKeepsARightFirstTry)
{
    struct Case {
        const char* name;
        const char* presses;   // %1 left count, %2 right count, %3 the sign, %4 a wrong sign
        bool wrong;            // the task's one protocol line and the block count it wrong
    };
    const Case cases[] = {
        {"right first, then a wrong sign", "L%1 R%2 S%3 S%4", false},
        {"wrong first", "L%1 R%2 S%4", true},
        {"wrong first, right, wrong again", "L%1 R%2 S%4 S%3 S%4", true},
        {"half answered", "L%1", true},
        {"unanswered", "", true},
    };
    frame::MathOptions o = options(1, -1);
    o.OptFehlerWeiter = -1;
    Form1* f = start(pupilCommand(), o);
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    int wrongCases = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString task = TaskText(TaskAt(f->Bag.TaskNumber));
        const int linesBefore = pupilTaskLines().size();
        const int wrongBefore = G().FehlerZahl;
        press(f, QString::fromUtf8(c.presses)
                     .replace("%1", QString::number(f->SollLinks))
                     .replace("%2", QString::number(f->SollRechts))
                     .replace("%3", f->SollZeichen)
                     .replace("%4", wrongSign(f)));
        ASSERT_TRUE(f->Richtig->isHidden()) << "the arrow must leave an unsolved task";
        ClickOn(f->Neues);
        EXPECT_EQ(pupilTaskLines().mid(linesBefore), QStringList{taskLine(task, !c.wrong)});
        EXPECT_EQ(G().FehlerZahl, wrongBefore + (c.wrong ? 1 : 0));
        wrongCases += c.wrong ? 1 : 0;
    }
    for (int t = std::size(cases) + 1; t <= 10; ++t) {
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.wrong, wrongCases);
    EXPECT_EQ(results.right, 10 - wrongCases);
    ClickOn(f->Bild1);
    const QString protocol = vb::FromAnsi(ReadFile(pupilFile()));
    const QString summary = QStringLiteral("Von 10 Aufgaben wurden %1 richtig gelöst.").arg(results.right);
    EXPECT_TRUE(protocol.contains(summary)) << protocol.toStdString();
}

struct FixedCase {
    int wrongTasks;
    bool repeat;   // only "Wiederholen"; else only the end button
};

class nuss2_fixed : public nuss2_form, public ::testing::WithParamInterface<FixedCase> {};

// "03A": a supervised block allows 3 tasks wrong at the first try.
TEST_P(nuss2_fixed, SupervisedBlockOfTenWithThreeErrorsAllowed)
{
    const FixedCase c = GetParam();
    placeLauncher();
    Form1* f = start(pupilCommand(" 03A"), options(1, 0));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 3);
    EXPECT_TRUE(f->Bild1->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded()) << "the pupil can't close a supervised block";
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->M_Ende->Visible());
    PressKey(f, Qt::Key_F6);

    ResultsSeen results;
    answerResults(results, c.repeat ? ResultsButton::Wiederholen : ResultsButton::Ende);
    for (int t = 1; t <= 10 && !vb::Ending(); ++t) {
        if (t <= c.wrongTasks)
            press(f, QStringLiteral("L%1 R%2 S%3 S%4").arg(f->SollLinks).arg(f->SollRechts).arg(wrongSign(f), f->SollZeichen));
        else
            answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.buttons, QStringList{c.repeat ? "Wiederholen" : "Ende"});
    EXPECT_EQ(vb::Ending(), !c.repeat);
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.startsWith("Programm KQ Nüsse 2; Protokoll erstellt am ")) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("%1 Aufgabe(n) beim ersten Mal falsch gelöst.").arg(c.wrongTasks)))
        << block.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Errors, nuss2_fixed, ::testing::Values(FixedCase{3, false}, FixedCase{4, true}));

// Run by hand with --gtest_also_run_disabled_tests: the window at each step of an answer.
TEST_F(nuss2_form, DISABLED_Screenshots)
{
    Form1* f = start(QString());
    f->ShowTask(44);
    const auto shot = [f](const char* name) {
        ProcessEvents();
        f->grab().save(QStringLiteral("/tmp/nuss2_%1.png").arg(name));
    };
    shot("1_start");
    press(f, "L5");
    shot("2_links_falsch");
    press(f, "L4");
    shot("3_links");
    press(f, "R6");
    shot("4_rechts");
    press(f, "S>");
    shot("5_zeichen_falsch");
    press(f, "S<");
    shot("6_geloest");
    f->ShowTask(26);
    press(f, "L5 R2");
    PressKey(f, Qt::Key_F6);
    shot("7_banane_lehrermenue");
}

}  // namespace
