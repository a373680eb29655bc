// Netzpult played as a teacher would on a temporary installation folder: what the dialog shows
// of the three option files, what OK writes, the restart notice, the ways out that are
// refused, and the lock against a second dialog in this or another process.
#include "netzpult.h"

#include "options.h"
#include "singleinstance.h"
#include "testkit.h"
#include "vbfiles.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

using netoptions::Netzpult;

// An option file's bytes (" 1 " or "-1 " with CR LF a value), pinned byte for byte in the
// frame's tests.
QByteArray lines(const std::vector<int>& values) { return frame::OptionFileBytes(values); }

const QString kLockMessage = launcher::OptionLockMessage();

const QString kNotice = QStringLiteral(
    "Die Änderungen werden mit dem nächsten Neustart der Programme auf den Clients übernommen.");

// Every file below a folder with its bytes.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile f(info.filePath());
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
        vb::SetMsgBoxHook([this](const QString& title, const QString& text) {
            titles << title;
            messages << text;
        });
        for (const char* folder : {"Lese", "Ruvor", "Wörter"})
            QDir(programDir).mkpath(QString::fromUtf8(folder));
        WriteFile(reading(), lines({2, -1, 0, 0, 0, 0, 0, -1, 0, 0}));
        WriteFile(math(), lines({2, 0, 0, 0, 0, -1, 0, 0}));
        WriteFile(wordBox(), lines({0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}));
    }

    QString reading() const { return programDir + "/Lese/options.ini"; }
    QString math() const { return programDir + "/Ruvor/options.ini"; }
    QString wordBox() const { return programDir + "/Wörter/options4.ini"; }
    QByteArray readingBytes() const { return ReadFile(reading()); }
    QByteArray mathBytes() const { return ReadFile(math()); }
    QByteArray wordBoxBytes() const { return ReadFile(wordBox()); }

    Netzpult* open() { return StartForm<Netzpult>(); }

    // Another process tries to open a file for appending, as a second dialog's lock test does.
    static QString appendTest(const QString& path)
    {
        QProcess p;
        p.start(QStringLiteral(LOCKHOLDER_PATH), {path, "append", "shared"});
        if (!p.waitForStarted(10000))
            return "not started";
        p.waitForReadyRead(10000);
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        p.closeWriteChannel();
        p.waitForFinished(10000);
        return out;
    }

    // A second Netzpult process on the same installation, as on another computer.
    QString probe() const
    {
        QProcess p;
        p.start(QStringLiteral(NETZPULT_PROBE_PATH), {programDir});
        if (!p.waitForFinished(20000))
            return "hangs";
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QStringList titles;
};

// ---- what the dialog shows and what OK writes ------------------------------------------------

