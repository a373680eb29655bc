// The math frame played as a child and a teacher would: a small program on the frame is
// started with a command line and an option file, answered, closed and ended; then the
// block results file, the pupil protocol, the recorded launcher starts and help requests
// tell what happened.
#include "filelimit.h"
#include "hintergrund.h"
#include "options.h"
#include "printer.h"
#include "protokoll.h"
#include "protokollclass.h"
#include "qualitaet.h"
#include "ruvorglobal.h"
#include "singleinstance.h"
#include "testkit.h"
#include "testshell.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using frame::G;
using testshell::TestProgram;

// Compared word for word with the one message a locked option file shows, so it must match the
// program's text exactly.
const QString kLockedMessage = QStringLiteral(
    "Ich konnte die Programmeinstellungen nicht laden. Eventuell werden diese momentan geändert. "
    "Versuchen Sie, das Programm zu einem späteren Zeipunkt noch einmal zu starten.");

class frame_math_form : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Globals are reset after the base SetUp, so each test starts from the frame's initial
        // state.
        frame::ResetGlobals();
        // This title is the program name that block() and abortBlock() expect in the block file.
        vb::SetAppTitle(QStringLiteral("Der KQ Testprogramm"));
        // Without a family launcher the data folder has the package level "Komplettbox";
        // WithTheFamilyLauncherTheDataFolderHasNoPackageLevel checks the other case.
        familyFolder = dataHome + QStringLiteral("/KQ Software/Komplettbox/Zahlgarten");
        pupilRoot = root() + QStringLiteral("/schule");
        QDir().mkpath(pupilRoot);
        StandInPictures(frame::FramePictures(frame::MathFamily()));
    }

    void TearDown() override
    {
        // The print-list hook of AlleOpensThePrintListOnlyInAProgramWithOne captures a local
        // counter by reference, so it is cleared before that local is gone.
        G().ShowDruckAuswahl = nullptr;
        GuiTest::TearDown();
        frame::ResetGlobals();
    }

    // Answers the next modal form; a form the script should have closed but left open fails
    // the test instead of hanging in its loop.
    void answer(std::function<void(vb::Form*)> script)
    {
        AnswerModal([script = std::move(script)](vb::Form* f) {
            // The script may delete the form; the QPointer turns null then instead of leaving a
            // dangling pointer for IsLoaded.
            QPointer<vb::Form> form(f);
            script(f);
            if (form && form->IsLoaded()) {
                ADD_FAILURE() << form->Name().toStdString() << " is still open";
                // The forced unload lets the modal loop return, so the test goes on and reports
                // the failure.
                form->Unload(vb::FormCode, true);
            }
        });
    }

    // The program as a launcher starts it, not yet loaded.
    TestProgram* make(const QString& command, const frame::MathOptions& options = {})
    {
        // The option file goes to the program folder; a first start copies it into the family
        // folder (FirstStartBuildsTheDataFolderAndCopiesTheOptions).
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options));
        // The command is set before the form exists, since its start-up reads it.
        vb::SetCommand(command);
        return new TestProgram;
    }

    TestProgram* start(const QString& command, const frame::MathOptions& options = {})
    {
        TestProgram* f = make(command, options);
        // Show runs the whole start-up: by its return the program may already have ended.
        f->Show();
        return f;
    }

    QString pupilCommand(const QString& tail = {}) const
    {
        // Example: tail " 2B" gives Q /p="<pupil root>" /n="Anna" 2B, a pupil in a supervised
        // block.
        return QStringLiteral("Q /p=\"%1\" /n=\"Anna\"%2").arg(pupilRoot, tail);
    }

    QString pupilFile() const { return pupilRoot + QStringLiteral("/Protokoll_2/Anna.txt"); }
    QString blockFile() const { return familyFolder + QStringLiteral("/Protokoll.txt"); }

    void placeLaunchers(bool familyLauncher)
    {
        // The package launcher sits one folder above the program folder, where ReturnToLauncher
        // looks; in these tests that folder is root().
        WriteFile(root() + QStringLiteral("/leitstand_g"), "launcher");
        if (familyLauncher)
            WriteFile(programDir + QStringLiteral("/leitstand_m"), "launcher");
    }

    // One task left by "Neues"; a wrong task was answered wrong before it was solved.
    void play(TestProgram* f, bool wrong)
    {
        if (wrong)
            f->answer(false);
        f->answer(true);
        ClickOn(f->Neues);
    }

    // The teacher opens the teacher menu and picks an item.
    void teacher(TestProgram* f, vb::Menu* item)
    {
        // F6 is pressed only while the menu is hidden; Shift+F6 is the key that hides it.
        if (!f->dasmenu->Visible())
            PressKey(f, Qt::Key_F6);
        // The item must be shown before its action is triggered, as a teacher can pick only a
        // shown item.
        ASSERT_TRUE(item->Visible());
        item->Action()->trigger();
    }

    // "Protokoll.txt" as text, each date stamp replaced by "<date>".
    QString blockFileText() const
    {
        // Latin-1 matches the bytes the program writes, e.g. 0xF6 for "ö" in "gelöst".
        QString text = QString::fromLatin1(ReadFile(blockFile()));
        // Two digits, dot, two digits, dot, four digits, a blank and a time as hh:mm:ss.
        static const QRegularExpression date(QStringLiteral(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)"));
        return text.replace(date, QStringLiteral("<date>"));
    }

    static QString block(int right, int wrong)
    {
        // Example: block(7, 3) reads "Von 10 Aufgaben wurden", then 7 right at the first try and 3
        // wrong at the first try, every line ending in CR LF.
        return QStringLiteral(
                   "Programm Der KQ Testprogramm; Protokoll erstellt am <date>.\r\n"
                   "Von %1 Aufgaben wurden\r\n"
                   "%2 Aufgabe(n) auf Anhieb richtig und\r\n"
                   "%3 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n"
                   "\r\n")
            .arg(right + wrong)
            .arg(right)
            .arg(wrong);
    }

    static QString abortBlock(int done, int wrong)
    {
        // Example: abortBlock(4, 1) gives "nur 4 Aufgabe(n)", 3 right and 1 wrong, then the line
        // "termination by supervisor".
        return QStringLiteral(
                   "Programm Der KQ Testprogramm; Protokoll erstellt am <date>.\r\n"
                   "Das Programm wurde vorzeitig abgebrochen.\r\n"
                   "Es wurden nur %1 Aufgabe(n) abgearbeitet. Davon wurden\r\n"
                   "%2 Aufgabe(n) auf Anhieb richtig und\r\n"
                   "%3 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n"
                   "\r\n"
                   "termination by supervisor\r\n")
            .arg(done)
            .arg(done - wrong)
            .arg(wrong);
    }

    static int shown(const std::array<vb::PictureBox*, 11>& discs)
    {
        // Index 0 of the disc arrays is unused; discs 1..10 count when not hidden.
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            n += discs[i]->isHidden() ? 0 : 1;
        return n;
    }

    // Every file below a folder with its content; folders and links by their kind.
    static QMap<QString, QByteArray> treeOf(const QString& folder)
    {
        // Keyed by path, so a file added, removed, changed or re-linked anywhere below shows in a
        // comparison of two calls.
        QMap<QString, QByteArray> tree;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // A link is recorded by its target and not read through, so a write to the linked file
            // outside can't hide inside the tree.
            tree[info.filePath()] = info.isSymLink() ? "link " + QFile::encodeName(info.symLinkTarget())
                                    : info.isDir()   ? QByteArray("folder")
                                                     : ReadFile(info.filePath());
        }
        return tree;
    }

    // Lets another user into every folder and file of the test (the read-only cases).
    static void openTree(const QString& folder)
    {
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        // The folder itself is changed first, as the iterator lists only what is below it.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // chmod follows links, so links are skipped and their targets keep their permissions.
            if (!info.isSymLink())
                ::chmod(QFile::encodeName(info.filePath()).constData(), info.isDir() ? 0777 : 0666);
        }
    }

    QString familyFolder;
    QString pupilRoot;
};

