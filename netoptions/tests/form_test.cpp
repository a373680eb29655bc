// Netzpult played as a teacher would on a temporary installation folder: what the dialog shows
// of the three option files, what OK writes, the restart notice, the ways out that are
// refused, the lock against a second dialog in this or another process, and the upkeep of the
// installation's word list.
#include "netzpult.h"

#include "options.h"
#include "singleinstance.h"
#include "testkit.h"
#include "vbfiles.h"
#include "wortliste.h"
#include "wortlisteditor.h"

#include <QDirIterator>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <deque>
#include <unistd.h>

namespace {

using netoptions::Netzpult;

// An option file's bytes (" 1 " or "-1 " with CR LF a value), pinned byte for byte in the
// frame's tests.
QByteArray lines(const std::vector<int>& values) { return frame::OptionFileBytes(values); }

// Taken from the launcher, so the tests compare against exactly the text the dialog passes to
// MsgBox.
const QString kLockMessage = launcher::OptionLockMessage();

// Written out in full, so a change to NeustartHinweisText's wording fails the tests.
const QString kNotice = QStringLiteral(
    "Die Änderungen werden mit dem nächsten Neustart der Programme auf den Clients übernommen.");

// Every file below a folder with its bytes.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    // Maps each path to its bytes. Folders get the marker "folder", so a created or removed folder
    // also changes the map.
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile f(info.filePath());
        // The comma operator opens the file and then reads it; a file that cannot be opened reads
        // as empty.
        tree[info.filePath()] = info.isDir() ? QByteArray("folder") : (f.open(QIODevice::ReadOnly), f.readAll());
    }
    return tree;
}

class netzpult : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        vb::SetAppTitle(QStringLiteral("Netzpult"));
        // Message boxes are recorded instead of shown, keeping each title and text in call order.
        vb::SetMsgBoxHook([this](const QString& title, const QString& text) {
            titles << title;
            messages << text;
        });
        // The three family folders the dialog's option files live in; each must exist for the lock
        // to be taken.
        for (const char* folder : {"Lese", "Ruvor", "Wörter"})
            QDir(programDir).mkpath(QString::fromUtf8(folder));
        // Starting contents for all three files; the reading file's values are what the dialog
        // shows, as the tests below assert.
        WriteFile(reading(), lines({2, -1, 0, 0, 0, 0, 0, -1, 0, 0}));
        WriteFile(math(), lines({2, 0, 0, 0, 0, -1, 0, 0}));
        WriteFile(wordBox(), lines({0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}));
        // The suite's icon, as the installation holds it.
        WriteFile(programDir + "/Leitstand.png", ReadFile(QStringLiteral(STAGE_DIR "/Leitstand.png")));
    }

    QString reading() const { return programDir + "/Lese/options.ini"; }
    QString math() const { return programDir + "/Ruvor/options.ini"; }
    QString wordBox() const { return programDir + "/Wörter/options4.ini"; }
    QByteArray readingBytes() const { return ReadFile(reading()); }
    QByteArray mathBytes() const { return ReadFile(math()); }
    QByteArray wordBoxBytes() const { return ReadFile(wordBox()); }

    // Returns null when the form did not stay loaded, as the tests of refused starts expect.
    Netzpult* open() { return StartForm<Netzpult>(); }

    // Another process tries to open a file for appending, as a second dialog's lock test does.
    static QString appendTest(const QString& path)
    {
        QProcess p;
        p.start(QStringLiteral(LOCKHOLDER_PATH), {path, "append", "shared"});
        // "not started" and the helper's trimmed first output line are the results the tests
        // compare against, such as "error 70" or "ready".
        if (!p.waitForStarted(10000))
            return "not started";
        // Waits for the helper's report line before reading it.
        p.waitForReadyRead(10000);
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        // Closing stdin is what lets the helper finish.
        p.closeWriteChannel();
        p.waitForFinished(10000);
        return out;
    }

    // A second Netzpult process on the same installation, as on another computer.
    QString probe() const
    {
        QProcess p;
        p.start(QStringLiteral(NETZPULT_PROBE_PATH), {programDir});
        // A probe that does not finish in 20 seconds reports "hangs" instead of blocking the
        // suite.
        if (!p.waitForFinished(20000))
            return "hangs";
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QStringList titles;
};

// ---- what the dialog shows and what OK writes ------------------------------------------------

