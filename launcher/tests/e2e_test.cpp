// The suite with real processes: the launcher's forms, played in this process as a child plays
// them, start the staged Rechenzug20 for a pupil. "Ende" in Rechenzug20, clicked on a display of
// its own, starts the staged launcher again for the same pupil; a logout ends Rechenzug20 in
// order, and no launcher comes up behind it.
#include "hauptform.h"
#include "launcherstate.h"
#include "leitstand2.h"
#include "namen.h"
#include "optionfiles.h"

#include "app.h"
#include "testkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

#include <climits>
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

// What the process holds open, as /proc names it: a file's path, "socket:[INODE]", ...
QStringList OpenTargets(pid_t pid)
{
    QStringList out;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(fds.filePath(fd).toLocal8Bit().constData(), target, sizeof target);
        if (n > 0)
            out << QString::fromLocal8Bit(target, n);
    }
    return out;
}

bool HoldsOpen(pid_t pid, const QString& path) { return OpenTargets(pid).contains(path); }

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

// The process listens on a single-instance socket of the suite (abstract, "@kq-..."), under
// the usual name or one of chance.
bool ListensAsFirstInstance(pid_t pid)
{
    QSet<QString> held;
    for (const QString& target : OpenTargets(pid)) {
        if (target.startsWith(QStringLiteral("socket:[")) && target.endsWith(u']'))
            held << target.mid(8).chopped(1);
    }
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly))
        return false;
    // Num RefCount Protocol Flags Type St Inode Path; the flag of a listening socket.
    for (const QByteArray& line : sockets.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields[3] == "00010000" && held.contains(QString::fromLatin1(fields[6])) &&
            fields[7].startsWith("@kq-"))
            return true;
    }
    return false;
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

// The windows xdotool search finds with these arguments; nullopt when the search fails every
// time, with what it said in `error`. A window that closes during a search fails it, with Xlib's
// BadWindow error and the status 1 of a search that found nothing: a search that says something
// on stderr is tried again.
std::optional<QStringList> SearchWindows(const QStringList& args, QString* error)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QProcess search;
        search.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + args);
        if (!search.waitForFinished(kWaitMs)) {
            *error = QStringLiteral("xdotool did not end or did not start (scripts/setup.sh installs it)");
            return std::nullopt;
        }
        *error = QString::fromLocal8Bit(search.readAllStandardError()).section('\n', 0, 0);
        const int code = search.exitStatus() == QProcess::NormalExit ? search.exitCode() : -1;
        if (code == 0 || (code == 1 && error->isEmpty()))
            return QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QThread::msleep(100);
    }
    return std::nullopt;
}

// However this process ends (a time-out or a kill ends it with SIGKILL, and no TearDown runs),
// every process that carries the mark KQ_OWN_SESSION=`folder` ends seconds later and `folder`
// goes: the test kit's watchdog, detached from this process's tree (which a time-out may kill as
// a whole), without the mark. It leaves by itself once `folder` is gone while this process runs.
bool WatchOver(const QString& folder)
{
    QProcess watchdog;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KQ_OWN_SESSION"));
    watchdog.setProcessEnvironment(env);
    watchdog.setStandardInputFile(QProcess::nullDevice());
    watchdog.setStandardOutputFile(QProcess::nullDevice());
    watchdog.setStandardErrorFile(QProcess::nullDevice());
    watchdog.start(QStringLiteral("setsid"), {"-f", "bash", WATCHDOG_PATH, QString::number(::getpid()), folder,
                                               "KQ_OWN_SESSION=" + folder});
    return watchdog.waitForFinished(kWaitMs) && watchdog.exitStatus() == QProcess::NormalExit &&
           watchdog.exitCode() == 0;
}

