// A reading program on the frame, played as a launcher, a child and a teacher would: started
// with a command line and an option file, its first item drawn, the teacher menu opened,
// a worksheet asked for, then ended; the data folder, the used-items file, the pupil
// protocol and the recorded launcher starts tell what happened.
#include "hintergrund.h"
#include "printer.h"
#include "protokollclass.h"
#include "readingdialogs.h"
#include "readingshell.h"
#include "ruvorglobal.h"
#include "singleinstance.h"
#include "testkit.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <numeric>

namespace {

using frame::G;
using frame::RG;
using readingshell::ReadingShell;

// Compared word for word with the recorded message list, so it must match the program's text
// exactly.
const QString kLockedMessage = QStringLiteral(
    "Ich konnte die Programmeinstellungen nicht laden. Eventuell werden diese momentan geändert. "
    "Versuchen Sie, das Programm zu einem späteren Zeipunkt noch einmal zu starten.");

class ReadingFrameTest : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        frame::ResetGlobals();
        frame::ResetReadingGlobals();
        vb::SetAppTitle(QStringLiteral("KQ Lesetest"));
        // The folder the start-up should copy the option file into when there is no family
        // launcher in the program folder; with a launcher there, Komplettbox drops out of the
        // path.
        familyFolder = dataHome + QStringLiteral("/KQ Software/Komplettbox/Wortgarten");
        pupilRoot = root() + QStringLiteral("/schule");
        QDir().mkpath(pupilRoot);
        StandInPictures(frame::FramePictures(frame::ReadingFamily()));
    }

    // Globals are reset in TearDown as well as in SetUp, so one test's values can't reach the
    // next.
    void TearDown() override
    {
        GuiTest::TearDown();
        frame::ResetGlobals();
        frame::ResetReadingGlobals();
    }

    // Writes the option file and sets the command line before construction, because the shell
    // reads both at start-up. The shell is not shown, so whatever its Show does has not run yet.
    ReadingShell* make(const QString& command, const frame::ReadingOptions& options = {})
    {
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::ReadingOptionBytes(options));
        vb::SetCommand(command);
        return new ReadingShell;
    }

    ReadingShell* start(const QString& command, const frame::ReadingOptions& options = {})
    {
        ReadingShell* f = make(command, options);
        f->Show();
        return f;
    }

    // Anna's name and the pupil root go in quotes; the tail lets a case append more, such as a
    // fixed-mode suffix.
    QString pupilCommand(const QString& tail = {}) const
    {
        return QStringLiteral("Q /p=\"%1\" /n=\"Anna\"%2").arg(pupilRoot, tail);
    }
    QString pupilFile() const { return pupilRoot + QStringLiteral("/Protokoll_2/Anna.txt"); }

    // Only the protocol switch is set; the other nine values stay at their defaults.
    static frame::ReadingOptions protocolOn()
    {
        frame::ReadingOptions o;
        o.OptProtSave = 1;
        return o;
    }

    // Files left in the temp folder; an empty list means no used-items file outlived the run.
    QStringList tmpFiles() const { return QDir(tempDir).entryList(QDir::Files); }

    QString familyFolder;
    QString pupilRoot;
};

// ---- start-up ------------------------------------------------------------------------------

using readingStartup = ReadingFrameTest;

