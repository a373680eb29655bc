// The suite with real processes: the launcher's forms, played in this process as a child plays
// them, start the staged Rechenzug20 for a pupil. "Ende" in Rechenzug20, clicked on a display of
// its own, starts the staged launcher again for the same pupil; a logout ends Rechenzug20 in
// order, and no launcher comes up behind it.
#include "hauptform.h"
#include "launcherstate.h"
#include "leitstand2.h"
#include "namen.h"
#include "optionfiles.h"
#include "singleinstance.h"

#include "app.h"
#include "testkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A bound on a hang only: a busy machine may start a program slowly.
constexpr int kWaitMs = 30000;

// What /proc tells of a process.
QStringList Argv(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray raw = f.readAll();
    if (raw.endsWith('\0'))
        raw.chop(1);
    QStringList out;
    if (!raw.isEmpty()) {
        for (const QByteArray& part : raw.split('\0'))
            out << QString::fromLocal8Bit(part);
    }
    return out;
}

QString Cwd(pid_t pid)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid));
}

bool HoldsOpen(pid_t pid, const QString& path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == path)
            return true;
    }
    return false;
}

// Live processes whose program path matches (zombies have no command line).
std::vector<pid_t> ProcessesOf(const std::function<bool(const QString&)>& exeMatches)
{
    std::vector<pid_t> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok || pid == ::getpid())
            continue;
        const QStringList argv = Argv(pid);
        if (!argv.isEmpty() && exeMatches(argv[0]))
            out.push_back(pid);
    }
    return out;
}

bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > kWaitMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

class e2e : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Detached starts leave their parents at once: as subreaper this process inherits
        // them, so their exit codes can be read and nothing is left as a zombie.
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);

        const QString base = QFileInfo(root()).canonicalFilePath();
        stage = base + QStringLiteral("/stage");
        std::error_code ec;
        std::filesystem::copy(STAGE_DIR, stage.toStdString(),
                              std::filesystem::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << ec.message();

        // The programs' single-instance sockets lie in the temp folder: this run's stay
        // apart from any other program of the suite running meanwhile.
        oldTmp_ = qgetenv("TMPDIR");
        tmpDir = base + QStringLiteral("/tmp");
        QDir().mkpath(tmpDir);
        qputenv("TMPDIR", tmpDir.toLocal8Bit());
        // A test may show the programs it starts on a display of its own.
        oldDisplay_ = qgetenv("DISPLAY");
        oldPlatform_ = qgetenv("QT_QPA_PLATFORM");

        launcher::ResetLauncherState();
        vb::SetStartHook(nullptr);          // the launcher really starts the staged program
        vb::SetProgramFolder(stage);
        QDir::setCurrent(stage);
        dataRoot = dataHome + QStringLiteral("/KQ Software/Komplettbox");

        launcher::OptionValues names;
        names.OptProtSave = 1;
        QDir(dataRoot).mkpath(QStringLiteral("Wortgarten"));
        QDir(dataRoot).mkpath(QStringLiteral("Zahlgarten"));
        WriteFile(dataRoot + QStringLiteral("/Wortgarten/options.ini"), launcher::ReadingOptionBytes(names));
        WriteFile(dataRoot + QStringLiteral("/Zahlgarten/options.ini"), launcher::MathOptionFileBytes(names));
    }

    void TearDown() override
    {
        // SIGKILL: a leftover must not start a launcher on its way out.
        for (pid_t pid : ProcessesOf([this](const QString& exe) { return exe.startsWith(stage + '/'); }))
            known_.push_back(pid);
        for (pid_t pid : known_) {
            if (::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        display_.kill();
        display_.waitForFinished(kWaitMs);
        restore("TMPDIR", oldTmp_);
        restore("DISPLAY", oldDisplay_);
        restore("QT_QPA_PLATFORM", oldPlatform_);
        GuiTest::TearDown();
        launcher::ResetLauncherState();
    }

    // The one process started from a program file of the stage copy, bounded.
    pid_t startedProcess(const QString& exe)
    {
        std::vector<pid_t> found;
        WaitFor([&] {
            found = ProcessesOf([&](const QString& e) { return e == exe; });
            return !found.empty();
        });
        known_.insert(known_.end(), found.begin(), found.end());
        EXPECT_EQ(found.size(), 1u) << exe.toStdString();
        return found.empty() ? 0 : found[0];
    }

    // The exit status of an inherited process, bounded; nullopt when it does not end.
    static std::optional<int> exitStatus(pid_t pid)
    {
        int status = 0;
        pid_t r = 0;
        WaitFor([&] {
            r = ::waitpid(pid, &status, WNOHANG);
            return r != 0;
        });
        if (r != pid)
            return std::nullopt;
        return status;
    }

    // The launcher, played as a child plays it, starts the staged Rechenzug20 for Anna: the
    // process once it holds her protocol open, 0 when it never does.
    pid_t launcherStartsRechenzug20()
    {
        // Started from the desktop in names mode, the launcher asks the pupil's name first.
        AnswerModal([](vb::Form* f) {
            auto* entry = static_cast<launcher::Man_Namen*>(f);
            QTest::keyClicks(entry, "Anna");
            ClickOn(entry->OK);
        });
        vb::SetCommand(QString());
        auto* main = static_cast<launcher::Hauptform*>(launcher::StartMainForm());
        if (!main->IsLoaded()) {
            ADD_FAILURE() << "the launcher did not start";
            return 0;
        }
        EXPECT_EQ(main->Hilfe->Caption(), "Hallo Anna!\r\nWähle ein Programm aus:");

        ClickOn(main->Paket[2]);
        AnswerModal([](vb::Form* f) { ClickOn(static_cast<launcher::Leitstand2*>(f)->B3); });
        ClickOn(main->Programm[6]);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_TRUE(vb::Ending()) << "the launcher ends after a start";

        const pid_t rz = startedProcess(stage + QStringLiteral("/Ruvor/Rechenzug20"));
        if (rz == 0)
            return 0;
        EXPECT_EQ(Argv(rz).mid(1), (QStringList{"Q", "/p=\"" + dataRoot + "\"", "/n=\"Anna\""}));
        EXPECT_EQ(Cwd(rz), stage + QStringLiteral("/Ruvor"));

        // Rechenzug20 took the name and the data root: it holds the pupil's protocol open.
        if (!WaitFor([&] { return QFileInfo::exists(protocol()) && HoldsOpen(rz, protocol()); })) {
            ADD_FAILURE() << "Rechenzug20 never opened " << protocol().toStdString();
            return 0;
        }
        return rz;
    }

    QString protocol() const { return dataRoot + QStringLiteral("/Protokoll_2/Anna.txt"); }

    // The programs started from here on show on an X display of their own (no window manager),
    // where a click reaches them as a child's does. False when it does not come up.
    bool programsOnADisplay()
    {
        // Xvfb picks a free display and tells its number on the descriptor given.
        display_.setStandardErrorFile(QProcess::nullDevice());
        display_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24",
                                                "-nolisten", "tcp", "-noreset"});
        QByteArray number;
        WaitFor([&] {
            display_.waitForReadyRead(100);
            number += display_.readAllStandardOutput();
            return number.endsWith('\n') || display_.state() == QProcess::NotRunning;
        });
        if (!number.endsWith('\n'))
            return false;
        qputenv("DISPLAY", ":" + number.trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }

    // A left click at a place of a program's window on that display, once the window shows.
    static bool clickInWindow(pid_t pid, const QString& title, QPoint at)
    {
        QString window;
        WaitFor([&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", title});
            search.waitForFinished(kWaitMs);
            window = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
            return !window.isEmpty();
        });
        return !window.isEmpty() &&
               QProcess::execute(QStringLiteral("xdotool"),
                                 {"mousemove", "--window", window, QString::number(at.x()),
                                  QString::number(at.y()), "click", "1"}) == 0;
    }

    QString stage;
    QString tmpDir;
    QString dataRoot;

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray oldTmp_;
    QByteArray oldDisplay_;
    QByteArray oldPlatform_;
    QProcess display_;
    std::vector<pid_t> known_;
};