class e2e : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Before this process becomes a subreaper: the watchdog, detached, would else stay its
        // child, in reach of a time-out's kill of its tree.
        ASSERT_TRUE(WatchOver(root())) << "the watchdog did not start";
        env_.Set("KQ_OWN_SESSION", root());
        // Its searches meet a busy desktop's failures: the test kit's xdotool first in PATH.
        env_.Set("PATH", QStringLiteral(BUSY_DESKTOP_DIR ":") + qEnvironmentVariable("PATH"));
        // A killed ctest ends this test too, and the watchdog what it started.
        const pid_t parent = ::getppid();
        ASSERT_EQ(::prctl(PR_SET_PDEATHSIG, SIGTERM), 0);
        if (::getppid() != parent)
            ::raise(SIGTERM);
        // Detached starts leave their parents at once: as subreaper this process inherits
        // them, so their exit codes can be read and nothing is left as a zombie.
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);

        const QString base = QFileInfo(root()).canonicalFilePath();
        stage = base + QStringLiteral("/stage");
        std::error_code ec;
        std::filesystem::copy(STAGE_DIR, stage.toStdString(),
                              std::filesystem::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << ec.message();

        // The programs' single-instance locks lie in the temp folder: this run's stay
        // apart from any other program of the suite running meanwhile.
        const QString tmpDir = base + QStringLiteral("/tmp");
        QDir().mkpath(tmpDir);
        env_.Set("TMPDIR", tmpDir);
        // The programs started get a home, settings, cache, runtime folder and session bus of
        // their own, and nothing of the user's desktop session: it does not reach them, and they
        // write nothing to the user's home.
        const QString home = base + QStringLiteral("/home");
        const QString runtime = base + QStringLiteral("/run");
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_.Set("HOME", home);
        env_.Set("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        env_.Set("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
        env_.Set("XDG_RUNTIME_DIR", runtime);
        // (Qt's scaling and theme went already: the test main fixes the looks.)
        for (const char* name : {"SESSION_MANAGER", "XAUTHORITY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "WAYLAND_DISPLAY", "DISPLAY"})
            env_.Unset(name);
        // In the abstract namespace, as a socket's path in a long temp folder would not fit;
        // the bus lets in only this user.
        const QString address = QStringLiteral("unix:abstract=kq-test-bus-%1")
                                    .arg(QRandomGenerator::system()->generate64(), 0, 16);
        const QByteArray bus = firstLineOf(bus_, QStringLiteral("dbus-daemon"),
                                           {"--session", "--nofork", "--print-address=1",
                                            "--address=" + address});
        ASSERT_FALSE(bus.isEmpty()) << "no session bus (scripts/setup.sh installs dbus)";
        env_.Set("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(bus));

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
        ::prctl(PR_SET_PDEATHSIG, 0);
        // SIGTERM: the X server takes its socket and lock with it.
        for (QProcess* p : {&window_, &display_, &bus_}) {
            p->terminate();
            if (!p->waitForFinished(kWaitMs)) {
                p->kill();
                p->waitForFinished(kWaitMs);
            }
        }
        env_.Restore();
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
        const QByteArray number = firstLineOf(display_, QStringLiteral("Xvfb"),
                                              {"-displayfd", "1", "-screen", "0", "1024x768x24",
                                               "-nolisten", "tcp", "-noreset"});
        if (number.isEmpty())
            return false;
        // The watchdog removes the socket and lock of a killed server by its number.
        WriteFile(root() + QStringLiteral("/display"), number + '\n');
        env_.Set("DISPLAY", ":" + QString::fromLatin1(number));
        env_.Set("QT_QPA_PLATFORM", QStringLiteral("xcb"));
        return true;
    }

    // A left click at a place of a program's window on that display, once the window shows and
    // is the one under the pointer there; the failure names the window that would take it.
    static void clickInWindow(pid_t pid, const QString& title, QPoint at)
    {
        std::optional<QStringList> found;
        QString error;
        WaitFor([&] {
            found = SearchWindows({"--onlyvisible", "--pid", QString::number(pid), "--name", title}, &error);
            return !found || !found->isEmpty();
        });
        ASSERT_TRUE(found) << "xdotool search failed: " << error.toStdString();
        ASSERT_FALSE(found->isEmpty()) << "no window of the program to click";
        const QString window = found->first();
        QString under;
        WaitFor([&] {
            output("xdotool", {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
            under = output(POINTERWINDOW_PATH, {}).trimmed();
            return under == window;
        });
        ASSERT_EQ(under, window) << "the click would land on \""
                                 << output("xdotool", {"getwindowname", under}).trimmed().toStdString() << '"';
        output("xdotool", {"click", "1"});
    }

    // Starts a program that tells on its first line where it can be reached (a server) or what
    // it shows (a window); that line, or empty when it never comes.
    static QByteArray firstLineOf(QProcess& server, const QString& program, const QStringList& args)
    {
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(program, args);
        QByteArray line;
        WaitFor([&] {
            server.waitForReadyRead(100);
            line += server.readAllStandardOutput();
            return line.endsWith('\n') || server.state() == QProcess::NotRunning;
        });
        return line.endsWith('\n') ? line.trimmed() : QByteArray();
    }

    QString stage;
    QString dataRoot;
    // A window a test shows on the display, which ends before the display.
    QProcess window_;

private:
    // What a helper program prints, once it has ended.
    static QString output(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(kWaitMs);
        return QString::fromLatin1(p.readAllStandardOutput());
    }

    // Set for this test; TearDown puts back what was there.
    testkit::ScopedEnv env_;
    QProcess display_;
    QProcess bus_;
    std::vector<pid_t> known_;
};

TEST_F(e2e, LauncherStartsRechenzug20ForAPupilAndEndeStartsItAgain)
{
    ASSERT_TRUE(programsOnADisplay()) << "Xvfb did not start (scripts/setup.sh installs it)";
    const pid_t rz = launcherStartsRechenzug20();
    ASSERT_NE(rz, 0);

    // "Ende", at 7800,4560 twips, 1575 x 615.
    ASSERT_NO_FATAL_FAILURE(clickInWindow(rz, QStringLiteral("^Rechenzug 20"), {572, 324}));
    const std::optional<int> rzStatus = exitStatus(rz);
    ASSERT_TRUE(rzStatus) << "Rechenzug20 did not end on \"Ende\"";
    EXPECT_TRUE(WIFEXITED(*rzStatus) && WEXITSTATUS(*rzStatus) == 0) << "status " << *rzStatus;

    const pid_t back = startedProcess(stage + QStringLiteral("/leitstand_g"));
    ASSERT_NE(back, 0);
    EXPECT_EQ(Argv(back).mid(1), (QStringList{"3", "/n=\"Anna\""}));
    EXPECT_EQ(Cwd(back), stage);

    // Its single-instance server shows its start-up ran, so SIGTERM meets its handler.
    ASSERT_TRUE(WaitFor([&] { return ListensAsFirstInstance(back); })) << "the launcher never started up";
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

TEST_F(e2e, SearchWindowsFindsAWindowThroughAFailedSearch)
{
    ASSERT_TRUE(programsOnADisplay()) << "Xvfb did not start (scripts/setup.sh installs it)";
    const QByteArray ready = firstLineOf(window_, DESKTOPWINDOW_PATH, {});
    ASSERT_TRUE(ready.startsWith("ready ")) << "no window: " << ready.toStdString();
    // As xdotool writes it.
    const QString window = QString::number(ready.mid(6).toUInt(nullptr, 16));

    // A window elsewhere that closes meanwhile fails the next search.
    const QString failsNext = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/xdotool-fails-next");
    WriteFile(failsNext, {});
    QString error;
    const std::optional<QStringList> found = SearchWindows(
        {"--onlyvisible", "--pid", QString::number(window_.processId()), "--name", "^Schreibtisch$"}, &error);
    ASSERT_FALSE(QFileInfo::exists(failsNext)) << "no search failed: the busy desktop's xdotool is not first in PATH";
    ASSERT_TRUE(found) << "xdotool search failed: " << error.toStdString();
    EXPECT_EQ(*found, QStringList{window});
}

}  // namespace