TEST_F(netzpult, AMissingReadingFileIsMadeEmptyAndOKWritesEveryValueOfAllThreeFiles)
{
    // The reading file is missing and the word-box file is empty, so both come up during the open.
    QFile::remove(reading());
    WriteFile(wordBox(), {});
    // An account with option files of its own keeps them.
    const QString own = dataHome + "/KQ Software/Komplettbox/Wortgarten";
    QDir().mkpath(own);
    WriteFile(own + "/options.ini", lines({2, -1, -1, -1, 0, 0, 0, 0, 0, 1}));
    // Snapshot of the account's data folder, compared at the end to show that only installation
    // files were written.
    const QMap<QString, QByteArray> user = treeOf(dataHome);

    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Caption(), "KQ Lernprogramme Komplettbox Optionen");
    EXPECT_TRUE(QFileInfo::exists(reading()));
    // Taking the lock made the missing file, but left it empty until OK.
    EXPECT_EQ(readingBytes(), "") << "nothing is written while the dialog is open";
    EXPECT_TRUE(d->Option1->Value());
    EXPECT_FALSE(d->Option2->Value());
    for (vb::CheckBox* box : {d->HGrund, d->TVis, d->Auflösung, d->Check1, d->Buchstaben, d->FehlerWeiter,
                              d->Proto, d->ProtSave, d->optEigeneBilder, d->Opt_AnlautKritzelbuch,
                              d->Opt_AnlautTippkasten})
        EXPECT_EQ(box->Value(), 0) << box->objectName().toStdString();
    // With HGrund off, TVis is disabled, as TheScreenBoxesHoldEachOtherInCheck shows step by step.
    EXPECT_FALSE(d->TVis->isEnabled());

    // Return reaches Command1 as the default button.
    PressKey(d, Qt::Key_Return);
    EXPECT_EQ(readingBytes(), lines({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mathBytes(), lines({1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wordBoxBytes(), lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Each value is 5 bytes: sign or blank, digit, blank, CR LF. So ten values make 50 bytes,
    // eight make 40, and eleven make 55.
    EXPECT_EQ(readingBytes().size(), 10 * 5);
    EXPECT_EQ(mathBytes().size(), 8 * 5);
    EXPECT_EQ(wordBoxBytes().size(), 11 * 5);
    // All values were zero before and after, so nothing counts as a change.
    EXPECT_TRUE(messages.isEmpty()) << "nothing changed: no notice";
    EXPECT_TRUE(vb::Ending());
    // The account's own option file under dataHome is left exactly as it was.
    EXPECT_EQ(treeOf(dataHome), user);
}

TEST_F(netzpult, DisagreeingFilesShowTheReadingValuesAndOKWritesThemEverywhere)
{
    // The three files disagree; the dialog takes its shared values from the reading file alone.
    WriteFile(reading(), lines({2, -1, -1, -1, -1, 0, -1, 0, -1, 1}));
    WriteFile(math(), lines({1, 0, 0, 0, -1, -1, 0, 0}));
    WriteFile(wordBox(), lines({0, 0, 0, 0, 0, -1, 0, 1, 1, 0, 0}));
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option2->Value());
    const std::pair<vb::CheckBox*, int> shown[] = {
        {d->Check1, 1}, {d->HGrund, 1}, {d->TVis, 1}, {d->Auflösung, 0}, {d->Buchstaben, 1},
        {d->Proto, 0}, {d->FehlerWeiter, 1}, {d->ProtSave, 1},
        // the word box's own three come from its file
        {d->optEigeneBilder, 1}, {d->Opt_AnlautKritzelbuch, 1}, {d->Opt_AnlautTippkasten, 0}};
    for (auto [box, value] : shown)
        EXPECT_EQ(box->Value(), value) << box->objectName().toStdString();
    EXPECT_TRUE(d->TVis->isEnabled());

    // Esc reaches Command1 as the cancel button, which writes like OK.
    PressKey(d, Qt::Key_Escape);  // Esc is OK too
    EXPECT_EQ(readingBytes(), lines({2, -1, -1, -1, -1, 0, -1, 0, -1, 1}));
    EXPECT_EQ(mathBytes(), lines({2, -1, -1, -1, 0, 0, -1, 1}));
    // The word box's own three values come from its own file; the others follow the reading file.
    EXPECT_EQ(wordBoxBytes(), lines({-1, -1, -1, 0, -1, 0, -1, 1, 1, 0, 1}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(vb::Ending());
}

// One stored reading file, what OK writes to it and to the math file, and whether the restart
// notice shows.
struct StoredCase {
    const char* name;
    QByteArray stored;    // the reading file
    QByteArray written;   // the reading file after OK
    QByteArray math;      // the math file after OK
    bool notice;
};

// Makes gtest print the case name instead of the struct's bytes.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class netzpult_stored : public netzpult, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(netzpult_stored, OKWritesWhatTheDialogMadeOfTheStoredValues)
{
    const StoredCase& c = GetParam();
    WriteFile(reading(), c.stored);
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    ClickOn(d->Command1);
    EXPECT_EQ(readingBytes(), c.written);
    EXPECT_EQ(mathBytes(), c.math);
    // The notice comes only when OK wrote a value that differs from the stored one, and always
    // under the program's title.
    EXPECT_EQ(messages, c.notice ? QStringList{kNotice} : QStringList{});
    if (c.notice)
        EXPECT_EQ(titles, QStringList{"Netzpult"});
    EXPECT_TRUE(vb::Ending());
}

// Each case's name becomes its test name through the generator at the end.
INSTANTIATE_TEST_SUITE_P(
    Netzpult, netzpult_stored,
    ::testing::Values(
        StoredCase{"SpeechStoredAsOneIsOffAndAChange", lines({2, 1, 0, 0, 0, 0, 0, 0, 0, 0}),
                   lines({2, 0, 0, 0, 0, 0, 0, 0, 0, 0}), lines({2, 0, 0, 0, 0, 0, 0, 0}), true},
        StoredCase{"AnUnknownPictureSetIsKept", lines({3, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                   lines({3, 0, 0, 0, 0, 0, 0, 0, 0, 0}), lines({3, 0, 0, 0, 0, 0, 0, 0}), false},
        StoredCase{"FullScreenForcesTheBackgroundWithoutTaskBar", lines({2, 0, 0, 0, -1, -1, 0, 0, 0, 0}),
                   lines({2, 0, -1, -1, 0, -1, 0, 0, 0, 0}), lines({2, -1, -1, 0, -1, 0, 0, 0}), true},
        StoredCase{"AShortFileReadsItsMissingValuesAsZero", " 2 \r\n-1 \r\n",
                   lines({2, -1, 0, 0, 0, 0, 0, 0, 0, 0}), lines({2, 0, 0, 0, 0, 0, 0, 0}), false},
        StoredCase{"ACheckBoxStateOfMinusOneIsWrittenAsOne", lines({1, 0, 0, 0, 0, 0, 0, 0, 0, -1}),
                   lines({1, 0, 0, 0, 0, 0, 0, 0, 0, 1}), lines({1, 0, 0, 0, 0, 0, 0, 1}), true},
        StoredCase{"GarbledValuesReadAsZero", "zwei\r\n-1\r\nja\r\n\r\n99999\r\n",
                   lines({0, -1, 0, 0, 0, 0, 0, 0, 0, 0}), lines({0, 0, 0, 0, 0, 0, 0, 0}), false}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// The three screen boxes depend on one another; the test steps through every state.
TEST_F(netzpult, TheScreenBoxesHoldEachOtherInCheckAndFullScreenAloneIsAChange)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->TVis->isEnabled());
    // Turning HGrund on enables TVis.
    ClickOn(d->HGrund);
    EXPECT_TRUE(d->TVis->isEnabled());
    ClickOn(d->TVis);
    // Full screen forces HGrund on and TVis off, then disables both.
    ClickOn(d->Auflösung);
    EXPECT_TRUE(d->HGrund->Value());
    EXPECT_FALSE(d->TVis->Value());
    EXPECT_FALSE(d->HGrund->isEnabled());
    EXPECT_FALSE(d->TVis->isEnabled());
    // Clearing full screen enables both again with their values as they were.
    ClickOn(d->Auflösung);
    EXPECT_TRUE(d->HGrund->isEnabled());
    EXPECT_TRUE(d->TVis->isEnabled());
    ClickOn(d->HGrund);
    EXPECT_FALSE(d->TVis->isEnabled());
    // Back where it started but for full screen.
    ClickOn(d->Auflösung);
    // The second colour option and full screen are the only differences from the stored values, so
    // the notice must follow.
    ClickOn(d->Option2);
    ClickOn(d->Command1);
    EXPECT_EQ(readingBytes(), lines({2, -1, -1, -1, 0, -1, 0, -1, 0, 0}));
    EXPECT_EQ(messages, QStringList{kNotice});
}

TEST_F(netzpult, ThePictureSetButtonsAndTheWordBoxBoxesAreWritten)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    ClickOn(d->Option1);
    // The casts give the initializer list one element type, since the four members are declared
    // with different control classes.
    for (vb::CheckBox* box : {static_cast<vb::CheckBox*>(d->optEigeneBilder), static_cast<vb::CheckBox*>(d->Opt_AnlautTippkasten),
                              static_cast<vb::CheckBox*>(d->ProtSave), static_cast<vb::CheckBox*>(d->Buchstaben)})
        ClickOn(box);
    ClickOn(d->Command1);
    // Each click shows up at its own position in the file it belongs to.
    EXPECT_EQ(readingBytes(), lines({1, -1, 0, 0, 0, 0, -1, -1, 0, 1}));
    EXPECT_EQ(mathBytes(), lines({1, 0, 0, 0, 0, -1, 0, 1}));
    EXPECT_EQ(wordBoxBytes(), lines({0, 0, 0, 0, -1, -1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(messages, QStringList{kNotice});
}

// ---- the ways out ---------------------------------------------------------------------------

TEST_F(netzpult, OnlyOKLeavesHelpInformationAndTheCloseBoxKeepItOpenAndWriteNothing)
{
    // Snapshot of the installation, to show that nothing leaving the dialog open writes anything.
    const QMap<QString, QByteArray> before = treeOf(programDir);
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // The close box and Alt+F4 both go through Form_QueryUnload, which cancels them.
    d->close();
    PressKey(d, Qt::Key_F4, Qt::AltModifier);
    // The help button and F1 each record one help call; the two are counted below.
    ClickOn(d->Command2);
    PressKey(d, Qt::Key_F1);
    // The two "Weitere Infos" buttons each show a message box; the text of each is checked below.
    ClickOn(d->Command3);
    ClickOn(d->Command4);
    ProcessEvents();
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(vb::Ending());
    ASSERT_EQ(helps.size(), 2u);
    for (const testkit::HelpRecord& h : helps) {
        EXPECT_EQ(h.file, programDir + "/Hilfe.html");
        EXPECT_EQ(h.id, 110);
    }
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains("\"EigeneBilder.txt\" im Unterverzeichnis \"Wörter\\EigeneBilder\""));
    EXPECT_TRUE(messages[1].contains("\"Anlaut.txt\" im Unterverzeichnis \"Wörter\\Anlaut\""));
    EXPECT_EQ(titles, (QStringList{"Netzpult", "Netzpult"}));
    EXPECT_EQ(treeOf(programDir), before);

    // A logout unloads it as the desktop asks, and writes nothing.
    ClickOn(d->Proto);
    // Unloads as a logout does; the unsaved Proto click must not reach the file.
    vb::Form::UnloadAll(vb::AppWindows, true);
    vb::End();
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_EQ(treeOf(programDir), before);
}

TEST_F(netzpult, TheControlsAreInTheirTabOrderInsideTheForm)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    const QStringList order = {
        "HGrund", "TVis", "Rahmen1", "Option1", "Option2", "Command1", "Command2", "Auflösung", "Check1",
        "Buchstaben", "FehlerWeiter", "Proto", "Frame1", "Opt_AnlautTippkasten", "Opt_AnlautKritzelbuch",
        "Command4", "Frame4", "optEigeneBilder", "Command3", "ProtSave", "Label1", "Frame2", "Command5",
        "Command6", "Command7"};
    QStringList chain;
    // Walks the focus chain once round, from the form back to itself. Only the first visit of each
    // named control is kept, so the order can be compared.
    for (QWidget* w = d->nextInFocusChain(); w != d; w = w->nextInFocusChain()) {
        if (order.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
    }
    EXPECT_EQ(chain, order);
    // With KQ_SHOT_DIR set, the dialog is saved there as a picture to look at.
    if (const QString dir = qEnvironmentVariable("KQ_SHOT_DIR"); !dir.isEmpty())
        d->grab().save(dir + "/netzpult.png");
    // Every control lies inside the form.
    for (QWidget* w : d->findChildren<QWidget*>()) {
        // Each named control's rectangle, mapped into the client area, must fit inside it.
        if (order.contains(w->objectName()))
            EXPECT_TRUE(d->Client()->rect().contains(QRect(w->mapTo(d->Client(), QPoint()), w->size())))
                << w->objectName().toStdString();
    }
}

// ---- a second dialog ------------------------------------------------------------------------

TEST_F(netzpult, ASecondStartOnThisComputerBringsTheFirstForwardAndEndsSilently)
{
    // A first instance in the test process takes the key, so the new dialog's Form_Load finds
    // another one running.
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    QWidget firstWindow;
    first.SetWindow(&firstWindow);
    const QMap<QString, QByteArray> before = treeOf(programDir);

    // QPointer, because unloading can delete the form while the test still holds it.
    QPointer<Netzpult> d = new Netzpult;
    d->Show();
    EXPECT_EQ(d->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(treeOf(programDir), before);
    // ActivateOther brings the first instance's window forward.
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWindow.isVisible(); }, 2000));
}

TEST_F(netzpult, AFileAnotherProcessHoldsGivesTheMessageAndNothingIsWritten)
{
    // The word-box file is removed; the append test of the lock recreates it, which shows the lock
    // was attempted.
    QFile::remove(wordBox());
    const QMap<QString, QByteArray> before = treeOf(programDir);
    QProcess holder;
    // The helper holds the math file with a write lock, so taking the lock on it fails.
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {math(), "input", "lockwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    Netzpult* d = open();
    // A refused start leaves no form loaded, so open returns null.
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(messages, QStringList{kLockMessage});
    EXPECT_EQ(titles, QStringList{"Netzpult"});
    EXPECT_TRUE(vb::Ending());
    // The append test made the missing word-box file, empty; nothing else changed.
    EXPECT_EQ(wordBoxBytes(), "");
    QMap<QString, QByteArray> after = treeOf(programDir);
    after.remove(wordBox());
    EXPECT_EQ(after, before);
    // Closing the helper's stdin lets it release the file and finish.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(10000));
}

TEST_F(netzpult, WhileOpenEveryOtherAppendTestAndDialogIsRefusedUntilOK)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // While the dialog is open, all three files refuse another process's append with "error 70".
    for (const QString& file : {reading(), math(), wordBox()})
        EXPECT_EQ(appendTest(file), "error 70") << file.toStdString();
    // The second process gets the lock message and ends instead of opening.
    const QString second = probe();
    EXPECT_TRUE(second.startsWith("Netzpult: Die Optionen-Datei kann nicht geändert werden.")) << second.toStdString();
    EXPECT_TRUE(second.endsWith("ended\n")) << second.toStdString();
    EXPECT_EQ(readingBytes(), lines({2, -1, 0, 0, 0, 0, 0, -1, 0, 0}));

    // Others may still read the files while they are held.
    EXPECT_EQ(ReadFile(math()), lines({2, 0, 0, 0, 0, -1, 0, 0}));

    ClickOn(d->Proto);
    ClickOn(d->Command1);
    EXPECT_EQ(readingBytes(), lines({2, -1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // After OK the files are free again, and the probe can open the dialog.
    EXPECT_EQ(probe(), "open\n");
}

TEST_F(netzpult, WithoutWriteRightsOnTheInstallationTheMessageShowsAndNothingIsWritten)
{
    // Only root can switch to another user, so the test is skipped for other users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the read-only case switches to another user";
    const QMap<QString, QByteArray> before = treeOf(programDir);
    // As root every file is writable: the start runs as another user on a read-only
    // installation, with the test's other folders open to it.
    ::chmod(QFile::encodeName(root()).constData(), 0777);
    QDirIterator it(root(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Installation folders get 0555 and its files 0444, making them read-only; the test's
        // other folders and files stay writable.
        const bool install = info.filePath().startsWith(programDir);
        ::chmod(QFile::encodeName(info.filePath()).constData(),
                info.isDir() ? (install ? 0555 : 0777) : (install ? 0444 : 0666));
    }
    ASSERT_EQ(::seteuid(65534), 0);
    Netzpult* d = open();
    // Switched back at once, so the checks and teardown run as root again.
    ASSERT_EQ(::seteuid(0), 0);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(messages, QStringList{kLockMessage});
    EXPECT_EQ(treeOf(programDir), before);
}

TEST_F(netzpult, AMissingFamilyFolderEndsWithTheErrorsDescription)
{
    // With the word box's folder gone, the lock fails with the error's own description instead of
    // the lock message.
    QDir(programDir + "/Wörter").removeRecursively();
    const QByteArray before = readingBytes();
    Netzpult* d = open();
    EXPECT_EQ(d, nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0], kLockMessage);
    EXPECT_FALSE(messages[0].isEmpty());
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(readingBytes(), before);
    // The failed start must not make the folder anew.
    EXPECT_FALSE(QFileInfo::exists(programDir + "/Wörter"));
}

// ---- the real program -----------------------------------------------------------------------

// The program copied into an installation folder of its own, started as the desktop does,
// then logged out: it held the files all the while and wrote nothing.
TEST_F(netzpult, TheRealProgramHoldsTheFilesUntilALogoutThatWritesNothing)
{
    const QString exe = programDir + "/Netzpult";
    // A copy inside programDir, so the program's application path is this installation.
    ASSERT_TRUE(QFile::copy(QStringLiteral(NETZPULT_PATH), exe));
    const QMap<QString, QByteArray> before = treeOf(programDir);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes the program print "firstpaint" once it shows, through kq::ReportFirstPaint.
    env.insert("KQ_BENCH_FIRSTPAINT", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    // Started from another folder; main changes to the program's own folder.
    p.setWorkingDirectory(root());
    p.start(exe, {});
    ASSERT_TRUE(p.waitForReadyRead(20000));
    EXPECT_EQ(p.readAllStandardOutput(), "firstpaint\n");
    // The running program holds the word-box file.
    EXPECT_EQ(appendTest(wordBox()), "error 70");
    ::kill(p.processId(), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(treeOf(programDir), before);
    // After the program ends the file is free again.
    EXPECT_EQ(appendTest(wordBox()), "ready");
}

// ---- its picture ---------------------------------------------------------------------------

// The icon missing or broken in the installation: named before the dialog shows, and the
// program ends without touching an option file (the lock test would make a missing one).
class netzpult_picture : public netzpult, public ::testing::WithParamInterface<testkit::Damage> {};

TEST_P(netzpult_picture, ABrokenIconIsNamedAndNothingIsTouched)
{
    // The word-box file is removed, so a lock attempt would make it anew and change the tree.
    QFile::remove(wordBox());
    testkit::DamageFile(programDir + "/Leitstand.png", GetParam());
    const QMap<QString, QByteArray> before = treeOf(programDir);
    QPointer<Netzpult> d = open();
    EXPECT_EQ(messages, QStringList{testkit::BrokenPictureMessage("Leitstand.png", GetParam())});
    EXPECT_TRUE(vb::Ending());
    // The form may be deleted already, or only unloaded.
    EXPECT_TRUE(d.isNull() || !d->IsLoaded());
    EXPECT_EQ(treeOf(programDir), before);
}

// Gives each damage case a readable test name.
std::string damageName(const ::testing::TestParamInfo<testkit::Damage>& info)
{
    return testkit::DamageName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Staged, netzpult_picture,
                         ::testing::Values(testkit::Damage::Missing, testkit::Damage::Garbage,
                                           testkit::Damage::CutShort, testkit::Damage::GarbledInside),
                         damageName);

// ---- the installation's word list -----------------------------------------------------------

// A word as the editor stores what was typed at its four positions.
frame::Word word(const QStringList& typed)
{
    frame::Word w;
    // Positions run from 1 to 4 for the sound code, while typed is indexed from 0.
    for (int p = 0; p < 4; ++p)
        w[p] = {frame::StoredSoundText(typed[p]), frame::SoundCodeOf(typed[p], p + 1)};
    return w;
}

QByteArray records(const std::vector<QStringList>& words)
{
    QByteArray out;
    // Each word's records are appended in order, as the list file stores them.
    for (const QStringList& w : words)
        out += frame::WordRecords(word(w));
    return out;
}

const QString kRestoreQuestion = QStringLiteral("Wollen Sie wirklich die Wortliste auf ihren Lieferzustand zurücksetzen?");
const QString kNewListQuestion =
    QStringLiteral("Wollen Sie die bestehende Wörterliste wirklich löschen und eine neue erstellen?");

class netzpult_wordlist : public netzpult {
protected:
    void SetUp() override
    {
        netzpult::SetUp();
        // Records each question as "title|text|style" and answers from the queue. An unexpected
        // question fails the test and answers "Nein".
        vb::SetAskHook([this](const QString& title, const QString& text, int style) {
            questions << QStringLiteral("%1|%2|%3").arg(title, text).arg(style);
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected question " << text.toStdString();
                return int(vb::vbNo);
            }
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        // Every test starts with the three-word delivery copy and a list of one word.
        WriteFile(delivery(), kDelivered);
        WriteFile(list(), records({{"M", "a", "m", "a"}}));
    }

    QString list() const { return programDir + "/Lese/wortlst.kq1"; }
    QString delivery() const { return programDir + "/Lese/wortlst.b_"; }
    QByteArray listBytes() const { return ReadFile(list()); }

    // The teacher types words into the editor, one "OK" each, then leaves it by "Zurück" or
    // by its close box.
    void typeWords(const std::vector<QStringList>& words, bool closeBox = false)
    {
        // AnswerModal runs when the editor opens modally, so it must be set before the click that
        // opens it.
        AnswerModal([words, closeBox](vb::Form* f) {
            auto* editor = static_cast<frame::WordListEditor*>(f);
            EXPECT_EQ(editor->Caption(), "Wortliste");
            for (const QStringList& w : words) {
                // The editor's boxes are indexed from 1 to 4.
                for (int p = 0; p < 4; ++p)
                    QTest::keyClicks(editor->Text[p + 1], w[p]);
                // Befehl1 takes one word; Befehl2 is "Zurück".
                ClickOn(editor->Befehl1);
            }
            if (closeBox)
                editor->close();
            else
                ClickOn(editor->Befehl2);
        });
    }

    // The option files stay held by the dialog; the list is free for others.
    void expectHeldWithTheListFree()
    {
        // All three option files still refuse appends, while the word list accepts them.
        for (const QString& file : {reading(), math(), wordBox()})
            EXPECT_EQ(appendTest(file), "error 70") << file.toStdString();
        EXPECT_EQ(appendTest(list()), "ready");
    }

    // Three words of delivery, the contents Restore must bring back.
    const QByteArray kDelivered = records({{"S", "o", "f", "a"}, {"O", "m", "a", "."}, {"Sch", "a", "f", "."}});
    QStringList questions;
    std::deque<int> answers;
};

TEST_F(netzpult_wordlist, RestoreAsksAndOnYesBringsBackTheDeliveryCopyByteForByteAlsoForAMissingList)
{
    const QByteArray own = listBytes();
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // "Nein" keeps the list; "Ja" restores it; "Ja" again restores a missing list.
    answers = {vb::vbNo, vb::vbYes, vb::vbYes};
    ClickOn(d->Command5);
    EXPECT_EQ(listBytes(), own);
    ClickOn(d->Command5);
    EXPECT_EQ(listBytes(), kDelivered);
    QFile::remove(list());
    ClickOn(d->Command5);
    EXPECT_EQ(listBytes(), kDelivered);
    // Style 4 is vbYesNo alone.
    EXPECT_EQ(questions, QStringList(3, "Netzpult|" + kRestoreQuestion + "|4"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(d->IsLoaded());
    expectHeldWithTheListFree();
}

TEST_F(netzpult_wordlist, RestoreWithoutAUsableDeliveryCopySaysSoAndKeepsTheList)
{
    const QByteArray own = listBytes();
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // Missing, then damaged: a sound code no list holds.
    answers = {vb::vbYes, vb::vbYes};
    QFile::remove(delivery());
    ClickOn(d->Command5);
    // The delivery copy is damaged in place, with the same length.
    WriteFile(delivery(), kDelivered.left(10) + frame::CodeRecord(99) + kDelivered.mid(20));
    ClickOn(d->Command5);
    EXPECT_EQ(messages, QStringList(2, frame::WordListRestoreFailedMessage()));
    EXPECT_EQ(listBytes(), own);
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_FALSE(vb::Ending());
}

TEST_F(netzpult_wordlist, ANewListAsksWithTheStopIconAndLeftAtOnceLeavesAnEmptyList)
{
    const QByteArray own = listBytes();
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // "Nein" keeps the list; after each "Ja" the editor opens in NewList mode.
    answers = {vb::vbNo, vb::vbYes, vb::vbYes};
    ClickOn(d->Command6);
    EXPECT_EQ(listBytes(), own);
    // Queued before the click, because the editor opens modally.
    typeWords({});
    ClickOn(d->Command6);
    EXPECT_TRUE(QFileInfo::exists(list()));
    EXPECT_EQ(listBytes(), "");
    // On a missing list too; then the words start at the first record.
    QFile::remove(list());
    typeWords({{"L", "u", "p", "e"}});
    ClickOn(d->Command6);
    EXPECT_EQ(listBytes(), records({{"L", "u", "p", "e"}}));
    // Style 20 is vbYesNo + vbCritical, as Command6_Click passes them, which is the stop icon.
    EXPECT_EQ(questions, QStringList(3, "Netzpult|" + kNewListQuestion + "|20"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(d->WortlisteModus, frame::WordListEditor::NewList);
    expectHeldWithTheListFree();
}

TEST_F(netzpult_wordlist, TwoEditsAppendBehindTheLastWordAndTheOptionFilesStayHeldUntilOK)
{
    WriteFile(list(), kDelivered);
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // Left by "Zurück": the first word goes to records 25 to 32.
    typeWords({{"M", "a", "m", "a"}});
    ClickOn(d->Command7);
    EXPECT_EQ(listBytes(), kDelivered + records({{"M", "a", "m", "a"}}));
    expectHeldWithTheListFree();
    // Left by its close box: behind the word of the first edit.
    typeWords({{"E", "s", ".", "."}, {"sch", "a", "f", "."}}, true);
    ClickOn(d->Command7);
    EXPECT_EQ(listBytes(), kDelivered + records({{"M", "a", "m", "a"}, {"E", "s", ".", "."}, {"sch", "a", "f", "."}}));
    // Six words of 80 bytes each: three delivered, "Mama", and the two typed in the second edit.
    EXPECT_EQ(listBytes().size(), 6 * 80);
    expectHeldWithTheListFree();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(d->WortlisteModus, frame::WordListEditor::Append);

    ClickOn(d->Proto);
    ClickOn(d->Command1);
    // OK still writes normally after the editor was used twice.
    EXPECT_EQ(readingBytes(), lines({2, -1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(messages, QStringList{kNotice});
    EXPECT_TRUE(vb::Ending());
}

// The editor opens with its first box taking the keys, for a new list and for more words.
TEST_F(netzpult_wordlist, TheAdministratorsFirstLettersLandInTheEditorsFirstBox)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // Only the new list asks a question; appending asks nothing.
    answers = {vb::vbYes};
    for (vb::CommandButton* command : {d->Command6, d->Command7}) {
        SCOPED_TRACE(command->text().toStdString());
        AnswerModal([](vb::Form* f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            // Tabs move between the editor's four boxes; Return takes the word and Escape leaves
            // the editor.
            TypeText(f, "O\tm\ta\t.");
            TypeKey(f, Qt::Key_Return);
            TypeKey(f, Qt::Key_Escape);
        });
        ClickOn(command);
    }
    // The new list starts with the first word, and the append puts the second behind it.
    EXPECT_EQ(listBytes(), records({{"O", "m", "a", "."}, {"O", "m", "a", "."}}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(netzpult_wordlist, AListAnotherProgramHoldsIsReportedAndNetzpultStaysOpen)
{
    const QByteArray own = listBytes();
    QProcess holder;
    // Another process write-locks the list, so the editor and both list commands find it taken.
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {list(), "input", "lockwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    AnswerModal([](vb::Form* f) {
        auto* editor = static_cast<frame::WordListEditor*>(f);
        // The locked list leaves the editor's first box and its OK disabled.
        EXPECT_FALSE(editor->Text[1]->isEnabled());
        EXPECT_FALSE(editor->Befehl1->isEnabled());
        ClickOn(editor->Befehl2);
    });
    ClickOn(d->Command7);
    answers = {vb::vbYes, vb::vbYes};
    ClickOn(d->Command5);
    ClickOn(d->Command6);
    // One message each from the editor, Restore and New list.
    EXPECT_EQ(messages, QStringList(3, frame::WordListEditLockedMessage()));
    EXPECT_EQ(listBytes(), own);
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_FALSE(vb::Ending());
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(10000));
}

TEST_F(netzpult_wordlist, AFullListTakesNoFurtherWord)
{
    QByteArray full;
    const QByteArray one = records({{"O", "m", "a", "."}});
    // The list is filled to MaxWordListWords words, so appending must be refused.
    for (int k = 0; k < frame::MaxWordListWords; ++k)
        full += one;
    WriteFile(list(), full);
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    typeWords({{"M", "a", "m", "a"}});
    ClickOn(d->Command7);
    EXPECT_EQ(messages, QStringList{frame::WordListFullMessage()});
    EXPECT_EQ(listBytes(), full);
    EXPECT_TRUE(d->IsLoaded());
}

class netzpult_listQuestion : public netzpult_wordlist, public ::testing::WithParamInterface<const char*> {};

// A logout while a question on the list is open, answered "Ja" as it came: the list stays as it
// was, and no message follows.
TEST_P(netzpult_listQuestion, ALogoutLeavesTheListAlone)
{
    const QByteArray own = listBytes();
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    // Ends the program from outside while the question is open, then answers "Ja".
    vb::SetAskHook([this](const QString&, const QString& text, int) {
        questions << text;
        vb::EndFromOutside();
        return int(vb::vbYes);
    });
    // The parameter picks the restore or the new-list button.
    ClickOn(GetParam() == std::string("Restore") ? d->Command5 : d->Command6);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(listBytes(), own);
    EXPECT_TRUE(messages.isEmpty());
}

// Names each case by its parameter.
INSTANTIATE_TEST_SUITE_P(Questions, netzpult_listQuestion, ::testing::Values("Restore", "NewList"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
