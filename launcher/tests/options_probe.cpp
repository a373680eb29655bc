// A second launcher process that opens only its options dialog, on the data root given:
// it prints every message it shows, then "open" when the dialog stayed open, else "ended".
#include "app.h"
#include "form2.h"
#include "launcherstate.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: options_probe DATAROOT\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Lernprogramme Komplettbox"));
    vb::SetMsgBoxHook([](const QString&, const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
    });
    launcher::L().DataRoot = QString::fromLocal8Bit(argv[1]);
    auto* dialog = new launcher::Form2;
    dialog->Show();
    std::puts(dialog->IsLoaded() && !vb::Ending() ? "open" : "ended");
    return 0;
}
