#include "singleinstance.h"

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
                if (s->readAll().contains("activate") && window_) {
                    window_->showNormal();
                    window_->raise();
                    window_->activateWindow();
                }
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return false;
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