// Table cases print as their names in test listings.
template <class Case>
    requires requires(const Case& c) { c.name; }
// The requires clause keeps this overload to table cases with a name member; googletest uses
// PrintTo to print a parameter.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

template <class Case>
class MathFrameTable : public frame_math_form, public ::testing::WithParamInterface<Case> {};

// OptProto on: the ten-task block with its results form, also outside a supervised block (compare
// WithoutOptProtoTheCountersGoOnPastTen).
constexpr frame::MathOptions kProto{.OptProto = -1};

// ---- next task and blocks ---------------------------------------------------------------

struct IgnoredCase {
    const char* name;
    const char* command;
    int fehlerWeiter;
};

using frame_math_form_neues = MathFrameTable<IgnoredCase>;

TEST_P(frame_math_form_neues, IsIgnored)
{
    TestProgram* f = start(GetParam().command, {.OptFehlerWeiter = GetParam().fehlerWeiter});
    // Neues before any answer leaves task 1 too.
    ClickOn(f->Neues);
    f->answer(false);
    ClickOn(f->Neues);
    // The wrong answer left the task unsolved, and here Neues may not skip it: task 1 stays and
    // nothing is counted.
    EXPECT_EQ(f->task, 1);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
}

// FixedModeDespiteFehlerWeiter: in a supervised block, OptFehlerWeiter on still lets Neues skip
// nothing.
INSTANTIATE_TEST_SUITE_P(MathFrame, frame_math_form_neues,
                         ::testing::Values(IgnoredCase{"FixedMode", "Q 2B", 0},
                                           IgnoredCase{"FixedModeDespiteFehlerWeiter", "Q 2B", -1},
                                           IgnoredCase{"FehlerWeiterOff", "Q", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(frame_math_form, NeuesSkipsAnUnsolvedTaskWithFehlerWeiterAsWrong)
{
    TestProgram* f = start(pupilCommand(), {.OptFehlerWeiter = -1, .OptProtSave = 1});
    // Neues on a task never answered: with OptFehlerWeiter on, it moves on and counts the task
    // wrong.
    ClickOn(f->Neues);
    EXPECT_EQ(f->task, 2);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);
    // The wrong mark belonged to the skipped task and is cleared for task 2.
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(ReadFile(pupilFile())
                    .contains(vb::ToAnsi("Die Aufgabe \"Aufgabe 1\" wurde beim ersten Versuch falsch gelöst.\r\n")));

    // A task solved after a wrong answer is wrong too.
    play(f, true);
    // Two errors: the skipped task and the one solved after a wrong answer.
    EXPECT_EQ(G().FehlerZahl, 2);
}

enum class CloseBy { Button, CloseBox };

// One results-form case: how many tasks were answered wrong first, which buttons the form must
// show, how it is closed and whether the block is written.
struct BlockCase {
    const char* name;
    const char* command;
    frame::MathOptions options;
    int wrong;
    bool weiter, ende, wiederholen;
    CloseBy closeBy;
    bool written;   // the block's result goes to "Protokoll.txt"
};

using frame_math_form_results = MathFrameTable<BlockCase>;

TEST_P(frame_math_form_results, ShowsTheBlockAndItsButtonsAndStartsANewBlock)
{
    const BlockCase& c = GetParam();
    TestProgram* f = start(c.command, c.options);
    int forms = 0;
    // Runs when the tenth task's Neues shows the results form; forms counts that it shows once.
    answer([&](vb::Form* shown_) {
        ++forms;
        auto* p = dynamic_cast<frame::Protokoll*>(shown_);
        ASSERT_NE(p, nullptr);
        // The next task is not set up while the form is open: task is still 10.
        EXPECT_EQ(f->task, 10);
        EXPECT_EQ(p->Anzeige->Caption(), "von 10 Aufgaben");
        EXPECT_EQ(shown(p->ARichtig), 10 - c.wrong);
        EXPECT_EQ(shown(p->AFalsch), c.wrong);
        EXPECT_EQ(p->Richtig->Caption(), QString::number(10 - c.wrong));
        EXPECT_EQ(p->Falsch->Caption(), QString::number(c.wrong));
        EXPECT_EQ(!p->Weiter->isHidden(), c.weiter);
        EXPECT_EQ(!p->Ende->isHidden(), c.ende);
        EXPECT_EQ(!p->Wiederholen->isHidden(), c.wiederholen);
        // The close box must lead on as the shown button does; the checks below are the same for
        // every case.
        if (c.closeBy == CloseBy::CloseBox)
            p->close();
        else
            ClickOn(c.wiederholen ? p->Wiederholen : p->Weiter);
    });
    for (int i = 1; i <= 10; ++i)
        play(f, i <= c.wrong);
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(f->IsLoaded());
    // Task 11 and both counters at 0: the next block counts afresh.
    EXPECT_EQ(f->task, 11);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);

    // Only the supervised block writes "Protokoll.txt"; OptProto alone shows the form but writes
    // nothing.
    if (c.written)
        EXPECT_EQ(blockFileText(), block(10 - c.wrong, c.wrong));
    else
        EXPECT_FALSE(QFileInfo::exists(blockFile()));

    // A new block has begun: the next task shows no results form.
    play(f, true);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);
}

