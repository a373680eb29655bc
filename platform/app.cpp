#include "app.h"

#include "form.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace vb {

namespace {

struct AppState {
    QString command;
    QString title;
    QString programFolder;
    QString instanceKey;
    std::mt19937_64 random{std::random_device{}()};
    Clock* clock = nullptr;
    MsgBoxHook msgBoxHook;
    StartHook startHook;
    HelpHook helpHook;
    ProcessListHook processListHook;
    bool ending = false;
    bool mainLoopRunning = false;
};

AppState& S()
{
    static AppState state;
    return state;
}

class RealClock : public Clock {
public:
    void Pause(int ms) override
    {
        if (ms <= 0)
            return;
        // Keeps painting, drops the child's clicks and keys meanwhile.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    qint64 NowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

RealClock& realClock()
{
    static RealClock clock;
    return clock;
}

int signalFds[2] = {-1, -1};

void onSignal(int)
{
    char c = 1;
    [[maybe_unused]] auto n = ::write(signalFds[1], &c, 1);
}

// SIGTERM and SIGHUP (logout, shutdown) end the program in order: the unload handlers run
// and let the close guards through, so protocols get their last lines.
void installSignalHandlers()
{
    if (signalFds[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalFds[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] auto n = ::read(signalFds[0], &c, 1);
        if (Ending())
            return;
        Form::UnloadAll(AppWindows, true);
        End();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

}  // namespace

void InitApp(int argc, char** argv, const QString& title)
{
    QStringList parts;
    for (int i = 1; i < argc; ++i)
        parts << QString::fromLocal8Bit(argv[i]);
    S().command = parts.join(QLatin1Char(' '));
    S().title = title;
    S().random.seed(std::random_device{}() ^ static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    QApplication::setQuitOnLastWindowClosed(false);
    installSignalHandlers();
}

QString Command() { return S().command; }
void SetCommand(const QString& text) { S().command = text; }
QString AppTitle() { return S().title; }
void SetAppTitle(const QString& title) { S().title = title; }

QString ExeName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString InstanceKey() { return S().instanceKey.isEmpty() ? ExeName() : S().instanceKey; }
void SetInstanceKey(const QString& key) { S().instanceKey = key; }

QString ProgramFolder()
{
    QString folder = S().programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                 : S().programFolder;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void SetProgramFolder(const QString& folder) { S().programFolder = folder; }

QString AppDataFolder(bool create)
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) {
        const QString home = QDir::homePath();
        if (home.isEmpty())
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    if (create && !QFileInfo(base).isDir() && !QDir().mkpath(base))
        return {};
    return QFileInfo(base).isDir() ? QDir::cleanPath(base) : QString();
}

QString CurDir() { return QDir::currentPath(); }

void ChDir(const QString& folder)
{
    if (!QDir::setCurrent(folder))
        Raise(76);
}

double Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(S().random);
}

void SeedRandom(unsigned seed) { S().random.seed(seed); }

void Pause(int ms) { (S().clock ? *S().clock : realClock()).Pause(ms); }
qint64 NowMs() { return (S().clock ? *S().clock : realClock()).NowMs(); }
void SetClock(Clock* clock) { S().clock = clock; }

void MsgBox(const QString& text)
{
    if (S().msgBoxHook) {
        S().msgBoxHook(S().title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, S().title, text, QMessageBox::Ok, Form::ActiveModal());
    box.exec();
}

void SetMsgBoxHook(MsgBoxHook hook) { S().msgBoxHook = std::move(hook); }

bool StartProgram(const QString& program, const QStringList& args, const QString& workdir)
{
    if (S().startHook)
        return S().startHook(program, args, workdir);
    QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), args, workdir);
}

void SetStartHook(StartHook hook) { S().startHook = std::move(hook); }

void ShowHelp(const QString& file, int id)
{
    if (S().helpHook) {
        S().helpHook(file, id);
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(QString::number(id));
    QDesktopServices::openUrl(url);
}

void SetHelpHook(HelpHook hook) { S().helpHook = std::move(hook); }

QStringList ProcessNames()
{
    if (S().processListHook)
        return S().processListHook();
    QStringList names;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toInt(&numeric);
        if (!numeric)
            continue;
        QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return names;
}

void SetProcessListHook(ProcessListHook hook) { S().processListHook = std::move(hook); }

int ScreenWidth()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return Twips(s ? s->geometry().width() : 800);
}

int ScreenHeight()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return Twips(s ? s->geometry().height() : 600);
}

QRect WorkArea()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

void Guard(const std::function<void()>& handler)
{
    if (Ending())
        return;
    try {
        handler();
    } catch (const VbError& e) {
        MsgBox(e.Description());
        End();
    } catch (const std::exception& e) {
        MsgBox(ErrorDescription(0) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        End();
    }
}

void End()
{
    if (S().ending)
        return;
    S().ending = true;
    Form::UnloadAll(FormCode, false);
    // Only the main loop is quit this way: exit() would also refuse every later event loop.
    if (S().mainLoopRunning)
        QCoreApplication::exit(0);
}

int RunMainLoop()
{
    if (Ending())
        return 0;
    S().mainLoopRunning = true;
    const int rc = QApplication::exec();
    S().mainLoopRunning = false;
    return rc;
}

bool Ending() { return S().ending; }

void ResetAppForTest()
{
    S().ending = false;
    S().clock = nullptr;
    S().msgBoxHook = nullptr;
    S().startHook = nullptr;
    S().helpHook = nullptr;
    S().processListHook = nullptr;
    S().programFolder.clear();
    S().instanceKey.clear();
    S().command.clear();
    S().random.seed(1);
    Form::SetModalHook(nullptr);
}

}  // namespace vb