TEST_F(readingStartup, CopiesTheOptionFileReadsItsTenValuesInOrderAndDrawsTheFirstItem)
{
    // Values that tell the positions apart; OptHGrund 3 is not "on", so no background.
    const QByteArray file = vb::ToAnsi(QStringLiteral(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n 8 \r\n 9 \r\n 0 \r\n 11 \r\n"));
    // The eleventh line, 11, lies past the ten values; the tenth value, 0, is still what
    // OptProtSave reads.
    WriteFile(programDir + "/options.ini", file);
    vb::SetCommand("Q");
    auto* f = new ReadingShell;
    f->Show();

    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(G().FamilyFolder, familyFolder);
    // The start-up copies the program folder's option file into the family folder and also writes
    // a .bak copy, both byte for byte the same.
    EXPECT_EQ(ReadFile(familyFolder + "/options.ini"), file);
    EXPECT_EQ(ReadFile(familyFolder + "/options.bak"), file);

    const auto& g = G();
    // A stored 1 keeps picture set 1, which gives the .bml ending checked below.
    EXPECT_EQ(g.OptFarbtiefe, 1);
    EXPECT_EQ(RG().OptSprache, 2);
    EXPECT_EQ(g.OptHGrund, 3);
    EXPECT_EQ(g.OptHGrund2, 3);   // follows OptHGrund, not the file
    EXPECT_EQ(g.OptTVis, 5);
    EXPECT_EQ(g.OptVollbild, 6);
    EXPECT_EQ(RG().OptNurGross, 7);
    EXPECT_EQ(g.OptProto, 8);
    EXPECT_EQ(g.OptFehlerWeiter, 9);
    EXPECT_EQ(g.OptProtSave, 0);
    EXPECT_EQ(g.BildEndung, ".bml");
    EXPECT_EQ(RG().WortWahl, 0);
    EXPECT_FALSE(f->Sprache->isHidden());

    EXPECT_FALSE(frame::IsFormLoaded("Hintergrund"));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f->Topmost());
    EXPECT_EQ(f->Height(), 5940);
    EXPECT_FALSE(f->MenuBarVisible());

    // 22 items in the draw; the first is already drawn and written as one CR LF line into a
    // used-items file in the temp folder.
    EXPECT_EQ(RG().ZufallAnzahl, 22);
    ASSERT_EQ(f->items.size(), 1u);
    EXPECT_EQ(f->items[0], f->ZufallWert);
    EXPECT_EQ(QFileInfo(RG().ZufallDatei).absolutePath(), tempDir);
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->items[0]) + "\r\n"));

    // With no background, help opens the program folder's help file at topic 1.
    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/LeseHilfe.html");
    EXPECT_EQ(helps[0].id, 1);
}

// A short option file with the picture ending and speech value it should give; name labels the
// case in test output.
struct ShortFileCase {
    const char* name;
    QByteArray bytes;
    QString bildEndung;
    int sprache;
};

void PrintTo(const ShortFileCase& c, std::ostream* os) { *os << c.name; }

class readingShortOptionFile : public ReadingFrameTest,
                               public ::testing::WithParamInterface<ShortFileCase> {};

TEST_P(readingShortOptionFile, MissingValuesReadAsZeroAndAMissingPictureSetAsTheHighOne)
{
    WriteFile(programDir + "/options.ini", GetParam().bytes);
    vb::SetCommand("Q");
    auto* f = new ReadingShell;
    f->Show();
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().BildEndung, GetParam().bildEndung);
    EXPECT_EQ(RG().OptSprache, GetParam().sprache);
    // The speaker button hides only when speech is 0; -1 still shows it.
    EXPECT_EQ(f->Sprache->isHidden(), GetParam().sprache == 0);
    for (int v : {G().OptHGrund, G().OptTVis, G().OptVollbild, RG().OptNurGross, G().OptProto,
                  G().OptFehlerWeiter, G().OptProtSave})
        EXPECT_EQ(v, 0);
}