TEST_F(e2e, LauncherStartsRechenzug20ForAPupilAndEndeStartsItAgain)
{
    ASSERT_TRUE(programsOnADisplay()) << "Xvfb did not start (scripts/setup.sh installs it)";
    const pid_t rz = launcherStartsRechenzug20();
    ASSERT_NE(rz, 0);

    // "Ende", at 7800,4560 twips, 1575 x 615.
    ASSERT_TRUE(clickInWindow(rz, QStringLiteral("^Rechenzug 20"), {572, 324}))
        << "no window of Rechenzug20 to click (xdotool: scripts/setup.sh installs it)";
    const std::optional<int> rzStatus = exitStatus(rz);
    ASSERT_TRUE(rzStatus) << "Rechenzug20 did not end on \"Ende\"";
    EXPECT_TRUE(WIFEXITED(*rzStatus) && WEXITSTATUS(*rzStatus) == 0) << "status " << *rzStatus;

    const pid_t back = startedProcess(stage + QStringLiteral("/leitstand_g"));
    ASSERT_NE(back, 0);
    EXPECT_EQ(Argv(back).mid(1), (QStringList{"3", "/n=\"Anna\""}));
    EXPECT_EQ(Cwd(back), stage);

    // Its single-instance socket shows its start-up ran, so SIGTERM meets its handler.
    const QString socket = tmpDir + '/' + vb::SingleInstance::ServerName(QStringLiteral("leitstand_g"));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(socket); })) << "the launcher never started up";
    ASSERT_EQ(::kill(back, SIGTERM), 0);
    const std::optional<int> backStatus = exitStatus(back);
    ASSERT_TRUE(backStatus) << "the launcher did not end on SIGTERM";
    EXPECT_TRUE(WIFEXITED(*backStatus) && WEXITSTATUS(*backStatus) == 0) << "status " << *backStatus;
}

TEST_F(e2e, LauncherStartsRechenzug20ForAPupilAndALogoutEndsItWithoutALauncher)
{
    const pid_t rz = launcherStartsRechenzug20();
    ASSERT_NE(rz, 0);

    ASSERT_EQ(::kill(rz, SIGTERM), 0);
    const std::optional<int> rzStatus = exitStatus(rz);
    ASSERT_TRUE(rzStatus) << "Rechenzug20 did not end on SIGTERM";
    EXPECT_TRUE(WIFEXITED(*rzStatus) && WEXITSTATUS(*rzStatus) == 0) << "status " << *rzStatus;
    // A detached start returns once the program runs: a launcher started would be here now.
    EXPECT_TRUE(ProcessesOf([this](const QString& exe) { return exe == stage + "/leitstand_g"; }).empty())
        << "the logout started a launcher";
}

}  // namespace
