#include "singleinstance.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace vb {

QString SingleInstance::ServerName(const QString& key)
{
    return QStringLiteral("kq-%1-%2").arg(key).arg(::getuid());
}

SingleInstance::SingleInstance(const QString& key) : key_(key) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::OtherRunning()
{
    const QString name = ServerName(key_);
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(300)) {
        probe.disconnectFromServer();
        return true;
    }
    // Nobody answers: a socket file left by a crashed instance is stale.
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
    QLocalSocket s;
    s.connectToServer(ServerName(key_));
    if (!s.waitForConnected(300))
        return;
    s.write("activate\n");
    s.waitForBytesWritten(300);
    s.disconnectFromServer();
}

}  // namespace vb
