#pragma once
// One instance of a program per user, login session and temp folder. The first instance takes
// a lock on a file named after the program, the user and the session in the temp folder, and
// listens on a local socket in the abstract namespace; a second one finds the lock taken and
// asks the first through the socket to come to the front. The lock is the test: taking it is
// atomic, and the system lets it go when a process ends, however it ends. The socket has no
// file: its name fits whatever the temp folder's length, and it goes with the process. Where
// the temp folder's lock file can't be the user's own (somebody else planted one, or the folder
// can't be written) the lock for that temp folder lives in a folder only the user can write:
// the runtime folder, else one in the user's cache. Without any, the program asks the usual
// name instead.
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

namespace vb {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key);
    ~SingleInstance() override;
    // True when another instance already runs; otherwise this one becomes the first.
    bool OtherRunning();
    // The window the first instance brings to the front when a second one asks.
    void SetWindow(QWidget* window) { window_ = window; }
    // Asks the first instance to activate its window. Errors are ignored.
    void ActivateOther();
    // The lock file for a key in the temp folder, per user and login session (and, where it
    // can't be the user's own, what names the lock in the user's private folder).
    static QString LockPath(const QString& key);
    // The socket name the first instance tries first (abstract namespace, no leading zero
    // byte); when somebody else holds it, the first instance takes a name of chance and writes
    // it into the lock file. Either way it hears only its own user.
    static QString ServerName(const QString& key);
    // The name this instance listens on; empty when it is no first instance or listens nowhere.
    QString Listening() const;
    // The login session: the display (without its screen number), else the session id.
    static QString Session();

private:
    void bringForward();

    QString key_;
    QLocalServer* server_ = nullptr;
    QPointer<QWidget> window_;
    int lockFd_ = -1;  // the lock file, locked by this one when it is the first
};

}  // namespace vb
