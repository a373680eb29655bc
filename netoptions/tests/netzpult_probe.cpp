// A Netzpult process as on another computer of the network (its own single-instance key), on
// the installation folder given: it prints every message it shows, then "open" when the
// dialog stayed open, else "ended", and quits without writing.
#include "app.h"
#include "netzpult.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: netzpult_probe INSTALLROOT\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("Netzpult"));
    vb::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
    vb::SetInstanceKey(QStringLiteral("netzpult-probe-%1").arg(QCoreApplication::applicationPid()));
    vb::SetMsgBoxHook([](const QString& title, const QString& text) {
        std::printf("%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    });
    auto* form = new netoptions::Netzpult;
    form->Show();
    std::puts(form->IsLoaded() && !vb::Ending() ? "open" : "ended");
    return 0;
}