// Empty gives all zeros, and picture set 0 reads as 2, hence .hbm. " 1, -1" gives .bml and speech
// -1, with the other eight values at zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, readingShortOptionFile,
    ::testing::Values(ShortFileCase{"Empty", {}, ".hbm", 0},
                      ShortFileCase{"TwoValues", " 1 \r\n-1 \r\n", ".bml", -1},
                      ShortFileCase{"UnknownPictureSet", " 0 \r\n 0 \r\n", ".hbm", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(readingStartup, TheFamilyLauncherInTheProgramFolderLeavesOutKomplettbox)
{
    // An empty leitstand_l in the program folder counts as the family launcher and moves the
    // family folder up one level.
    WriteFile(programDir + "/leitstand_l", {});
    start("Q");
    EXPECT_EQ(G().FamilyFolder, dataHome + "/KQ Software/Wortgarten");
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software/Komplettbox"));
}

TEST_F(readingStartup, AnOptionFileLockedThroughoutEndsTheProgramAfterThreePauses)
{
    QDir().mkpath(familyFolder);
    WriteFile(familyFolder + "/options.ini", frame::ReadingOptionBytes({}));
    vb::VbFile holder;
    // A second handle holds a read-write lock on the file for the whole start-up.
    holder.Open(familyFolder + "/options.ini", vb::OpenMode::Input, vb::Share::LockReadWrite);
    QPointer<ReadingShell> f = start("Q");
    // The test clock records pauses instead of sleeping: three pauses of growing length, then the
    // message and the end.
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(messages, QStringList{kLockedMessage});
    EXPECT_TRUE(vb::Ending());
    // The end may already have deleted the shell, so the QPointer guards the check.
    EXPECT_TRUE(f.isNull() || !f->IsLoaded());
    EXPECT_TRUE(tmpFiles().isEmpty());
}

TEST_F(readingStartup, AnOptionFileFreedDuringTheRetriesIsRead)
{
    QDir().mkpath(familyFolder);
    frame::ReadingOptions o;
    o.OptNurGross = -1;
    WriteFile(familyFolder + "/options.ini", frame::ReadingOptionBytes(o));
    vb::VbFile holder;
    holder.Open(familyFolder + "/options.ini", vb::OpenMode::Input, vb::Share::LockReadWrite);
    // Closing the holder during the 1000 ms pause lets the next try read the file, so no 1500 ms
    // pause follows.
    clock.onPause = [&](int ms) {
        if (ms == 1000)
            holder.Close();
    };
    ReadingShell* f = start("Q");
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(f->IsLoaded());
    // The -1 from the freed file shows the values came from it and not from defaults.
    EXPECT_EQ(RG().OptNurGross, -1);
}

TEST_F(readingStartup, NoOptionFileAnywhereShowsTheErrorAndEnds)
{
    vb::SetCommand("Q");
    auto* f = new ReadingShell;
    f->Show();
    // With no option file in the program folder or the family folder, the message is the
    // description of run-time error 53, and the program ends.
    EXPECT_EQ(messages, QStringList{vb::ErrorDescription(53)});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(tmpFiles().isEmpty());
}

// A second start hands over to the first and ends, before any file of its own is made.
TEST_F(readingStartup, ASecondInstanceActivatesTheFirstAndEndsWithoutALauncher)
{
    WriteFile(programDir + "/leitstand_l", {});
    // Holding the instance key first makes the shell the second instance. It shows the marker
    // caption and starts no launcher. It makes no temp file and no data folder.
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    ReadingShell* f = start("Q");
    EXPECT_EQ(f->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(tmpFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software"));
}

// A logout while the box of an unusable protocol is open: the program unloads as the desktop
// closes it, starts no launcher, and the start-up goes no further: no task is drawn, no
// used-items file is left behind.
TEST_F(readingStartup, ALogoutInTheProtocolBoxEndsTheStartUp)
{
    WriteFile(programDir + "/leitstand_l", {});
    // A plain file named Protokoll_2, where the protocol folder should be, makes the protocol
    // unusable.
    WriteFile(pupilRoot + "/Protokoll_2", "kein Ordner");
    // The hook records the text and then ends the program from outside, as a desktop logout would
    // while the box is open.
    vb::SetMsgBoxHook([this](const QString&, const QString& text) {
        messages << text;
        vb::EndFromOutside();
    });
    ReadingShell* f = start(pupilCommand(), protocolOn());
    EXPECT_EQ(messages, QStringList{frame::ProtocolOffMessage(pupilFile())});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(f->items.empty()) << "the start-up went on after the end";
    EXPECT_TRUE(tmpFiles().isEmpty());
    EXPECT_TRUE(starts.empty()) << "a logout started a launcher";
}

// ---- command line --------------------------------------------------------------------------

struct FixedCase {
    // A command line with the FixedMode and number of allowed errors it should give.
    const char* name;
    QString command;
    int fixedMode;
    int erlaubteFehler;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.command.toStdString(); }

class readingFixedMode : public ReadingFrameTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(readingFixedMode, ALastCapitalAStartsASupervisedBlock)
{
    const FixedCase& c = GetParam();
    ReadingShell* f = start(c.command);
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().FixedMode, c.fixedMode);
    EXPECT_EQ(G().ErlaubteFehler, c.erlaubteFehler);
    const bool fixed = c.fixedMode != 0;
    // In a supervised block the end button hides, and M_Leer and M_Ende show in its place.
    EXPECT_EQ(f->EndeKnopf->isHidden(), fixed);
    EXPECT_EQ(f->M_Leer->Action()->isVisible(), fixed);
    EXPECT_EQ(f->M_Ende->Visible(), fixed);
    PressKey(f, Qt::Key_F6);   // a hidden menu reads as disabled whatever its state
    EXPECT_EQ(f->Auswahl->Action()->isEnabled(), !fixed);
    // The user can't close a supervised block.
    EXPECT_EQ(f->close(), !fixed);
}

// Only a final capital A starts a block, with the digits before it as allowed errors. Q03A gives
// 3, and Q.9A gives 0 because the fraction doesn't count. A lower-case a starts nothing, and a
// command ending in a closing quote is no block.
INSTANTIATE_TEST_SUITE_P(
    Cases, readingFixedMode,
    ::testing::Values(FixedCase{"Plain", "Q", 0, 0},
                      FixedCase{"ThreeErrors", "Q03A", -1, 3},
                      FixedCase{"BlankBeforeTheNumber", "Q 2A", -1, 2},
                      FixedCase{"LowerCase", "Q03a", 0, 0},
                      FixedCase{"OnlyTheLetter", "A", -1, 0},
                      FixedCase{"DigitsOnlyNoFraction", "Q.9A", -1, 0},
                      FixedCase{"AfterANameAndRoot", "Q /p=\"x\" /n=\"Anna\" 01A", -1, 1},
                      FixedCase{"EndsWithAName", "Q /p=\"x\" /n=\"ANNA\"", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProtocolCase {
    const char* name;
    // Tail, switch value and the pupil name the start-up should keep; an empty name means the
    // protocol is off.
    QString tail;        // after "Q"; %1 is the data root
    int optProtSave;
    QString schuelerName;
};

void PrintTo(const ProtocolCase& c, std::ostream* os) { *os << c.name; }

class readingProtocolSetup : public ReadingFrameTest,
                             public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(readingProtocolSetup, NeedsTheSwitchANameAndAnExistingRoot)
{
    const ProtocolCase& c = GetParam();
    frame::ReadingOptions o;
    o.OptProtSave = c.optProtSave;
    // The protocol needs a non-zero switch, both /n and /p, an existing root and a plain closed
    // name. When it is on, the pupil file exists; otherwise OptProtSave reads 0.
    ReadingShell* f = start("Q" + c.tail.arg(pupilRoot), o);
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(G().SchuelerName, c.schuelerName);
    const bool on = !c.schuelerName.isEmpty();
    EXPECT_EQ(G().OptProtSave != 0, on);
    EXPECT_EQ(QFileInfo::exists(pupilFile()), on);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, readingProtocolSetup,
    ::testing::Values(
        ProtocolCase{"NameAndRoot", " /p=\"%1\" /n=\"Anna\"", 1, "Anna"},
        ProtocolCase{"MinusOneCountsAsOn", " /n=\"Anna\" /p=\"%1\"", -1, "Anna"},
        ProtocolCase{"SwitchOff", " /p=\"%1\" /n=\"Anna\"", 0, ""},
        ProtocolCase{"NoRoot", " /n=\"Anna\"", 1, ""},
        ProtocolCase{"RootMissing", " /p=\"%1/nowhere\" /n=\"Anna\"", 1, ""},
        ProtocolCase{"NameWithAPath", " /p=\"%1\" /n=\"../Anna\"", 1, ""},
        ProtocolCase{"NameNotClosed", " /p=\"%1\" /n=\"Anna", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(readingStartup, ThePupilProtocolNamesTheProgramAndItsTasks)
{
    ReadingShell* f = start(pupilCommand(), protocolOn());
    const int first = f->items[0];
    // answerRight solves the first task on the first try, and Neues draws the next. The protocol
    // names the program and the first task by its number.
    f->answerRight();
    f->Neues->DoClick();
    f->EndeKnopf->DoClick();
    const QString text = vb::FromAnsi(ReadFile(pupilFile()));
    EXPECT_TRUE(text.contains("Programm Lesetest:\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Die Aufgabe \"Wort %1\" wurde beim ersten Versuch richtig gelöst.\r\n").arg(first)))
        << text.toStdString();
}

// The menu exit of a reading program closes every file; the pupil protocol gets its summary
// first and the launcher comes back as after any end.
TEST_F(readingStartup, TheMenuExitWritesTheSummaryBeforeItClosesTheFiles)
{
    // A package launcher one level above the program folder.
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    ReadingShell* f = start(pupilCommand(), protocolOn());
    for (int task = 0; task < 2; ++task) {
        f->answerRight();
        f->Neues->DoClick();
    }
    // A second open file shows that the menu exit closes every file, not only the protocol.
    vb::VbFile other;
    other.Open(root() + "/other.txt", vb::OpenMode::Output);
    frame::Endee_Click(*f);
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(other.IsOpen());
    const QString text = vb::FromAnsi(ReadFile(pupilFile()));
    // Two tasks, each solved right, so the summary counts 2 of 2.
    EXPECT_TRUE(text.endsWith("\r\nVon 2 Aufgaben wurden 2 richtig gelöst.\r\n")) << text.toStdString();
    ASSERT_EQ(starts.size(), 1u);
    // The package launcher gets 1 and then the pupil name.
    EXPECT_EQ(starts[0].args, (QStringList{"1", "/n=\"Anna\""}));
}

// ---- background ----------------------------------------------------------------------------

class readingBackground : public ReadingFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(readingBackground, CoversTheScreenOrTheWorkAreaOwnsTheWindowAndPicksTheHelpFile)
{
    const int tvis = GetParam();
    frame::ReadingOptions o;
    // OptHGrund -1 turns the background on. OptHGrund2 0 from the file is overridden to follow it.
    o.OptHGrund = -1;
    o.OptHGrund2 = 0;
    o.OptTVis = tvis;
    ReadingShell* f = start("Q", o);
    ASSERT_TRUE(f->IsLoaded());
    vb::Form* background = nullptr;
    for (vb::Form* form : vb::Form::LoadedForms())
        if (form->Name() == "Hintergrund")
            background = form;
    ASSERT_NE(background, nullptr);
    // The shell is owned by the background, not topmost, and has no minimise button.
    EXPECT_EQ(f->Owner(), background);
    EXPECT_EQ(G().OptHGrund2, -1);
    EXPECT_FALSE(f->Topmost());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    // OptTVis 0 covers the whole primary screen and -1 only the work area. The help file follows
    // suit: with the task bar covered it is LeseHilfe_Top.html.
    const QRect expected = tvis ? vb::WorkArea() : QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(background->geometry(), expected);

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + (tvis ? "/LeseHilfe.html" : "/LeseHilfe_Top.html"));

    f->EndeKnopf->DoClick();
    // Ending the shell unloads the background with it.
    EXPECT_FALSE(frame::IsFormLoaded("Hintergrund"));
}

// 0 covers the task bar and -1 leaves it visible.
INSTANTIATE_TEST_SUITE_P(TaskBar, readingBackground, ::testing::Values(0, -1),
                         [](const auto& info) { return info.param ? "Visible" : "Covered"; });

// The reading background takes the task-bar option from the start-up; it doesn't read the
// option file again (which may have changed meanwhile).
TEST_F(readingStartup, TheBackgroundKeepsTheTaskBarOptionOfTheStartUp)
{
    frame::ReadingOptions o;
    o.OptHGrund = -1;
    o.OptTVis = -1;
    ReadingShell* f = start("Q", o);
    ASSERT_TRUE(frame::IsFormLoaded("Hintergrund"));
    frame::ReadingOptions changed = o;
    changed.OptTVis = 0;
    // The option file now says 0, yet a new background still takes the work area, because it uses
    // the OptTVis value of the start-up.
    WriteFile(familyFolder + "/options.ini", frame::ReadingOptionBytes(changed));
    auto* again = new frame::ReadingHintergrund(f);
    again->Load();
    EXPECT_EQ(G().OptTVis, -1);
    EXPECT_EQ(again->geometry(), vb::WorkArea());
    again->Unload();
}

// ---- teacher menu --------------------------------------------------------------------------

TEST_F(readingStartup, F6ShowsAndHidesTheTeacherMenusWithTheirWindowHeights)
{
    ReadingShell* f = start("Q");
    EXPECT_EQ(f->Height(), 5940);

    // F6 shows the teacher menus and the menu bar and makes the window 285 taller, from 5940 to
    // 6225; a second F6 undoes both.
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->dasmenu->Visible());
    EXPECT_TRUE(f->Auswahl->Visible());
    EXPECT_TRUE(f->WFehler->Visible());
    EXPECT_TRUE(f->MenuBarVisible());
    EXPECT_EQ(f->Height(), 6225);

    // Any other key only brings "Weiter trotz Fehler" back in line with the teacher menu.
    f->WFehler->SetVisible(false);
    PressKey(f, Qt::Key_X);
    EXPECT_TRUE(f->WFehler->Visible());
    EXPECT_EQ(f->Height(), 6225);

    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->dasmenu->Visible());
    EXPECT_FALSE(f->Auswahl->Visible());
    EXPECT_FALSE(f->WFehler->Visible());
    EXPECT_FALSE(f->MenuBarVisible());
    EXPECT_EQ(f->Height(), 5940);
}

// ---- unload and return ---------------------------------------------------------------------

enum class Launchers { None, Family, Package, Both };

struct ReturnCase {
    const char* name;
    // Launchers says which of the two launcher files exist; program, args and workdir say which
    // start is expected.
    QString command;     // %1 is the data root
    Launchers launchers;
    int optVollbild;
    QString program;     // relative to the test root; "" when nothing starts
    QStringList args;
    QString workdir;     // relative to the test root
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class readingReturn : public ReadingFrameTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(readingReturn, TheUnloadStartsTheLauncherThatIsThereAndDeletesTheUsedItemsFile)
{
    const ReturnCase& c = GetParam();
    // Empty files are enough to count as launchers here.
    if (c.launchers == Launchers::Family || c.launchers == Launchers::Both)
        WriteFile(programDir + "/leitstand_l", {});
    if (c.launchers == Launchers::Package || c.launchers == Launchers::Both)
        WriteFile(root() + "/leitstand_g", {});
    frame::ReadingOptions o = protocolOn();
    o.OptVollbild = c.optVollbild;
    ReadingShell* f = start(c.command.arg(pupilRoot), o);
    ASSERT_TRUE(f->IsLoaded());
    const QString used = RG().ZufallDatei;
    ASSERT_TRUE(QFileInfo::exists(used));

    // A supervised block hides the end button, so it is ended through M_Ende.
    if (G().FixedMode)
        f->M_Ende->DoClick();
    else
        f->EndeKnopf->DoClick();

    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(QFileInfo::exists(used));
    // Every end deletes the used-items file and goes back to the program folder, whether or not a
    // launcher starts.
    EXPECT_EQ(vb::CurDir(), programDir);
    if (c.program.isEmpty()) {
        EXPECT_TRUE(starts.empty());
        return;
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, root() + "/" + c.program);
    EXPECT_EQ(starts[0].args, c.args);
    EXPECT_EQ(starts[0].workdir, c.workdir.isEmpty() ? root() : root() + "/" + c.workdir);
}

const QString kNamed = QStringLiteral("Q /p=\"%1\" /n=\"Anna\"");

// The family launcher wins when both exist; it runs in the program folder with just the name. The
// package launcher gets 1 first and runs in the root. A name without a root is no name. Nothing
// starts with an empty command line, in a fixed block, or with OptVollbild -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, readingReturn,
    ::testing::Values(
        ReturnCase{"FamilyLauncherWithName", kNamed, Launchers::Both, 0, "prog/leitstand_l",
                   {"/n=\"Anna\""}, "prog"},
        ReturnCase{"FamilyLauncherWithoutName", "Q", Launchers::Family, 0, "prog/leitstand_l", {}, "prog"},
        ReturnCase{"PackageLauncherWithName", kNamed, Launchers::Package, 0, "leitstand_g",
                   {"1", "/n=\"Anna\""}, ""},
        ReturnCase{"PackageLauncherWithoutName", "Q", Launchers::Package, 0, "leitstand_g", {"1"}, ""},
        ReturnCase{"NameWithoutRootIsNoName", "Q /n=\"Anna\"", Launchers::Package, 0, "leitstand_g", {"1"}, ""},
        ReturnCase{"NoLauncher", kNamed, Launchers::None, 0, "", {}, ""},
        ReturnCase{"StartedByHand", "", Launchers::Both, 0, "", {}, ""},
        ReturnCase{"FixedMode", "Q03A", Launchers::Both, 0, "", {}, ""},
        ReturnCase{"FullScreen", kNamed, Launchers::Both, -1, "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without any temporary file the draw keeps its cycle in memory: the program runs and ends.
TEST_F(readingStartup, WithoutATemporaryFileTheDrawWorksInMemory)
{
    QDir().mkpath(familyFolder);
    WriteFile(familyFolder + "/options.ini", frame::ReadingOptionBytes({}));
    WriteFile(root() + "/not a folder", {});
    // TMPDIR points at a plain file, and below the program folder is removed too, so no temporary
    // file can be made anywhere.
    qputenv("TMPDIR", QString(root() + "/not a folder").toLocal8Bit());
    vb::SetCommand("Q");
    // Made where its pictures are; then the program folder, where a temporary file could go
    // too, is gone.
    auto* f = new ReadingShell;
    vb::SetProgramFolder(root() + "/gone");
    f->Show();
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_EQ(RG().ZufallDatei, QString());
    EXPECT_EQ(RG().ZufallSpeicher, f->items);
    // 21 draws after the first complete the cycle of 22, each item exactly once.
    for (int i = 0; i < 21; ++i)
        f->NewTask();
    std::vector<int> sorted = f->items;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(22);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);
    f->EndeKnopf->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(messages.isEmpty());
}

// ---- print-quality dialog ------------------------------------------------------------------

class readingPrintDialog : public ReadingFrameTest {
protected:
    void SetUp() override
    {
        ReadingFrameTest::SetUp();
        // Set so that F1 in the print dialog has a help file to open.
        G().HelpFile = programDir + "/LeseHilfe.html";
    }
};

TEST_F(readingPrintDialog, NamesTheWordsOfTheDrawAndThePagesTheyTake)
{
    // Pages round up: 22 words at 10 a page make 3, 20 make 2, and 19 at 5 make 4.
    struct Case { int items, proSeite; QString caption; };
    for (const Case& c : {Case{22, 10, "Alle Wörter ( 22 Wörter, 3 Seiten )"},
                          Case{20, 10, "Alle Wörter ( 20 Wörter, 2 Seiten )"},
                          Case{19, 5, "Alle Wörter ( 19 Wörter, 4 Seiten )"}}) {
        RG().ZufallAnzahl = c.items;
        AnswerModal([&](vb::Form* form) {
            auto* q = static_cast<frame::ReadingQualitaet*>(form);
            EXPECT_EQ(q->Caption(), "Drucken");
            EXPECT_EQ(q->alle->text(), c.caption);
            EXPECT_EQ(q->aktuelle->text(), "Aktuelles Wort");
            EXPECT_TRUE(q->aktuelle->Value());
            EXPECT_TRUE(q->Auswahl->isHidden());
            // Command2 cancels, so AskPrintQuality returns false; ProSeite still holds the
            // per-page value it was given.
            q->Command2->DoClick();
        });
        EXPECT_FALSE(frame::AskPrintQuality(c.proSeite));
        EXPECT_EQ(RG().ProSeite, c.proSeite);
    }
}

TEST_F(readingPrintDialog, OkWithAllWordsKeepsAPrinterResolutionAndF1OpensItsHelp)
{
    // A printer already at 600 and colour mode 1 must keep both after an OK with all words. No
    // quality option is set and Option6 is preselected.
    vb::Printer().SetPrintQuality(600);
    vb::Printer().SetColorMode(1);
    RG().ZufallAnzahl = 22;
    AnswerModal([&](vb::Form* form) {
        auto* q = static_cast<frame::ReadingQualitaet*>(form);
        for (auto* option : {q->Option1, q->Option2, q->Option3, q->Option4})
            EXPECT_FALSE(option->Value());
        EXPECT_TRUE(q->Option6->Value());
        // F1 in the dialog opens help topic 120.
        PressKey(q, Qt::Key_F1);
        q->alle->SetValue(true);
        q->Command1->DoClick();
    });
    EXPECT_TRUE(frame::AskPrintQuality(10));
    // DruckAlle -1 records that all words were chosen.
    EXPECT_EQ(G().DruckAlle, -1);
    EXPECT_EQ(vb::Printer().PrintQuality(), 600);
    EXPECT_EQ(vb::Printer().ColorMode(), 1);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 120);
}

TEST_F(readingPrintDialog, TheCloseBoxPrintsNothingEvenAfterAnEarlierOk)
{
    RG().ZufallAnzahl = 22;
    AnswerModal([](vb::Form* form) { static_cast<frame::ReadingQualitaet*>(form)->Command1->DoClick(); });
    EXPECT_TRUE(frame::AskPrintQuality(10));
    // The close box returns false and leaves DruckOK at 0, so the earlier OK doesn't carry over.
    AnswerModal([](vb::Form* form) { form->close(); });
    EXPECT_FALSE(frame::AskPrintQuality(10));
    EXPECT_EQ(G().DruckOK, 0);
}

}  // namespace
