#pragma once
// One instance of a program per user: the first instance listens on a local socket named
// after the program; a second one finds it there and asks it to come to the front.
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
    // The socket name used for a key, per user.
    static QString ServerName(const QString& key);

private:
    void bringForward();

    QString key_;
    QLocalServer* server_ = nullptr;
    QPointer<QWidget> window_;
};

}  // namespace vb
