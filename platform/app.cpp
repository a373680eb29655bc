#include "app.h"

#include "form.h"
#include "tempfile.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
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
    AskHook askHook;
    StartHook startHook;
    HelpHook helpHook;
    ProcessListHook processListHook;
    bool ending = false;
    bool leaving = false;           // an end asked for from outside is under way
    bool mainLoopRunning = false;
    std::vector<QEventLoop*> waits; // nested waits the end leaves at once
};

AppState& S()
{
    static AppState state;
    return state;
}

// Eats the user's input while it lives.
class DropInput : public QObject {
public:
    DropInput() { qApp->installEventFilter(this); }
    ~DropInput() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }
};

class RealClock : public Clock {
public:
    void Pause(int ms) override
    {
        if (ms <= 0)
            return;
        // Keeps painting, drops the child's clicks and keys meanwhile: left in the queue,
        // they would all be judged once the pause is over.
        DropInput drop;
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        RunWait(loop, QEventLoop::AllEvents);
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

// A file size limit must not kill a program before InitApp either: the toolkit writes its first
// warnings while the application object is made, to a file when a desktop session sends its
// programs' output to one.
[[maybe_unused]] const bool fileSizeSignalIgnored = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
}();

int signalFds[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;  // the code the signal interrupted may be about to read it
    char c = 1;
    [[maybe_unused]] auto n = ::write(signalFds[1], &c, 1);
    errno = saved;
}

// SIGTERM, SIGHUP and SIGINT (logout, shutdown, Ctrl+C) end the program in order: the unload
// handlers run and let the close guards through, so protocols get their last lines.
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
        EndFromOutside();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    // A program started with Ctrl+C ignored (a background job of a script) keeps ignoring it:
    // that Ctrl+C is meant for the job in the foreground.
    struct sigaction interrupt {};
    if (sigaction(SIGINT, nullptr, &interrupt) == 0 && interrupt.sa_handler != SIG_IGN)
        sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

void InitApp(int argc, char** argv, const QString& title)
{
    // A write past a file size limit fails as on a full disk instead of killing the program
    // mid-line. Ignored since the program's load (above); again for a caller that set it back,
    // before the look loads and caches fonts.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList parts;
    for (int i = 1; i < argc; ++i)
        parts << QString::fromLocal8Bit(argv[i]);
    S().command = parts.join(QLatin1Char(' '));
    S().title = title;
    S().random.seed(std::random_device{}() ^ static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyLook();
    installSignalHandlers();
}

namespace {

// The suite's style: the platform's own, except the overflow arrow of a menu bar. A menu bar
// asks for it when it is made, and the style loads it from a file through every image plug-in
// the process has, a good part of a program's start; our menus never overflow.
class SuiteStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override
    {
        if (sp != SP_ToolBarHorizontalExtensionButton && sp != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(sp, option, widget);
        QPixmap arrow(8, 8);
        arrow.fill(Qt::transparent);
        QPainter p(&arrow);
        p.setPen(Qt::black);
        if (sp == SP_ToolBarHorizontalExtensionButton) {
            p.drawPolyline(QPolygon({{1, 1}, {4, 4}, {1, 7}}));
            p.drawPolyline(QPolygon({{4, 1}, {7, 4}, {4, 7}}));
        } else {
            p.drawPolyline(QPolygon({{1, 1}, {4, 4}, {7, 1}}));
            p.drawPolyline(QPolygon({{1, 4}, {4, 7}, {7, 4}}));
        }
        return QIcon(arrow);
    }
};

}  // namespace

void ApplyLook()
{
    if (!dynamic_cast<SuiteStyle*>(QApplication::style()))
        QApplication::setStyle(new SuiteStyle);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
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

bool RetryWhileLocked(const std::function<void()>& action, bool retry75)
{
    for (int attempt = 1;; ++attempt) {
        try {
            action();
            return true;
        } catch (const VbError& e) {
            const bool locked = e.Number() == 70 || (retry75 && e.Number() == 75);
            if (!locked || attempt > 3)
                throw;
        }
        Pause(attempt * 500);
        // A logout in the pause has unloaded the caller's forms: go no further.
        if (Ending())
            return false;
    }
}
void SetClock(Clock* clock) { S().clock = clock; }
bool ClockReplaced() { return S().clock != nullptr; }

void MsgBox(const QString& text)
{
    if (Leaving())
        return;
    if (S().msgBoxHook) {
        S().msgBoxHook(S().title, text);
        return;
    }
    MsgBox(text, vbOKOnly, QString());
}

void SetMsgBoxHook(MsgBoxHook hook) { S().msgBoxHook = std::move(hook); }

int MsgBox(const QString& text, int style, const QString& title)
{
    const QString caption = title.isEmpty() ? S().title : title;
    const int buttons = style & 7;
    // The answer of a box closed unanswered.
    const int closed = buttons == vbYesNo ? vbNo : (buttons == vbOKCancel ? vbCancel : vbOK);
    // Nobody answers any more once the program ends.
    if (Leaving())
        return closed;
    // A test's answer counts only when the program did not end while the box was open.
    if (S().askHook) {
        const int answer = S().askHook(caption, text, style);
        return Leaving() ? closed : answer;
    }
    if (S().msgBoxHook) {
        S().msgBoxHook(caption, text);
        return Leaving() ? closed : buttons == vbYesNo ? vbYes : vbOK;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & 0x70) {
    case vbCritical: icon = QMessageBox::Critical; break;
    case vbQuestion: icon = QMessageBox::Question; break;
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    default: break;
    }
    // On the heap: when the program ends while the box is open, the form it belongs to may
    // delete it, and a box on the stack would then be freed twice. It belongs to the form it
    // blocks, so the window manager keeps it in front of that form.
    Form::KeepModalWindowsInFront();
    const QPointer<Form> owner = Form::Front();
    QPointer<QMessageBox> box =
        new QMessageBox(icon, caption, text, QMessageBox::NoButton, owner.data());
    QAbstractButton* first = nullptr;
    QAbstractButton* second = nullptr;
    if (buttons == vbYesNo) {
        first = box->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        second = box->addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    } else {
        first = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        if (buttons == vbOKCancel)
            second = box->addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    }
    box->setDefaultButton(qobject_cast<QPushButton*>(first));
    box->setEscapeButton(second ? second : first);
    box->exec();
    // A box the end of the program closed was not answered.
    if (!box || Leaving()) {
        delete box;
        return closed;
    }
    const bool firstPressed = box->clickedButton() == first;
    delete box;
    if (owner)
        owner->Reactivate();
    if (buttons == vbYesNo)
        return firstPressed ? vbYes : vbNo;
    return firstPressed || !second ? vbOK : vbCancel;
}

void SetAskHook(AskHook hook) { S().askHook = std::move(hook); }

bool StartProgram(const QString& program, const QStringList& args, const QString& workdir)
{
    // A logout, a shutdown or Ctrl+C ends the program, not the child's session: no launcher
    // comes up behind it.
    if (S().leaving)
        return false;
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
        // The file name of the program as it was started (a Windows program under Wine keeps
        // its "C:\...\name.exe" there); "comm" is cut to 15 bytes, so it only stands in
        // for processes without a command line.
        QFile cmdline(proc.filePath(entry + QStringLiteral("/cmdline")));
        QString name;
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray argv0 = cmdline.readAll().split('\0').value(0);
            name = QString::fromLocal8Bit(argv0);
            name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
        }
        if (name.isEmpty()) {
            QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
            if (comm.open(QIODevice::ReadOnly))
                name = QString::fromLocal8Bit(comm.readAll()).trimmed();
        }
        if (!name.isEmpty())
            names << name;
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
    DeleteTempFiles();
    // A box or a wait may be open before the main loop runs (a start-up box): they end with
    // the program, so nothing is left on the screen waiting for an answer.
    for (QEventLoop* wait : S().waits)
        wait->quit();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible())
            box->reject();
    }
    // Only the main loop is quit this way: exit() would also refuse every later event loop.
    if (S().mainLoopRunning)
        QCoreApplication::exit(0);
}

void EndFromOutside()
{
    // A second signal while the first one's unload still runs must not unload again.
    if (Leaving())
        return;
    S().leaving = true;
    Form::UnloadAll(AppWindows, true);
    End();
}

bool Leaving() { return S().ending || S().leaving; }

int RunWait(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags)
{
    if (Leaving())
        return 0;
    S().waits.push_back(&loop);
    const int rc = loop.exec(flags);
    auto& waits = S().waits;
    waits.erase(std::remove(waits.begin(), waits.end(), &loop), waits.end());
    return rc;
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
    S().leaving = false;
    S().clock = nullptr;
    S().msgBoxHook = nullptr;
    S().askHook = nullptr;
    S().startHook = nullptr;
    S().helpHook = nullptr;
    S().processListHook = nullptr;
    S().programFolder.clear();
    S().instanceKey.clear();
    S().command.clear();
    S().random.seed(1);
    Form::SetModalHook(nullptr);
    Form::SetPopupHook(nullptr);
    SetScreenMousePointer(PointerDefault);
}

}  // namespace vb