// "Q 2B" allows 2 errors (frame_math_form_fixed), so 3 wrong shows only Wiederholen; in the free
// cases 0 wrong shows Weiter and Ende, 3 wrong only Wiederholen.
INSTANTIATE_TEST_SUITE_P(
    MathFrame, frame_math_form_results,
    ::testing::Values(
        BlockCase{"FreeAllRight", "Q", kProto, 0, true, true, false, CloseBy::Button, false},
        BlockCase{"FreeThreeWrongCloseBox", "Q", kProto, 3, false, false, true, CloseBy::CloseBox, false},
        BlockCase{"FixedTooMany", "Q 2B", {}, 3, false, false, true, CloseBy::Button, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frame_math_form, WithoutOptProtoTheCountersGoOnPastTen)
{
    TestProgram* f = start("Q");
    for (int i = 1; i <= 12; ++i)
        play(f, i == 3);
    EXPECT_EQ(f->task, 13);
    EXPECT_EQ(G().AufgabenZahl, 12);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_FALSE(QFileInfo::exists(blockFile()));
}

TEST_F(frame_math_form, BlocksAndAnAbortBlockAppendToTheBlockFile)
{
    placeLaunchers(false);
    TestProgram* f = start("Q 2B");
    // The scripts answer the results forms in the order queued: the first block's form is closed,
    // the second's repeated.
    answer([](vb::Form* p) { p->close(); });
    answer([](vb::Form* p) { ClickOn(static_cast<frame::Protokoll*>(p)->Wiederholen); });
    for (int i = 1; i <= 10; ++i)
        play(f, i == 5 || i == 6 || i == 9);
    for (int i = 1; i <= 10; ++i)
        play(f, i <= 4);
    // A third block: one task right, one wrong, then one answered wrong and left open for the
    // teacher's end.
    play(f, false);
    play(f, true);
    f->answer(false);  // the task in progress is not counted
    teacher(f, f->M_Ende);
    // abortBlock(2, 1): the open third task of that block is left out.
    EXPECT_EQ(blockFileText(), block(7, 3) + block(6, 4) + abortBlock(2, 1));
    EXPECT_TRUE(vb::Ending());
}

TEST_F(frame_math_form, TheCloseBoxOfASupervisedBlockThatShowsOnlyTheExitEndsTheProgram)
{
    placeLaunchers(false);
    TestProgram* f = start("Q 2B");
    // With 2 wrong, within the 2 allowed, only Ende shows.
    answer([](vb::Form* shown) {
        auto* p = static_cast<frame::Protokoll*>(shown);
        EXPECT_TRUE(p->Weiter->isHidden());
        EXPECT_TRUE(p->Wiederholen->isHidden());
        EXPECT_FALSE(p->Ende->isHidden());
        p->close();
    });
    for (int i = 1; i <= 10; ++i)
        play(f, i <= 2);
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(f->task, 10);   // no task after the end
    EXPECT_EQ(blockFileText(), block(8, 2));
    EXPECT_TRUE(starts.empty());   // a supervised block returns to no launcher
}

TEST_F(frame_math_form, EndeOnTheResultsFormEndsTheProgram)
{
    placeLaunchers(false);
    TestProgram* f = start("Q", kProto);
    // Free with OptProto and all right, the form shows Ende; clicking it ends the program.
    answer([](vb::Form* p) { ClickOn(static_cast<frame::Protokoll*>(p)->Ende); });
    for (int i = 1; i <= 10; ++i)
        play(f, false);
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(f->task, 10);  // no task after the end
    ASSERT_EQ(starts.size(), 1u);  // the main form's unload ran
    // No family launcher was placed, so the package launcher one folder up starts.
    EXPECT_EQ(starts[0].program, root() + "/leitstand_g");
}

// A picture of the results form that went bad while the program ran is named when the form
// would show it, and the program ends: no form with an empty picture.
using frame_math_form_damagedDuringTheRun = MathFrameTable<const char*>;

TEST_P(frame_math_form_damagedDuringTheRun, IsNamedAndEndsTheProgram)
{
    const QString name = GetParam();
    TestProgram* f = start("Q", kProto);
    // Nine tasks: the start-up check passed, and the results form comes with the tenth.
    for (int i = 1; i <= 9; ++i)
        play(f, false);
    const QString path = programDir + "/" + name;
    // The file is damaged only now, after the start-up checked it, so it can be found only when
    // the form would show it.
    testkit::DamageFile(path, testkit::Damage::GarbledInside);
    bool shown = false;
    answer([&](vb::Form* p) {
        shown = true;
        // A form shown despite the damage is unloaded so the test goes on and reports it.
        p->Unload(vb::FormCode, true);
    });
    play(f, false);
    EXPECT_FALSE(shown);
    // The script that never ran is dropped, so it can't answer a later modal form.
    modalScript.clear();
    EXPECT_EQ(messages, QStringList{testkit::BrokenPictureMessage(name, testkit::Damage::GarbledInside)});
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(f->task, 10);   // no task after the end
}

INSTANTIATE_TEST_SUITE_P(MathFrame, frame_math_form_damagedDuringTheRun,
                         ::testing::Values("Ende.png", "ScheibeGruen.png", "ScheibeRot.png"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

// A program whose first task waits for "Neues": neither "Neues" nor "Weiter trotz Fehler"
// judges, counts or writes anything for the task that isn't there yet.
struct FirstCase {
    const char* name;
    const char* tail;
    bool byTeacher;
};

class frame_math_form_first : public MathFrameTable<FirstCase> {
protected:
    void TearDown() override
    {
        // firstTaskWaits is static: it is reset so later tests get their first task at once.
        TestProgram::firstTaskWaits = false;
        MathFrameTable<FirstCase>::TearDown();
    }
};

TEST_P(frame_math_form_first, TheFirstClickOnlySetsUpTheFirstTask)
{
    TestProgram::firstTaskWaits = true;
    TestProgram* f = start(pupilCommand(GetParam().tail), {.OptFehlerWeiter = -1, .OptProtSave = 1});
    // Task 0: no task is set up before the first click.
    ASSERT_EQ(f->task, 0);
    if (GetParam().byTeacher)
        teacher(f, f->WFehler);
    else
        ClickOn(f->Neues);
    EXPECT_EQ(f->task, 1);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_TRUE(f->Richtig->isHidden());
    // No task line in the pupil protocol for the click that only set up task 1.
    EXPECT_TRUE(PupilTaskLines(pupilFile()).isEmpty());
    f->answer(true);
    ClickOn(f->Neues);
    EXPECT_EQ(f->task, 2);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 0);
    // One line, for task 1 solved.
    EXPECT_EQ(PupilTaskLines(pupilFile()).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(MathFrame, frame_math_form_first,
                         ::testing::Values(FirstCase{"Neues", "", false},
                                           FirstCase{"NeuesInFixedMode", " 2A", false},
                                           FirstCase{"WeiterTrotzFehler", "", true},
                                           FirstCase{"WeiterTrotzFehlerInFixedMode", " 2A", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- "Weiter trotz Fehler" and the teacher's end ------------------------------------------

TEST_F(frame_math_form, WeiterTrotzFehlerCountsAnUnsolvedTaskWrongUnlessItWasRightFirst)
{
    TestProgram* f = start(pupilCommand(" 2B"), {.OptProtSave = 1});
    // A supervised block: Neues can't skip here (frame_math_form_neues), but the teacher's item
    // can.
    ASSERT_EQ(G().FixedMode, -1);
    f->answer(false);
    teacher(f, f->WFehler);
    EXPECT_EQ(f->task, 2);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);
    teacher(f, f->WFehler);  // never answered
    EXPECT_EQ(f->task, 3);
    EXPECT_EQ(G().FehlerZahl, 2);
    // Right first, then wrong: skipped unsolved, but right at the first try, as the protocol says.
    f->answer(true);
    f->answer(false);
    teacher(f, f->WFehler);
    EXPECT_EQ(f->task, 4);
    // No new error: the first answer to task 3 was right.
    EXPECT_EQ(G().FehlerZahl, 2);
    const QByteArray protocol = ReadFile(pupilFile());
    EXPECT_TRUE(protocol.contains(vb::ToAnsi("\"Aufgabe 1\" wurde beim ersten Versuch falsch")));
    EXPECT_TRUE(protocol.contains(vb::ToAnsi("\"Aufgabe 2\" wurde beim ersten Versuch falsch")));
    EXPECT_TRUE(protocol.contains(vb::ToAnsi("\"Aufgabe 3\" wurde beim ersten Versuch richtig")));
}

TEST_F(frame_math_form, TeachersEndWritesTheAbortBlockAndEnds)
{
    placeLaunchers(false);
    TestProgram* f = start("Q 2B");
    for (int i = 1; i <= 4; ++i)
        play(f, i == 2);
    // Answered wrong but unsolved: the teacher's end doesn't count this task.
    f->answer(false);
    teacher(f, f->M_Ende);
    const QByteArray bytes = ReadFile(blockFile());
    // Checked as raw bytes: "ö" is the single byte 0xF6, and a blank line comes before the closing
    // line.
    EXPECT_TRUE(bytes.endsWith("gel\xF6st.\r\n\r\ntermination by supervisor\r\n"));
    EXPECT_EQ(blockFileText(), abortBlock(4, 1));
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
    // The teacher's end of a supervised block starts no launcher.
    EXPECT_TRUE(starts.empty());
}

// The abort block shows no form: a picture of the results form that went bad during the run
// keeps it from nobody.
TEST_F(frame_math_form, TeachersEndWritesTheAbortBlockAlsoWhenAResultsPictureWentBad)
{
    placeLaunchers(false);
    TestProgram* f = start("Q 2B");
    for (int i = 1; i <= 4; ++i)
        play(f, i == 2);
    const QString path = programDir + "/Ende.png";
    testkit::DamageFile(path, testkit::Damage::GarbledInside);
    teacher(f, f->M_Ende);
    EXPECT_EQ(blockFileText(), abortBlock(4, 1));
    // Nothing names the damaged file.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(vb::Ending());
}

// ---- teacher menu key, help -------------------------------------------------------------

TEST_F(frame_math_form, F6ShowsAndHidesBothTeacherMenusAndGrowsTheWindow)
{
    TestProgram* f = start("Q");
    // Height and top are taken before F6 so the growth can be measured.
    const int height = f->Height();
    const int top = f->Top();
    EXPECT_FALSE(f->MenuBarVisible());

    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->dasmenu->Visible());
    EXPECT_TRUE(f->WFehler->Visible());
    EXPECT_TRUE(f->MenuBarVisible());
    // 270 is ProgramConfig's heightStep default; the window grows downward and keeps its top.
    EXPECT_EQ(f->Height(), height + 270);
    EXPECT_EQ(f->Top(), top);

    // Shift+F6, pressed on the Neues button, hides both menus and shrinks the window back.
    PressKey(f->Neues, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_FALSE(f->dasmenu->Visible());
    EXPECT_FALSE(f->WFehler->Visible());
    EXPECT_FALSE(f->MenuBarVisible());
    EXPECT_EQ(f->Height(), height);
}

struct HelpCase {
    const char* name;
    frame::MathOptions options;
    const char* file;
};

using frame_math_form_help = MathFrameTable<HelpCase>;

TEST_P(frame_math_form_help, OpensTheProgramsTopicInTheChosenFile)
{
    TestProgram* f = start("Q", GetParam().options);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    PressKey(f, Qt::Key_F1);
    teacher(f, f->Hilfe);
    // F1 and the teacher's Hilfe item each make one help request, both for topic 10 in the same
    // file.
    ASSERT_EQ(helps.size(), 2u);
    for (const auto& h : helps) {
        EXPECT_EQ(h.file, programDir + "/" + GetParam().file);
        EXPECT_EQ(h.id, 10);
    }
}

// The file follows ApplyWindowRules: _Top when the background is on and the task bar hidden
// (OptTVis 0), or when a launcher start has OptHGrund2 on; "Q" counts as a launcher start.
INSTANTIATE_TEST_SUITE_P(
    MathFrame, frame_math_form_help,
    ::testing::Values(HelpCase{"Plain", {}, "VadorAdaro.html"},
                      HelpCase{"Background", {.OptHGrund = -1}, "VadorAdaro_Top.html"},
                      HelpCase{"BackgroundWithTaskBar", {.OptHGrund = -1, .OptTVis = -1}, "VadorAdaro.html"},
                      HelpCase{"LauncherTopmost", {.OptHGrund2 = -1}, "VadorAdaro_Top.html"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- close guard, unload and return -------------------------------------------------------

TEST_F(frame_math_form, TheCloseBoxIsRefusedInFixedMode)
{
    placeLaunchers(false);
    TestProgram* f = start("Q 2B");
    // close() returns false: the close box is refused, the form stays loaded and nothing ends.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_FALSE(vb::Ending());
    EXPECT_TRUE(starts.empty());
}

TEST_F(frame_math_form, TheCloseBoxEndsAFreeProgramAndReturnsToTheLauncher)
{
    placeLaunchers(false);
    TestProgram* f = start("Q");
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_TRUE(vb::Ending());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, root() + "/leitstand_g");
    // The package launcher gets only the family number "3": no pupil name was given.
    EXPECT_EQ(starts[0].args, QStringList{"3"});
}

enum class EndBy { ExitButton, TeacherEnd };

struct ReturnCase {
    const char* name;
    bool pupil;              // command with /p= and /n="Anna"
    const char* command;     // after the pupil part, or the whole command
    frame::MathOptions options;
    bool familyLauncher;
    EndBy endBy;
    const char* program;     // "" when nothing may start; "prog/..." or "root/..."
    QStringList args;
};

using frame_math_form_return = MathFrameTable<ReturnCase>;

TEST_P(frame_math_form_return, StartsTheLauncherTheRulesAskFor)
{
    const ReturnCase& c = GetParam();
    placeLaunchers(c.familyLauncher);
    TestProgram* f = start(c.pupil ? pupilCommand(c.command) : QString(c.command), c.options);
    ASSERT_TRUE(f->IsLoaded());
    if (c.endBy == EndBy::ExitButton)
        ClickOn(f->EndeKnopf);
    else
        teacher(f, f->M_Ende);
    EXPECT_TRUE(vb::Ending());
    // After the end the working folder must be the program folder, whichever launcher started.
    EXPECT_EQ(QDir::currentPath(), programDir);

    const QString expected = QString(c.program);
    if (expected.isEmpty()) {
        // The message is streamed only on failure, so starts[0] is read only when starts isn't
        // empty.
        EXPECT_TRUE(starts.empty()) << starts[0].program.toStdString();
        return;
    }
    ASSERT_EQ(starts.size(), 1u);
    const bool family = expected.startsWith("prog/");
    // Example: "prog/leitstand_m" becomes programDir + "/leitstand_m"; "root/leitstand_g" becomes
    // root() + "/leitstand_g".
    EXPECT_EQ(starts[0].program, (family ? programDir : root()) + expected.mid(expected.indexOf('/')));
    EXPECT_EQ(starts[0].args, c.args);
    // Only the package launcher runs in the folder above the program folder.
    if (!family)
        EXPECT_EQ(starts[0].workdir, root());
}

// OptProtSave 1 turns the pupil protocol on in these tests.
const frame::MathOptions kSave{.OptProtSave = 1};

// The name goes to the launcher only with the protocol on (NoNameWithoutProtocol); "q" and "xQ"
// are no launcher start, and OptVollbild or a supervised block keep any launcher from starting.
INSTANTIATE_TEST_SUITE_P(
    MathFrame, frame_math_form_return,
    ::testing::Values(
        ReturnCase{"PupilToPackageLauncher", true, "", kSave, false, EndBy::ExitButton,
                   "root/leitstand_g", {"3", "/n=\"Anna\""}},
        ReturnCase{"NoNameWithoutProtocol", true, "", {}, false, EndBy::ExitButton, "root/leitstand_g", {"3"}},
        ReturnCase{"FamilyLauncherOnly", true, "", kSave, true, EndBy::ExitButton,
                   "prog/leitstand_m", {"/n=\"Anna\""}},
        ReturnCase{"FamilyLauncherNoName", false, "Q", {}, true, EndBy::ExitButton, "prog/leitstand_m", {}},
        ReturnCase{"LowercaseQ", false, "q", {}, false, EndBy::ExitButton, "", {}},
        ReturnCase{"QNotFirst", false, "xQ", {}, false, EndBy::ExitButton, "", {}},
        ReturnCase{"Vollbild", false, "Q", {.OptVollbild = 1}, false, EndBy::ExitButton, "", {}},
        ReturnCase{"FixedMode", false, "Q 2B", {}, false, EndBy::TeacherEnd, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- start-up ---------------------------------------------------------------------------

TEST_F(frame_math_form, FirstStartBuildsTheDataFolderAndCopiesTheOptions)
{
    start("Q", kProto);
    EXPECT_EQ(G().FamilyFolder, familyFolder);
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), frame::MathOptionBytes(kProto));
    // options.bak gets the same bytes as options.ini.
    EXPECT_EQ(ReadFile(familyFolder + "/options.bak"), frame::MathOptionBytes(kProto));
    // The copied file is the one read: OptProto comes out on.
    EXPECT_EQ(G().OptProto, -1);
}

TEST_F(frame_math_form, WithTheFamilyLauncherTheDataFolderHasNoPackageLevel)
{
    placeLaunchers(true);
    start("Q");
    // With the family launcher in the program folder, the family folder sits directly under "KQ
    // Software".
    EXPECT_EQ(G().FamilyFolder, dataHome + "/KQ Software/Zahlgarten");
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software/Komplettbox"));
}

TEST_F(frame_math_form, AnOptionFileLockedThroughoutEndsTheProgramAfterThreePauses)
{
    QDir().mkpath(familyFolder);
    WriteFile(familyFolder + "/options.ini", frame::MathOptionBytes({}));
    vb::VbFile holder;
    // The test's own handle keeps the file locked for reading and writing the whole time.
    holder.Open(familyFolder + "/options.ini", vb::OpenMode::Input, vb::Share::LockReadWrite);
    QPointer<TestProgram> f = start("Q");
    // Pauses of 500, 1000 and 1500 ms, then one message and the end.
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(messages, QStringList{kLockedMessage});
    EXPECT_TRUE(vb::Ending());
    // The form may already be deleted; the QPointer is null then.
    EXPECT_TRUE(f.isNull() || !f->IsLoaded());
}

TEST_F(frame_math_form, AnOptionFileFreedDuringTheRetriesIsRead)
{
    QDir().mkpath(familyFolder);
    WriteFile(familyFolder + "/options.ini", frame::MathOptionBytes(kProto));
    vb::VbFile holder;
    holder.Open(familyFolder + "/options.ini", vb::OpenMode::Input, vb::Share::LockReadWrite);
    clock.onPause = [&](int ms) {
        // The file is freed in the second pause, so the next read succeeds and no third pause
        // comes.
        if (ms == 1000)
            holder.Close();
    };
    TestProgram* f = start("Q");
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().OptProto, -1);
}

TEST_F(frame_math_form, AnOptionFileLockedByAnotherProgramEndsTheProgram)
{
    QDir().mkpath(familyFolder);
    WriteFile(familyFolder + "/options.ini", frame::MathOptionBytes({}));
    QProcess holder;
    // LOCKHOLDER_PATH is a helper that holds the lock from another process; "ready" on its output
    // says it holds it.
    holder.start(QStringLiteral(LOCKHOLDER_PATH),
                 {familyFolder + "/options.ini", "input", "lockreadwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    ASSERT_EQ(holder.readLine().trimmed(), "ready");
    start("Q");
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(messages, QStringList{kLockedMessage});
    EXPECT_TRUE(vb::Ending());
    holder.closeWriteChannel();
    // The helper is expected to finish within five seconds once its input is closed.
    EXPECT_TRUE(holder.waitForFinished(5000));
}

TEST_F(frame_math_form, AnEndDuringARetryPauseStopsTheStartUpThere)
{
    QDir().mkpath(familyFolder);
    WriteFile(familyFolder + "/options.ini", frame::MathOptionBytes(kProto));
    vb::VbFile holder;
    holder.Open(familyFolder + "/options.ini", vb::OpenMode::Input, vb::Share::LockReadWrite);
    // A logout in the pause: the forms unload and are deleted before the pause returns, as
    // a real pause's event loop does; the file is free by then.
    clock.onPause = [&](int) {
        // The file is freed first, so a start-up that went on after the pause would read it and
        // fill HelpFile.
        holder.Close();
        vb::Form::UnloadAll(vb::AppWindows, true);
        vb::End();
        // Deferred deletes run here, so the forms are gone before the pause returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // make and Show are split so the QPointer is held before the start-up can delete the form.
    QPointer<TestProgram> f = make("Q");
    f->Show();
    EXPECT_TRUE(f.isNull());
    // One pause only: the start-up stops after the first.
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(G().HelpFile.isEmpty()) << "the start-up went on with the deleted form";
}

TEST_F(frame_math_form, ASecondInstanceRenamesItselfActivatesTheFirstAndEnds)
{
    placeLaunchers(false);
    // This claim takes the instance key before the program starts, so the program is the second
    // instance.
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    QWidget firstWindow;
    // The hidden window is what the program's ActivateOther has to bring forward.
    first.SetWindow(&firstWindow);

    TestProgram* f = start("Q");
    EXPECT_EQ(f->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(messages.isEmpty());
    // No data folder: the instance claim comes before the options are read.
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software"));
    // The activation may arrive late; the test waits up to two seconds for the window to show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWindow.isVisible(); }, 2000));
}

struct FixedCase {
    const char* name;
    const char* command;
    int fixedMode;
    int allowed;
    char letter;
};

using frame_math_form_fixed = MathFrameTable<FixedCase>;

TEST_P(frame_math_form_fixed, ComesFromTheEndOfTheCommand)
{
    const FixedCase& c = GetParam();
    TestProgram* f = start(c.command);
    EXPECT_EQ(G().FixedMode, c.fixedMode);
    EXPECT_EQ(G().ErlaubteFehler, c.allowed);
    // A letter at the end counts even without a number: "A" alone gives letter A with 0 errors
    // allowed; "Q 2b" ends in a lowercase letter and is no fixed mode.
    EXPECT_EQ(f->fixedLetter, c.letter ? QChar(c.letter) : QChar());
    const bool fixed = c.fixedMode != 0;
    // In fixed mode the exit button is hidden, and the teacher menu's end items show instead.
    EXPECT_EQ(f->EndeKnopf->isHidden(), fixed);
    EXPECT_EQ(f->M_Ende->Visible(), fixed);
    EXPECT_EQ(f->M_Leer->Visible(), fixed);
}

INSTANTIATE_TEST_SUITE_P(MathFrame, frame_math_form_fixed,
                         ::testing::Values(FixedCase{"Subtraction", "Q 2B", -1, 2, 'B'},
                                           FixedCase{"TwelveAllowed", "Q 12A", -1, 12, 'A'},
                                           FixedCase{"LetterOnly", "A", -1, 0, 'A'},
                                           FixedCase{"Lowercase", "Q 2b", 0, 0, 0},
                                           FixedCase{"Free", "Q", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PupilCase {
    const char* name;
    const char* command;   // %1: the data root
    const char* file;      // the path the message names, "" for none; %1: the data root
};

using frame_math_form_pupil = MathFrameTable<PupilCase>;

TEST_P(frame_math_form_pupil, TurnsTheProtocolOff)
{
    const PupilCase& c = GetParam();
    // %1 in the case's command becomes the pupil root.
    TestProgram* f = start(QString(c.command).arg(pupilRoot), kSave);
    EXPECT_EQ(G().OptProtSave, 0);
    // The name is cleared with the protocol, so no launcher gets it.
    EXPECT_EQ(G().SchuelerName, "");
    // Cases with a path name it in one message; without a data root, with an empty or unclosed
    // name there is no message.
    EXPECT_EQ(messages, *c.file ? QStringList{frame::ProtocolOffMessage(QString(c.file).arg(pupilRoot))}
                                : QStringList{});
    f->answer(false);
    play(f, false);
    EXPECT_EQ(f->task, 2);
    // No Protokoll_2 anywhere: not under the pupil root, its parent or the program folder.
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + "/Protokoll_2"));
    EXPECT_FALSE(QFileInfo::exists(root() + "/Protokoll_2"));
    EXPECT_FALSE(QFileInfo::exists(programDir + "/Protokoll_2"));
}

INSTANTIATE_TEST_SUITE_P(
    MathFrame, frame_math_form_pupil,
    ::testing::Values(PupilCase{"NameClimbsOut", "Q /p=\"%1\" /n=\"../x\"", "%1/Protokoll_2/../x.txt"},
                      PupilCase{"NameWithSlash", "Q /p=\"%1\" /n=\"a/b\"", "%1/Protokoll_2/a/b.txt"},
                      PupilCase{"NameOnlyBlanks", "Q /p=\"%1\" /n=\"   \"", "%1/Protokoll_2/   .txt"},
                      PupilCase{"NameHidden", "Q /p=\"%1\" /n=\".Anna\"", "%1/Protokoll_2/.Anna.txt"},
                      PupilCase{"RootRelative", "Q /p=\".\" /n=\"Anna\"", "./Protokoll_2/Anna.txt"},
                      PupilCase{"RootMissing", "Q /p=\"%1/fehlt\" /n=\"Anna\"", "%1/fehlt/Protokoll_2/Anna.txt"},
                      PupilCase{"NoRoot", "Q /n=\"Anna\"", ""},
                      PupilCase{"EmptyName", "Q /p=\"%1\" /n=\"\"", ""},
                      PupilCase{"NameUnclosed", "Q /p=\"%1\" /n=\"Anna", ""}),
    [](const auto& info) { return std::string(info.param.name); });

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An ASSERT in a void helper returns only from the helper; the calling test goes on.
    f.write(bytes);
}

// Folders and files of the data root that can't be used for the protocol: the program says
// so once, runs without it and writes nothing anywhere else.
struct BadFileCase {
    const char* name;
    // Gets the protocol folder path and a folder outside the pupil root for links to point at.
    std::function<void(const QString& protocols, const QString& outside)> prepare;
    bool readOnly;   // needs a user the permissions apply to
};

using frame_math_form_badfile = MathFrameTable<BadFileCase>;

TEST_P(frame_math_form_badfile, TurnsTheProtocolOffWithAMessage)
{
    const BadFileCase& c = GetParam();
    const QString protocols = pupilRoot + "/Protokoll_2";
    const QString outside = root() + "/woanders";
    QDir().mkpath(outside);
    // A file outside with the pupil's name: links to it must not be written through.
    WriteFile(outside + "/Anna.txt", "fremd");
    c.prepare(protocols, outside);
    // The whole tree under the pupil root before the start, to compare with the tree after.
    const QMap<QString, QByteArray> before = treeOf(pupilRoot);

    // make, not start: the start-up must run under the user set below.
    TestProgram* f = make(pupilCommand(), kSave);
    // As root every file is writable: the read-only cases run as another user.
    const bool asOther = c.readOnly && ::geteuid() == 0;
    if (asOther) {
        // Everything is opened to the other user first; then the protocol folder and the pupil
        // file are made read-only.
        openTree(root());
        ::chmod(QFile::encodeName(protocols).constData(), 0555);
        if (QFileInfo::exists(protocols + "/Anna.txt"))
            ::chmod(QFile::encodeName(protocols + "/Anna.txt").constData(), 0444);
        // A user id other than root's, so the permissions apply.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    f->Show();
    f->answer(false);
    play(f, false);
    play(f, true);
    // Back to root before the checks, which read the whole tree.
    if (asOther)
        ASSERT_EQ(::seteuid(0), 0);

    EXPECT_EQ(messages, QStringList{frame::ProtocolOffMessage(protocols + "/Anna.txt")});
    EXPECT_EQ(G().OptProtSave, 0);
    EXPECT_TRUE(f->IsLoaded());
    // answer(false) is on task 1; the two plays end tasks 1 and 2, so task 3 is shown.
    EXPECT_EQ(f->task, 3);
    // Nothing below the pupil root changed, and nothing outside was written through a link.
    EXPECT_EQ(treeOf(pupilRoot), before);
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"Anna.txt"});
    EXPECT_EQ(ReadFile(outside + "/Anna.txt"), "fremd");
}

// Links point into the outside folder, one of them at a missing file; only the two read-only cases
// need another user.
INSTANTIATE_TEST_SUITE_P(
    MathFrame, frame_math_form_badfile,
    ::testing::Values(
        BadFileCase{"ProtocolFolderIsAFile",
                    [](const QString& p, const QString&) { putFile(p, "keine Ordner"); }, false},
        BadFileCase{"ProtocolFolderIsALink",
                    [](const QString& p, const QString& o) { QFile::link(o, p); }, false},
        BadFileCase{"ProtocolFolderIsADanglingLink",
                    [](const QString& p, const QString& o) { QFile::link(o + "/nichts", p); }, false},
        BadFileCase{"PupilFileIsAFolder",
                    [](const QString& p, const QString&) { QDir().mkpath(p + "/Anna.txt"); }, false},
        BadFileCase{"PupilFileIsALink",
                    [](const QString& p, const QString& o) {
                        QDir().mkpath(p);
                        QFile::link(o + "/Anna.txt", p + "/Anna.txt");
                    }, false},
        BadFileCase{"PupilFileIsADanglingLink",
                    [](const QString& p, const QString& o) {
                        QDir().mkpath(p);
                        QFile::link(o + "/neu.txt", p + "/Anna.txt");
                    }, false},
        BadFileCase{"PupilFileReadOnly",
                    [](const QString& p, const QString&) {
                        QDir().mkpath(p);
                        putFile(p + "/Anna.txt", "alt\r\n");
                        ::chmod(QFile::encodeName(p + "/Anna.txt").constData(), 0444);
                    }, true},
        BadFileCase{"ProtocolFolderReadOnly",
                    [](const QString& p, const QString&) {
                        QDir().mkpath(p);
                        ::chmod(QFile::encodeName(p).constData(), 0555);
                    }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frame_math_form, APupilNameWithBlanksIsTakenWhole)
{
    TestProgram* f = start(QStringLiteral("Q /p=\"%1\" /n=\"Anna Lena\"").arg(pupilRoot), kSave);
    play(f, true);
    EXPECT_EQ(G().SchuelerName, "Anna Lena");
    // The quoted name keeps its blank: the protocol file is "Anna Lena.txt".
    EXPECT_TRUE(ReadFile(pupilRoot + "/Protokoll_2/Anna Lena.txt").contains("Programm Testprogramm:"));
}

// ---- a full disk ----------------------------------------------------------------------------

TEST_F(frame_math_form, AFullDiskLeavesThePupilProtocolAtItsLastWholeLineAndTheProgramRunsOn)
{
    TestProgram* f = start(pupilCommand(), kSave);
    play(f, false);
    play(f, true);
    const QByteArray before = ReadFile(pupilFile());
    ASSERT_TRUE(before.endsWith("gel\xF6st.\r\n"));
    {
        // The disk fills up in the middle of the third task's line.
        testkit::FileSizeLimit full(before.size() + 30);
        ASSERT_TRUE(full.Set());
        play(f, true);
        play(f, false);
        // The file is cut back to the two whole task lines written before the limit.
        EXPECT_EQ(ReadFile(pupilFile()), before);
    }
    // One message naming the pupil file, for the write that failed.
    EXPECT_EQ(messages, QStringList{frame::ProtocolOffMessage(pupilFile())});
    EXPECT_TRUE(f->IsLoaded());
    // Four tasks played and task 5 shown: the program went on without the protocol.
    EXPECT_EQ(f->task, 5);
    // The protocol stays off for the run, with space free again too.
    play(f, false);
    EXPECT_EQ(ReadFile(pupilFile()), before);
    EXPECT_EQ(messages.size(), 1);

    // The next program's block follows the last whole line.
    frame::ProtokollClass next;
    next.SetPath(pupilRoot);
    next.UserName = QStringLiteral("Anna");
    next.NameChange();
    next.Programm = QStringLiteral("Testprogramm");
    next.Aufgabe = QStringLiteral("Aufgabe 9");
    next.NeueAufgabe = -1;
    next.Richtig = -1;
    next.Count();
    const QByteArray after = ReadFile(pupilFile());
    // 82 dashes separate the new block from the last whole line.
    EXPECT_TRUE(after.startsWith(before + "\r\n" + QByteArray(82, '-') + "\r\n"));
    EXPECT_TRUE(after.endsWith("\"Aufgabe 9\" wurde beim ersten Versuch richtig gel\xF6st.\r\n"));
}

TEST_F(frame_math_form, AFullDiskLeavesOutTheBlockWholeAndEndsWithTheErrorsDescription)
{
    placeLaunchers(false);
    TestProgram* f = start("Q 2B");
    // Each block's results form is answered with Wiederholen, so the second block follows.
    answer([](vb::Form* p) { ClickOn(static_cast<frame::Protokoll*>(p)->Wiederholen); });
    for (int i = 1; i <= 10; ++i)
        play(f, i <= 3);
    ASSERT_EQ(blockFileText(), block(7, 3));
    const QByteArray before = ReadFile(blockFile());
    {
        // The disk fills up in the third line of the second block.
        testkit::FileSizeLimit full(before.size() + 100);
        ASSERT_TRUE(full.Set());
        // The loop stops once the program has ended at the failed write.
        for (int i = 1; i <= 10 && f->IsLoaded(); ++i)
            play(f, i <= 3);
    }
    // The second block is left out whole: the file keeps only the first.
    EXPECT_EQ(ReadFile(blockFile()), before);
    // The message is the error description of code 61, shown before the program ends.
    EXPECT_EQ(messages, QStringList{vb::ErrorDescription(61)});
    EXPECT_TRUE(vb::Ending());
}

// A logout while a full-disk box is open: the form unloads inside the box and finishes the
// protocol writer there, with the summary when the pupil's file still works. The writer itself
// stays until the form goes, as the protocol's own write may wait in that box and return into
// it; a name change after it was finished opens nothing.
struct LogoutCase {
    const char* name;
    bool protocolsOwnBox;   // the pupil's file is full; else the block file, at the teacher's end
};

using frame_math_form_logout = MathFrameTable<LogoutCase>;

TEST_P(frame_math_form_logout, InAFullDiskBoxFinishesTheWriterOnceAndKeepsIt)
{
    const bool own = GetParam().protocolsOwnBox;
    placeLaunchers(false);
    // The teacher's end and its block file belong to a supervised block.
    QPointer<TestProgram> f = start(pupilCommand(own ? "" : " 2B"), kSave);
    play(f, false);
    play(f, true);
    const QByteArray before = ReadFile(pupilFile());
    // The writer's address, to tell whether the same object is still there inside the box.
    const frame::ProtokollClass* writer = &f->Proto();
    // The block file is the larger one, so that only it meets the limit.
    const QByteArray earlier(before.size() + 1000, '-');
    WriteFile(blockFile(), earlier);

    QByteArray atTheUnload;
    bool writerKept = false;
    // Each message box acts as a logout: the program is ended from outside while the box is open,
    // then the hook records what the unload left.
    vb::SetMsgBoxHook([&](const QString&, const QString& text) {
        messages << text;
        vb::EndFromOutside();
        atTheUnload = ReadFile(pupilFile());
        // True only when the form still holds the same writer at that point.
        writerKept = f && f->HasProto() && &f->Proto() == writer;
        if (f) {
            // The start-up's steps for another pupil.
            f->Proto().SetPath(pupilRoot);
            f->Proto().UserName = QStringLiteral("Ben");
            // A name change on a finished writer must open no file: Ben.txt must not appear.
            f->Proto().NameChange();
        }
    });
    {
        // Example for the pupil's box: a limit 30 bytes past the pupil file's size; the larger
        // block file isn't written in that case.
        testkit::FileSizeLimit full((own ? before : earlier).size() + 30);
        ASSERT_TRUE(full.Set());
        if (own)
            f->answer(true);
        else
            teacher(f, f->M_Ende);
    }
    // Posted events run, so the form is gone for the checks below.
    ProcessEvents();

    EXPECT_EQ(messages, QStringList{own ? frame::ProtocolOffMessage(pupilFile()) : vb::ErrorDescription(61)});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(writerKept) << "the writer went at the unload, under the write that waits in the box";
    // The protocol that went off with its box gets no summary.
    const QByteArray expected = own ? before : before + "\r\nVon 2 Aufgaben wurden 1 richtig gel\xF6st.\r\n";
    EXPECT_EQ(atTheUnload, expected);
    // The form is deleted after the logout.
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(ReadFile(pupilFile()), expected) << "written again after the unload";
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + "/Protokoll_2/Ben.txt"));
    EXPECT_TRUE(starts.empty()) << "a logout started a launcher";
}

INSTANTIATE_TEST_SUITE_P(
    MathFrame, frame_math_form_logout,
    ::testing::Values(LogoutCase{"TheProtocolsOwnBox", true}, LogoutCase{"TheBlockFilesBox", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- background form --------------------------------------------------------------------

vb::Form* loadedForm(const QString& name)
{
    // The first loaded form with that name, or nullptr.
    for (vb::Form* f : vb::Form::LoadedForms())
        if (f->Name() == name)
            return f;
    return nullptr;
}

TEST_F(frame_math_form, TheBackgroundCoversTheScreenOwnsTheMainFormAndGoesWithIt)
{
    // A form loaded before the program and set as its owner, so the test can check the owner comes
    // back.
    auto* before = new vb::Form(QStringLiteral("Vorher"));
    before->Show();
    // A short option file: OptHGrund on, the rest missing.
    TestProgram* f = make("Q");
    WriteFile(programDir + "/options.ini", "1\r\n-1\r\n");
    // Set before Show: the owner the form had before the background took its place.
    f->SetOwner(before);
    f->Show();
    ASSERT_TRUE(f->IsLoaded());

    vb::Form* bg = loadedForm("Hintergrund");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->isVisible());
    // The background covers the whole primary screen in black.
    EXPECT_EQ(bg->geometry(), QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
    EXPECT_EQ(bg->grab().toImage().pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(f->Owner(), bg);
    EXPECT_EQ(f->windowHandle()->transientParent(), bg->windowHandle());

    // Its close box is refused: only the main form's unload takes it away.
    EXPECT_FALSE(bg->close());
    EXPECT_TRUE(bg->IsLoaded());

    // The exit button unloads the background and gives the owner back.
    ClickOn(f->EndeKnopf);
    EXPECT_FALSE(vb::Form::IsFormLoaded("Hintergrund"));
    EXPECT_EQ(f->Owner(), before);
}

TEST_F(frame_math_form, WithTheTaskBarVisibleTheBackgroundCoversTheWorkArea)
{
    start("Q", {.OptHGrund = -1, .OptTVis = -1});
    vb::Form* bg = loadedForm("Hintergrund");
    ASSERT_NE(bg, nullptr);
    // With the task bar shown, the background covers only the work area.
    EXPECT_EQ(bg->geometry(), vb::WorkArea());
    EXPECT_EQ(G().OptTVis, -1);
}

TEST_F(frame_math_form, WithoutTheBackgroundOptionThereIsNone)
{
    TestProgram* f = start("Q");
    EXPECT_FALSE(vb::Form::IsFormLoaded("Hintergrund"));
    EXPECT_EQ(f->Owner(), nullptr);
}

// ---- print-quality dialog ---------------------------------------------------------------

class frame_math_form_print : public frame_math_form {
protected:
    // Shows the dialog as the print routine does and answers it with a script.
    void run(int druckArt, std::function<void(frame::Qualitaet*)> script)
    {
        // DruckArt decides whether the print-list button shows: 11 shows it, 0 hides it
        // (AlleOpensThePrintListOnlyInAProgramWithOne).
        G().DruckArt = druckArt;
        auto* q = new frame::Qualitaet;
        answer([script = std::move(script)](vb::Form* f) {
            script(static_cast<frame::Qualitaet*>(f));
        });
        // ShowModal returns once the script has closed the dialog.
        q->ShowModal();
    }
};

TEST_F(frame_math_form_print, OpensWithThePrintersSettingsAndOkWritesTheChoice)
{
    run(0, [&](frame::Qualitaet* q) {
        // The printer's quality -4 selects Option4 and colour mode 2 selects Option5; both are
        // copied into G() when the dialog opens.
        EXPECT_TRUE(q->Option4->Value());
        EXPECT_FALSE(q->Option1->Value() || q->Option2->Value() || q->Option3->Value());
        EXPECT_TRUE(q->Option5->Value());
        EXPECT_TRUE(q->aktuelle->Value());
        EXPECT_EQ(G().DruckQualitaet, -4);
        EXPECT_EQ(G().DruckFarbe, 2);
        EXPECT_EQ(G().DruckAlle, 0);
        // Tab goes through the controls in the designed order, not in their places' order.
        QStringList tabs;
        // Goes once round the focus chain from Option1, keeping the buttons Tab can reach.
        QWidget* w = q->Option1;
        do {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && w->focusPolicy() & Qt::TabFocus)
                tabs << b->text();
            w = w->nextInFocusChain();
        } while (w != q->Option1);
        EXPECT_EQ(tabs, QStringList({"Niedrig", "Entwurfsqualität", "Mittel", "Hoch", "OK", "Farbe", "Schwarz/Weiß",
                                     "Abbrechen", "Aktuelle Aufgabe", "Alle Bilder dieser Obstart", "Auswahl"}));
        // Option2 sets DruckQualitaet -1 and Option6 DruckFarbe 1 at once, before OK.
        ClickOn(q->Option2);
        ClickOn(q->Option6);
        EXPECT_EQ(G().DruckQualitaet, -1);
        EXPECT_EQ(G().DruckFarbe, 1);
        ClickOn(q->Command1);
    });
    // OK writes the choice to the printer and sets DruckOK -1.
    EXPECT_EQ(vb::Printer().PrintQuality(), -1);
    EXPECT_EQ(vb::Printer().ColorMode(), 1);
    EXPECT_EQ(G().DruckOK, -1);
}

TEST_F(frame_math_form_print, AResolutionSelectsNoQualityAndEnterWritesItBack)
{
    // 300 is a resolution, not one of the values an option selects.
    vb::Printer().SetPrintQuality(300);
    vb::Printer().SetColorMode(1);
    run(0, [&](frame::Qualitaet* q) {
        for (auto* o : {q->Option1, q->Option2, q->Option3, q->Option4})
            EXPECT_FALSE(o->Value()) << o->text().toStdString();
        EXPECT_TRUE(q->Option6->Value());
        EXPECT_EQ(G().DruckFarbe, 1);
        // Enter acts as OK.
        PressKey(q, Qt::Key_Return);
    });
    // OK writes the resolution back unchanged.
    EXPECT_EQ(vb::Printer().PrintQuality(), 300);
    EXPECT_EQ(vb::Printer().ColorMode(), 1);
    EXPECT_EQ(G().DruckOK, -1);
}

enum class CancelBy { Abbrechen, Escape, CloseBox };

class frame_math_form_print_cancel : public frame_math_form_print, public ::testing::WithParamInterface<CancelBy> {};

TEST_P(frame_math_form_print_cancel, GivesNoPrintAndLeavesThePrinterAlone)
{
    G().DruckOK = -1;  // an earlier OK
    run(0, [&](frame::Qualitaet* q) {
        // A choice made before cancelling must not reach the printer.
        ClickOn(q->Option1);
        switch (GetParam()) {
        case CancelBy::Abbrechen: ClickOn(q->Command2); break;
        case CancelBy::Escape: PressKey(q, Qt::Key_Escape); break;
        case CancelBy::CloseBox: q->close(); break;
        }
    });
    // Cancelling clears the earlier OK.
    EXPECT_EQ(G().DruckOK, 0);
    EXPECT_EQ(vb::Printer().PrintQuality(), -4);
}

const char* cancelName(CancelBy by)
{
    // Indexed by the enum's value: the order must stay that of CancelBy.
    static const char* const names[] = {"Abbrechen", "Escape", "CloseBox"};
    return names[static_cast<int>(by)];
}

void PrintTo(CancelBy by, std::ostream* os) { *os << cancelName(by); }

INSTANTIATE_TEST_SUITE_P(MathFrame, frame_math_form_print_cancel,
                         ::testing::Values(CancelBy::Abbrechen, CancelBy::Escape, CancelBy::CloseBox),
                         [](const auto& info) { return std::string(cancelName(info.param)); });

TEST_F(frame_math_form_print, ARefusedQualityKeepsTheDialogOpenForAnotherChoice)
{
    vb::Printer().SetRefuseHook([](const char* setting, int value) {
        // The printer refuses only quality -1, the value Option2 sets.
        return std::string(setting) == "PrintQuality" && value == -1;
    });
    run(0, [&](frame::Qualitaet* q) {
        ClickOn(q->Option2);
        ClickOn(q->Command1);
        // The refusal shows one message and keeps the dialog open; DruckOK stays 0.
        EXPECT_EQ(messages, QStringList{"Fehler! Andere Qualität auswählen!"});
        EXPECT_TRUE(q->IsLoaded());
        EXPECT_TRUE(q->isVisible());
        EXPECT_EQ(G().DruckOK, 0);
        // Option3 sets -3, which the printer takes.
        ClickOn(q->Option3);
        ClickOn(q->Command1);
    });
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(vb::Printer().PrintQuality(), -3);
    EXPECT_EQ(G().DruckOK, -1);
}

TEST_F(frame_math_form_print, AlleOpensThePrintListOnlyInAProgramWithOne)
{
    int lists = 0;
    // Counts each time the dialog opens the print list.
    G().ShowDruckAuswahl = [&] { ++lists; };
    run(11, [&](frame::Qualitaet* q) {
        // Auswahl shows with DruckArt 11 but is usable only after "alle".
        EXPECT_FALSE(q->Auswahl->isHidden());
        EXPECT_FALSE(q->Auswahl->isEnabled());
        // Clicking alle opens the print list once by itself.
        ClickOn(q->alle);
        EXPECT_EQ(lists, 1);
        EXPECT_EQ(G().DruckAlle, -1);
        EXPECT_TRUE(q->Auswahl->isEnabled());
        ClickOn(q->Auswahl);
        EXPECT_EQ(lists, 2);
        ClickOn(q->aktuelle);
        EXPECT_EQ(G().DruckAlle, 0);
        EXPECT_FALSE(q->Auswahl->isEnabled());
        ClickOn(q->Command1);
    });
    EXPECT_EQ(G().DruckOK, -1);

    lists = 0;
    // With DruckArt 0 the program has no print list: Auswahl stays hidden and the hook is never
    // called.
    run(0, [&](frame::Qualitaet* q) {
        ClickOn(q->alle);
        EXPECT_EQ(G().DruckAlle, -1);
        EXPECT_TRUE(q->Auswahl->isHidden());
        ClickOn(q->Command1);
    });
    EXPECT_EQ(lists, 0);
    // OK keeps the "alle" choice.
    EXPECT_EQ(G().DruckAlle, -1);
}

}  // namespace