TEST_F(netzpult, AMissingReadingFileIsMadeEmptyAndOKWritesEveryValueOfAllThreeFiles)
{
    QFile::remove(reading());
    WriteFile(wordBox(), {});
    // An account with option files of its own keeps them.
    const QString own = dataHome + "/KQ Software/Komplettbox/Wortgarten";
    QDir().mkpath(own);
    WriteFile(own + "/options.ini", lines({2, -1, -1, -1, 0, 0, 0, 0, 0, 1}));
    const QMap<QString, QByteArray> user = treeOf(dataHome);

    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Caption(), "KQ Lernprogramme Komplettbox Optionen");
    EXPECT_TRUE(QFileInfo::exists(reading()));
    EXPECT_EQ(readingBytes(), "") << "nothing is written while the dialog is open";
    EXPECT_TRUE(d->Option1->Value());
    EXPECT_FALSE(d->Option2->Value());
    for (vb::CheckBox* box : {d->HGrund, d->TVis, d->Auflösung, d->Check1, d->Buchstaben, d->FehlerWeiter,
                              d->Proto, d->ProtSave, d->optEigeneBilder, d->Opt_AnlautKritzelbuch,
                              d->Opt_AnlautTippkasten})
        EXPECT_EQ(box->Value(), 0) << box->objectName().toStdString();
    EXPECT_FALSE(d->TVis->isEnabled());

    PressKey(d, Qt::Key_Return);
    EXPECT_EQ(readingBytes(), lines({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mathBytes(), lines({1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wordBoxBytes(), lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(readingBytes().size(), 10 * 5);
    EXPECT_EQ(mathBytes().size(), 8 * 5);
    EXPECT_EQ(wordBoxBytes().size(), 11 * 5);
    EXPECT_TRUE(messages.isEmpty()) << "nothing changed: no notice";
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(treeOf(dataHome), user);
}

TEST_F(netzpult, DisagreeingFilesShowTheReadingValuesAndOKWritesThemEverywhere)
{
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

    PressKey(d, Qt::Key_Escape);  // Esc is OK too
    EXPECT_EQ(readingBytes(), lines({2, -1, -1, -1, -1, 0, -1, 0, -1, 1}));
    EXPECT_EQ(mathBytes(), lines({2, -1, -1, -1, 0, 0, -1, 1}));
    EXPECT_EQ(wordBoxBytes(), lines({-1, -1, -1, 0, -1, 0, -1, 1, 1, 0, 1}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(vb::Ending());
}

struct StoredCase {
    const char* name;
    QByteArray stored;    // the reading file
    QByteArray written;   // the reading file after OK
    QByteArray math;      // the math file after OK
    bool notice;
};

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
    EXPECT_EQ(messages, c.notice ? QStringList{kNotice} : QStringList{});
    if (c.notice)
        EXPECT_EQ(titles, QStringList{"Netzpult"});
    EXPECT_TRUE(vb::Ending());
}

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

TEST_F(netzpult, TheScreenBoxesHoldEachOtherInCheckAndFullScreenAloneIsAChange)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->TVis->isEnabled());
    ClickOn(d->HGrund);
    EXPECT_TRUE(d->TVis->isEnabled());
    ClickOn(d->TVis);
    ClickOn(d->Auflösung);
    EXPECT_TRUE(d->HGrund->Value());
    EXPECT_FALSE(d->TVis->Value());
    EXPECT_FALSE(d->HGrund->isEnabled());
    EXPECT_FALSE(d->TVis->isEnabled());
    ClickOn(d->Auflösung);
    EXPECT_TRUE(d->HGrund->isEnabled());
    EXPECT_TRUE(d->TVis->isEnabled());
    ClickOn(d->HGrund);
    EXPECT_FALSE(d->TVis->isEnabled());
    // Back where it started but for full screen.
    ClickOn(d->Auflösung);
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
    for (vb::CheckBox* box : {static_cast<vb::CheckBox*>(d->optEigeneBilder), static_cast<vb::CheckBox*>(d->Opt_AnlautTippkasten),
                              static_cast<vb::CheckBox*>(d->ProtSave), static_cast<vb::CheckBox*>(d->Buchstaben)})
        ClickOn(box);
    ClickOn(d->Command1);
    EXPECT_EQ(readingBytes(), lines({1, -1, 0, 0, 0, 0, -1, -1, 0, 1}));
    EXPECT_EQ(mathBytes(), lines({1, 0, 0, 0, 0, -1, 0, 1}));
    EXPECT_EQ(wordBoxBytes(), lines({0, 0, 0, 0, -1, -1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(messages, QStringList{kNotice});
}

// ---- the ways out ---------------------------------------------------------------------------

TEST_F(netzpult, OnlyOKLeavesHelpInformationAndTheCloseBoxKeepItOpenAndWriteNothing)
{
    const QMap<QString, QByteArray> before = treeOf(programDir);
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    d->close();
    PressKey(d, Qt::Key_F4, Qt::AltModifier);
    ClickOn(d->Command2);
    PressKey(d, Qt::Key_F1);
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
        if (order.contains(w->objectName()))
            EXPECT_TRUE(d->Client()->rect().contains(QRect(w->mapTo(d->Client(), QPoint()), w->size())))
                << w->objectName().toStdString();
    }
}

// ---- a second dialog ------------------------------------------------------------------------

TEST_F(netzpult, ASecondStartOnThisComputerBringsTheFirstForwardAndEndsSilently)
{
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    QWidget firstWindow;
    first.SetWindow(&firstWindow);
    const QMap<QString, QByteArray> before = treeOf(programDir);

    QPointer<Netzpult> d = new Netzpult;
    d->Show();
    EXPECT_EQ(d->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(treeOf(programDir), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWindow.isVisible(); }, 2000));
}

TEST_F(netzpult, AFileAnotherProcessHoldsGivesTheMessageAndNothingIsWritten)
{
    QFile::remove(wordBox());
    const QMap<QString, QByteArray> before = treeOf(programDir);
    QProcess holder;
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {math(), "input", "lockwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    Netzpult* d = open();
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(messages, QStringList{kLockMessage});
    EXPECT_EQ(titles, QStringList{"Netzpult"});
    EXPECT_TRUE(vb::Ending());
    // The append test made the missing word-box file, empty; nothing else changed.
    EXPECT_EQ(wordBoxBytes(), "");
    QMap<QString, QByteArray> after = treeOf(programDir);
    after.remove(wordBox());
    EXPECT_EQ(after, before);
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(10000));
}

TEST_F(netzpult, WhileOpenEveryOtherAppendTestAndDialogIsRefusedUntilOK)
{
    Netzpult* d = open();
    ASSERT_NE(d, nullptr);
    for (const QString& file : {reading(), math(), wordBox()})
        EXPECT_EQ(appendTest(file), "error 70") << file.toStdString();
    const QString second = probe();
    EXPECT_TRUE(second.startsWith("Netzpult: Die Optionen-Datei kann nicht geändert werden.")) << second.toStdString();
    EXPECT_TRUE(second.endsWith("ended\n")) << second.toStdString();
    EXPECT_EQ(readingBytes(), lines({2, -1, 0, 0, 0, 0, 0, -1, 0, 0}));

    // Others may still read the files while they are held.
    EXPECT_EQ(ReadFile(math()), lines({2, 0, 0, 0, 0, -1, 0, 0}));

    ClickOn(d->Proto);
    ClickOn(d->Command1);
    EXPECT_EQ(readingBytes(), lines({2, -1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(probe(), "open\n");
}

TEST_F(netzpult, WithoutWriteRightsOnTheInstallationTheMessageShowsAndNothingIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the read-only case switches to another user";
    const QMap<QString, QByteArray> before = treeOf(programDir);
    // As root every file is writable: the start runs as another user on a read-only
    // installation, with the test's other folders open to it.
    ::chmod(QFile::encodeName(root()).constData(), 0777);
    QDirIterator it(root(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const bool install = info.filePath().startsWith(programDir);
        ::chmod(QFile::encodeName(info.filePath()).constData(),
                info.isDir() ? (install ? 0555 : 0777) : (install ? 0444 : 0666));
    }
    ASSERT_EQ(::seteuid(65534), 0);
    Netzpult* d = open();
    ASSERT_EQ(::seteuid(0), 0);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(messages, QStringList{kLockMessage});
    EXPECT_EQ(treeOf(programDir), before);
}

TEST_F(netzpult, AMissingFamilyFolderEndsWithTheErrorsDescription)
{
    QDir(programDir + "/Wörter").removeRecursively();
    const QByteArray before = readingBytes();
    Netzpult* d = open();
    EXPECT_EQ(d, nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0], kLockMessage);
    EXPECT_FALSE(messages[0].isEmpty());
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(readingBytes(), before);
    EXPECT_FALSE(QFileInfo::exists(programDir + "/Wörter"));
}

// ---- the real program -----------------------------------------------------------------------

// The program copied into an installation folder of its own, started as the desktop does,
// then logged out: it held the files all the while and wrote nothing.
TEST_F(netzpult, TheRealProgramHoldsTheFilesUntilALogoutThatWritesNothing)
{
    const QString exe = programDir + "/Netzpult";
    ASSERT_TRUE(QFile::copy(QStringLiteral(NETZPULT_PATH), exe));
    const QMap<QString, QByteArray> before = treeOf(programDir);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KQ_BENCH_FIRSTPAINT", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(root());
    p.start(exe, {});
    ASSERT_TRUE(p.waitForReadyRead(20000));
    EXPECT_EQ(p.readAllStandardOutput(), "firstpaint\n");
    EXPECT_EQ(appendTest(wordBox()), "error 70");
    ::kill(p.processId(), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(treeOf(programDir), before);
    EXPECT_EQ(appendTest(wordBox()), "ready");
}

}  // namespace
