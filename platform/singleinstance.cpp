#include "singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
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
    // Part of a file name and a socket's name: only plain characters.
    for (QChar& c : session) {
        if (c.unicode() >= 128 || (!c.isLetterOrNumber() && c != u'.' && c != u'-'))
            c = u'_';
    }
    return session;
}

namespace {

// Names of the first instance's socket: plain characters, short enough for any socket address.
bool PlainName(const QByteArray& name)
{
    if (!name.startsWith("kq-") || name.size() > 100)
        return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    }
    return true;
}

// The socket's peer is this user: nobody else's program is heard or talked to.
bool SameUser(qintptr fd)
{
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 &&
           cred.uid == ::getuid();
}

// The name the first instance wrote into the lock file, else the usual one.
QString NameIn(int lockFd, const QString& key)
{
    char buffer[128];
    const ssize_t n = lockFd >= 0 ? ::pread(lockFd, buffer, sizeof buffer, 0) : -1;
    const QByteArray written = n > 0 ? QByteArray(buffer, n).split('\n').first() : QByteArray();
    return PlainName(written) ? QString::fromLatin1(written) : SingleInstance::ServerName(key);
}

// A lock file of our own at `name` in the folder `dir` (AT_FDCWD: `name` is a path), else -1.
// What somebody else made there, or a link to a file of ours, is not ours to obey or to write.
int OwnLock(int dir, const QByteArray& name)
{
    const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::getuid() && S_ISREG(st.st_mode) && st.st_nlink == 1)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// The folder at `path` when it is this user's and nobody else may write into it (`closed`: the
// mode bits others must not have), else -1.
int PrivateFolderAt(const QByteArray& path, mode_t closed)
{
    if (!path.startsWith('/'))
        return -1;
    const int dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {};
    if (dir >= 0 && ::fstat(dir, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & closed) == 0)
        return dir;
    if (dir >= 0)
        ::close(dir);
    return -1;
}

// A folder only this user can write, for the lock when the temp folder's place can't be ours:
// the login's runtime folder (one somebody else made, or one open to others, is not the user's),
// else a folder of the program's in the user's cache. -1 when there is none.
int PrivateFolder()
{
    if (const int runtime = PrivateFolderAt(qgetenv("XDG_RUNTIME_DIR"), 077); runtime >= 0)
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return -1;
    const QByteArray ours = QFile::encodeName(cache + QStringLiteral("/kq-instances"));
    ::mkdir(ours.constData(), 0700);
    return PrivateFolderAt(ours, 022);
}

// The lock file's name in the private folder: one for each temp folder, as in the temp folder
// itself, and for each machine (a home may be shared).
QByteArray PrivateLockName(const QString& key)
{
    const QByteArray place = QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8() + '\n' +
                                                          SingleInstance::LockPath(key).toUtf8(),
                                                      QCryptographicHash::Sha1)
                                 .toHex()
                                 .left(16);
    return QStringLiteral("kq-%1-%2-").arg(key, SingleInstance::Session()).toUtf8() + place + ".lock";
}

// Connects the socket to an instance of this user's that listens on the name.
bool ConnectToOurs(QLocalSocket& s, const QString& name)
{
    s.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    s.connectToServer(name);
    return s.waitForConnected(300) && SameUser(s.socketDescriptor());
}

}  // namespace

QString SingleInstance::LockPath(const QString& key)
{
    // A temp folder that is gone gives no place: the system's stands in.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp");
    // Hidden, like other lock files.
    return folder + QStringLiteral("/.kq-%1-%2-%3.lock").arg(key, QString::number(::getuid()), Session());
}

QString SingleInstance::ServerName(const QString& key)
{
    // Abstract names are shared by every temp folder of the machine: the lock file's place tells
    // them apart.
    const QByteArray place =
        QCryptographicHash::hash(LockPath(key).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("kq-%1-%2-%3").arg(key, QString::number(::getuid()), Session()).left(60) +
           u'-' + QString::fromLatin1(place);
}

SingleInstance::SingleInstance(const QString& key) : key_(key) {}

SingleInstance::~SingleInstance()
{
    // The name goes before the lock: the next first instance finds it free.
    delete server_;
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

QString SingleInstance::Listening() const
{
    return server_ && server_->isListening() ? server_->serverName() : QString();
}

bool SingleInstance::OtherRunning()
{
    int fd = OwnLock(AT_FDCWD, QFile::encodeName(LockPath(key_)));
    // The temp folder is shared: where somebody else planted something at the lock's place, or
    // the folder can't be written, the lock lives where only we write. So does the name of
    // chance the first instance writes into it: every start of ours finds it there.
    if (const int dir = fd < 0 ? PrivateFolder() : -1; dir >= 0) {
        fd = OwnLock(dir, PrivateLockName(key_));
        ::close(dir);
    }
    lockFd_ = fd;
    // Without a lock file of our own at all the usual name alone tells whether an instance of
    // ours runs.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return true;
    // The lock is ours: a name an earlier instance wrote there is no longer true.
    if (fd >= 0 && ::ftruncate(fd, 0) != 0)
        std::fprintf(stderr, "%s: Ein zweiter Start kann dieses Programm nicht finden (%s).\n",
                     qPrintable(key_), std::strerror(errno));
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    const QString name = ServerName(key_);
    bool listening = server_->listen(name);
    if (!listening && server_->serverError() == QAbstractSocket::AddressInUseError) {
        if (QLocalSocket ours; fd < 0 && ConnectToOurs(ours, name)) {
            delete server_;
            server_ = nullptr;
            return true;
        }
        // Somebody else holds the name (others can see it): a name of chance then, told to the
        // next instance in the lock file. Only our own user is heard on it.
        listening =
            server_->listen(name + u'-' + QString::number(QRandomGenerator::system()->generate64(), 16));
    }
    if (!listening) {
        std::fprintf(stderr, "%s: Ein zweiter Start kann dieses Programm nicht nach vorn holen (%s).\n",
                     qPrintable(key_), qPrintable(server_->errorString()));
        delete server_;
        server_ = nullptr;
        return false;
    }
    if (server_->serverName() != name && fd >= 0) {
        const QByteArray written = server_->serverName().toLatin1() + '\n';
        if (::pwrite(fd, written.constData(), written.size(), 0) != written.size())
            std::fprintf(stderr, "%s: Ein zweiter Start kann dieses Programm nicht finden (%s).\n",
                         qPrintable(key_), std::strerror(errno));
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (!SameUser(s->socketDescriptor())) {
                s->abort();
                s->deleteLater();
                continue;
            }
            connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (s->readAll().contains("activate"))
                    bringForward();
            });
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
    // The first instance listens a moment after it took the lock, and tells a name of its own
    // in the lock file after that: a second one started at the same instant tries again for a
    // while, which on a busy machine may take seconds.
    QLocalSocket s;
    QElapsedTimer waited;
    waited.start();
    while (!ConnectToOurs(s, NameIn(lockFd_, key_))) {
        s.abort();
        if (waited.elapsed() > 3000)
            return;
        QThread::msleep(50);
    }
    s.write("activate\n");
    s.waitForBytesWritten(300);
    s.disconnectFromServer();
}

}  // namespace vb
