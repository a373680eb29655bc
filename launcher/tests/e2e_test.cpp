// The suite with real processes: the launcher's forms, played in this process as a child plays
// them, start the staged Rechenzug20 for a pupil; a logout ends Rechenzug20 in order, and no
// launcher comes up behind it.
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

constexpr int kWaitMs = 10000;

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
        if (oldTmp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp_);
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

    QString stage;
    QString tmpDir;
    QString dataRoot;

private:
    QByteArray oldTmp_;
    std::vector<pid_t> known_;
};

TEST_F(e2e, LauncherStartsRechenzug20ForAPupilAndALogoutEndsItWithoutALauncher)
{
    // Started from the desktop in names mode, the launcher asks the pupil's name first.
    AnswerModal([](vb::Form* f) {
        auto* entry = static_cast<launcher::Man_Namen*>(f);
        QTest::keyClicks(entry, "Anna");
        ClickOn(entry->OK);
    });
    vb::SetCommand(QString());
    auto* main = static_cast<launcher::Hauptform*>(launcher::StartMainForm());
    ASSERT_TRUE(main->IsLoaded());
    EXPECT_EQ(main->Hilfe->Caption(), "Hallo Anna!\r\nWähle ein Programm aus:");

    ClickOn(main->Paket[2]);
    AnswerModal([](vb::Form* f) { ClickOn(static_cast<launcher::Leitstand2*>(f)->B3); });
    ClickOn(main->Programm[6]);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(vb::Ending()) << "the launcher ends after a start";

    const QString rechenzug = stage + QStringLiteral("/Ruvor/Rechenzug20");
    const pid_t rz = startedProcess(rechenzug);
    ASSERT_NE(rz, 0);
    EXPECT_EQ(Argv(rz).mid(1), (QStringList{"Q", "/p=\"" + dataRoot + "\"", "/n=\"Anna\""}));
    EXPECT_EQ(Cwd(rz), stage + QStringLiteral("/Ruvor"));

    // Rechenzug20 took the name and the data root: it holds the pupil's protocol open.
    const QString protocol = dataRoot + QStringLiteral("/Protokoll_2/Anna.txt");
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(protocol) && HoldsOpen(rz, protocol); }))
        << "Rechenzug20 never opened " << protocol.toStdString();

    ASSERT_EQ(::kill(rz, SIGTERM), 0);
    const std::optional<int> rzStatus = exitStatus(rz);
    ASSERT_TRUE(rzStatus) << "Rechenzug20 did not end on SIGTERM";
    EXPECT_TRUE(WIFEXITED(*rzStatus) && WEXITSTATUS(*rzStatus) == 0) << "status " << *rzStatus;
    // A detached start returns once the program runs: a launcher started would be here now.
    EXPECT_TRUE(ProcessesOf([this](const QString& exe) { return exe == stage + "/leitstand_g"; }).empty())
        << "the logout started a launcher";
}

}  // namespace
