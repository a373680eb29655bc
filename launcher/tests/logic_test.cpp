// The launcher's rules apart from its forms: option file bytes and the writers' lock, the
// about box's version text, the process test, the display switch and the black background.
#include "launchertest.h"

#include "options.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QProcess>

namespace {

using launcher::OptionValues;
using launchertest::LauncherTest;

class launcher_logic : public LauncherTest {};

// ---- option files -------------------------------------------------------------------------

QByteArray optionLines(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += (v < 0 ? "" : " ") + QByteArray::number(v) + " \r\n";
    return out;
}

TEST_F(launcher_logic, EachFamilyFileHoldsItsValuesInItsOwnOrder)
{
    // Every value distinct, so a value in the wrong line shows.
    OptionValues v;
    v.OptFarbtiefe = 2;
    v.OptSprache = -3;
    v.OptHGrund = 4;
    v.OptHGrund2 = 5;
    v.OptTVis = 6;
    v.OptVollbild = 7;
    v.OptNurGross = 8;
    v.OptProto = 9;
    v.OptFehlerWeiter = 10;
    v.OptEigeneBilder = 11;
    v.OptAnlautKritzelbuch = 12;
    v.OptAnlautTippkasten = 13;
    v.OptProtSave = 14;
    EXPECT_EQ(launcher::ReadingOptionBytes(v), optionLines({2, -3, 4, 5, 6, 7, 8, 9, 10, 14}));
    EXPECT_EQ(launcher::MathOptionFileBytes(v), optionLines({2, 4, 5, 6, 7, 9, 10, 14}));
    EXPECT_EQ(launcher::WordBoxOptionBytes(v), optionLines({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(launcher_logic, AReadingFileForTheHighColourSetIsFiftyBytes)
{
    OptionValues v;
    v.OptFarbtiefe = 2;
    v.OptSprache = -1;
    v.OptHGrund = -1;
    v.OptHGrund2 = -1;
    v.OptProto = -1;
    v.OptProtSave = 1;
    const QByteArray bytes = launcher::ReadingOptionBytes(v);
    EXPECT_EQ(bytes.size(), 50);
    EXPECT_EQ(bytes, QByteArray(" 2 \r\n-1 \r\n-1 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 1 \r\n"));
}

class launcher_lock : public LauncherTest {
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        for (const char* family : {"Wortgarten", "Zahlgarten", "Sprachkoffer"})
            QDir(dataHome).mkpath(QStringLiteral("KQ Software/Komplettbox/") + family);
        files = launcher::OptionFileSet::PerUser(dataRoot);
    }
    launcher::OptionFileSet files;
};

TEST_F(launcher_lock, TheHoldKeepsASecondDialogOutButLetsProgramsRead)
{
    WriteFile(files.reading, optionLines({2, -1, 0, 0, 0, 0, 0, -1, 0, 1}));
    launcher::OptionLock first;
    ASSERT_TRUE(first.Take(files));
    // Missing files are made empty by the test.
    EXPECT_TRUE(QFileInfo::exists(files.math));
    EXPECT_EQ(ReadFile(files.wordBox), QByteArray());

    launcher::OptionLock second;
    EXPECT_FALSE(second.Take(files));
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));   // tried as a program tries
    clock.pauses.clear();

    // A program starting meanwhile reads its options without a wait.
    const auto values = frame::FetchOptionValues(files.reading, std::vector<int>(10, 0));
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->at(0), 2);
    EXPECT_TRUE(clock.pauses.empty());

    first.Release();
    EXPECT_TRUE(second.Take(files));
}

TEST_F(launcher_lock, AFileHeldForAMomentIsWaitedFor)
{
    // Another launcher takes its hold at the same moment: its test of a file is a write.
    vb::VbFile other;
    other.Open(files.math, vb::OpenMode::Append);
    clock.onPause = [&](int) { other.Close(); };
    launcher::OptionLock lock;
    EXPECT_TRUE(lock.Take(files));
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
}

TEST_F(launcher_lock, SharedValuesComeFromTheReadingFileWordBoxValuesFromItsOwn)
{
    // The word box disagrees on every shared value and ends before its tenth value.
    WriteFile(files.wordBox, optionLines({-1, -1, -1, -1, -1, -1, -1, 1, 1}));
    WriteFile(files.reading, optionLines({0, 1, 0, 0}));
    launcher::OptionLock lock;
    ASSERT_TRUE(lock.Take(files));
    const OptionValues v = lock.ReadHeld();
    EXPECT_EQ(v.OptFarbtiefe, 0);
    EXPECT_EQ(v.OptSprache, 1);
    for (int shared : {v.OptHGrund, v.OptHGrund2, v.OptTVis, v.OptVollbild, v.OptNurGross,
                       v.OptProto, v.OptFehlerWeiter, v.OptProtSave})
        EXPECT_EQ(shared, 0);
    EXPECT_EQ(v.OptEigeneBilder, 1);
    EXPECT_EQ(v.OptAnlautKritzelbuch, 1);
    EXPECT_EQ(v.OptAnlautTippkasten, 0);

    WriteFile(files.reading, {});
    launcher::OptionLock again;
    lock.Release();
    ASSERT_TRUE(again.Take(files));
    EXPECT_EQ(again.ReadHeld().OptFarbtiefe, 1);  // an empty reading file: the low-colour set
}

TEST_F(launcher_lock, AnotherProgramsDenyIsARefusalAMissingFolderAnError)
{
    WriteFile(files.math, optionLines({1}));
    QProcess holder;
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {files.math, "input", "lockwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAllStandardOutput(), "ready\n");
    launcher::OptionLock lock;
    EXPECT_FALSE(lock.Take(files));
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(lock.Take(files));
    lock.Release();

    ASSERT_TRUE(QDir(dataRoot + "/Sprachkoffer").removeRecursively());
    try {
        launcher::OptionLock().Take(files);
        ADD_FAILURE() << "a missing family folder was taken";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number(), 76);
    }
}

// ---- about box, process test ------------------------------------------------------------------

TEST(launcher_version, MinorHasTwoDigitsAndTheRevisionItsZeros)
{
    EXPECT_EQ(launcher::VersionText(2, 11, 70), "2.11.0070");
    EXPECT_EQ(launcher::VersionText(2, 5, 3), "2.05.0003");
    EXPECT_EQ(launcher::VersionText(1, 0, 123), "1.00.0123");
    EXPECT_EQ(launcher::VersionText(3, 12, 1234), "3.12.01234");
}

TEST_F(launcher_logic, ATaskManagerRunsWhenAProgramNameHoldsItsNameInAnyCase)
{
    processes = {"bash", "ÜBUNGSPLANER.EXE"};
    EXPECT_TRUE(launcher::ProcessRunning("Übungsplaner.exe"));
    processes = {"Mein-übungsplaner.exe.alt"};
    EXPECT_TRUE(launcher::ProcessRunning("Übungsplaner.exe"));
    processes = {"Übungsplaner", "planer.exe"};
    EXPECT_FALSE(launcher::ProcessRunning("Übungsplaner.exe"));
}

TEST_F(launcher_logic, TheProcessListKnowsAProgramByItsWholeFileName)
{
    // The kernel's short name of a program is cut after 15 bytes. (Not the task manager's own
    // name: a launcher started meanwhile by another test would refuse to run.)
    const QString name = QStringLiteral("Übungsplaner-Probe.exe");
    const QString program = root() + "/" + name;
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sleep"), program));
    vb::SetProcessListHook(nullptr);
    EXPECT_FALSE(launcher::ProcessRunning(name));
    QProcess running;
    running.start(program, {"30"});
    ASSERT_TRUE(running.waitForStarted(5000));
    EXPECT_TRUE(launcher::ProcessRunning("übungsplaner-probe.EXE"));
    running.kill();
    running.waitForFinished(5000);
}

// ---- display switch ------------------------------------------------------------------------

TEST_F(launcher_logic, TheDisplaySwitchesOnlyWithoutARestartAndBackToTheOldMode)
{
    launchertest::FakeDisplay display;
    launcher::SetDisplayModes(&display);
    const QSize old(vb::ScreenWidth() / vb::TwipsPerPixel, vb::ScreenHeight() / vb::TwipsPerPixel);

    display.answer = launcher::DispChangeRestart;
    answers = {vb::vbOK};  // either button: nothing is switched
    launcher::ChangeRes(640, 480);
    EXPECT_EQ(launcher::L().ResChanged, 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Neue Bildschirmeinstellung");
    EXPECT_EQ(questions[0].text, launcher::RestartMessage());
    EXPECT_EQ(questions[0].style, vb::vbOKCancel | vb::vbInformation);
    EXPECT_TRUE(display.changes.empty());

    display.answer = launcher::DispChangeSuccessful;
    launcher::ChangeRes(640, 480);
    EXPECT_EQ(launcher::L().ResChanged, 11);
    launcher::RestoreRes();
    EXPECT_EQ(launcher::L().ResChanged, 0);
    EXPECT_EQ(display.changes, (std::vector<QSize>{{640, 480}, old}));

    // This platform's own answer: nothing is switched, nothing is said.
    launcher::SetDisplayModes(nullptr);
    launcher::ChangeRes(640, 480);
    EXPECT_EQ(launcher::L().ResChanged, 0);
    EXPECT_EQ(questions.size(), 1u);
}

// ---- black background ------------------------------------------------------------------------

TEST_F(launcher_logic, TheBlackBackgroundOwnsItsFormUntilItIsReleased)
{
    auto* main = new vb::Form(QStringLiteral("Hauptform"));
    main->Show();
    auto hg = std::make_unique<launcher::BlackBack>();
    hg->EnableBlack();  // no owner named
    EXPECT_FALSE(vb::Form::IsFormLoaded("Hintergrund"));

    hg->owner = "Hauptform";
    hg->TaskVisible = -1;
    hg->EnableBlack();
    launcher::Hintergrund* back = hg->Form();
    ASSERT_NE(back, nullptr);
    const QRect area = vb::WorkArea();
    EXPECT_EQ(back->geometry(), area);
    EXPECT_EQ(main->Owner(), back);
    hg->EnableBlack();  // a second call changes nothing
    EXPECT_EQ(hg->Form(), back);

    back->close();      // only the launcher's code closes it
    EXPECT_TRUE(back->IsLoaded());

    // A further form joins the background shown and leaves it again.
    auto* other = new vb::Form(QStringLiteral("Man_Protokolle"));
    other->Load();
    launcher::BlackBack another;
    another.owner = "Man_Protokolle";
    another.AnotherBlack();
    EXPECT_EQ(other->Owner(), back);
    another.DisableAnotherBlack();
    EXPECT_EQ(other->Owner(), nullptr);

    hg.reset();
    EXPECT_FALSE(vb::Form::IsFormLoaded("Hintergrund"));
    EXPECT_EQ(main->Owner(), nullptr);
}

}  // namespace
