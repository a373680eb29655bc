#include "singleinstance.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

QString SingleInstance::Session()
{
    QString session = qEnvironmentVariable("DISPLAY");
    // ":0" and ":0.1" are one display, so one session.
    if (const qsizetype colon = session.lastIndexOf(u':'); colon >= 0) {
        if (const qsizetype dot = session.indexOf(u'.', colon); dot >= 0)
            session.truncate(dot);
    }
    if (session.isEmpty())
        session = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (session.isEmpty())
        session = qEnvironmentVariable("XDG_SESSION_ID");
    // Part of a file name: only plain characters.
    for (QChar& c : session) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    }
    return session;
}

QString SingleInstance::ServerName(const QString& key)
{
    return QStringLiteral("kq-%1-%2-%3").arg(key).arg(::getuid()).arg(Session());
}

SingleInstance::SingleInstance(const QString& key) : key_(key) {}

SingleInstance::~SingleInstance()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleInstance::OtherRunning()
{
    const QString name = ServerName(key_);
    // The lock file stays when the program ends (removing it could let two instances lock two
    // files); hidden, like other lock files.
    const QByteArray lockPath =
        (QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/.") +
         name + QStringLiteral(".lock"))
            .toLocal8Bit();
    int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The temp folder is shared: a lock file somebody else planted there is not ours to obey.
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    // Without a lock file of our own (a temp folder that can't be written) the program runs
    // unguarded rather than not at all.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return true;
    }
    lockFd_ = fd;
    // The lock is ours: a socket file left behind is stale.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name))
        return false;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (s->readAll().contains("activate"))
                    bringForward();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return false;
}

void SingleInstance::bringForward()
{
    QWidget* target = window_;
    if (!target)
        return;
    // A main form kept hidden while a dialog or menu of the program shows must stay hidden:
    // the window that shows comes forward instead.
    if (target->isHidden()) {
        QWidget* shown = QApplication::activeModalWidget();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!shown && w->isVisible() && !w->inherits("QMenu"))
                shown = w;
        }
        if (shown)
            target = shown;
    }
    target->showNormal();
    target->raise();
    target->activateWindow();
}

void SingleInstance::ActivateOther()
{
    // The first instance listens a moment after it took the lock: a second one started at the
    // same instant tries again for a short while.
    QLocalSocket s;
    for (int attempt = 0; attempt < 10; ++attempt) {
        s.connectToServer(ServerName(key_));
        if (s.waitForConnected(300))
            break;
        s.abort();
        QThread::msleep(50);
    }
    if (s.state() != QLocalSocket::ConnectedState)
        return;
    s.write("activate\n");
    s.waitForBytesWritten(300);
    s.disconnectFromServer();
}

}  // namespace vb
