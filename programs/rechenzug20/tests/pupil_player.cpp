// Rechenzug20 in a process of its own, played as a child would for the pupil of its command
// line: TASKS tasks of addition or subtraction, every third one answered wrong first, a short
// wait before each answer, then the exit button. Prints every message it shows. Two of them
// at once are two children practising under one name on two computers.
// Usage: pupil_player PROGRAMFOLDER TASKS plus|minus COMMAND...
#include "app.h"
#include "form1.h"
#include "tasks.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

using namespace rechenzug20;

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: pupil_player PROGRAMFOLDER TASKS plus|minus COMMAND...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int tasks = QByteArray(argv[2]).toInt();
    QStringList command;
    const bool minus = QByteArray(argv[3]) == "minus";
    for (int i = 4; i < argc; ++i)
        command << QString::fromLocal8Bit(argv[i]);
    vb::InitApp(argc, argv, QStringLiteral("Der KQ Rechenzug 20"));
    vb::SetProgramFolder(folder);
    // Another computer: no single instance to hand over to.
    vb::SetInstanceKey(QStringLiteral("pupil-player-%1").arg(::getpid()));
    vb::SetCommand(command.join(QLatin1Char(' ')));
    vb::SetMsgBoxHook([](const QString&, const QString& text) {
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    QDir::setCurrent(folder);

    QPointer<Form1> f = new Form1;
    f->Show();
    if (f && minus)
        f->Chgminus->SetValue(true);
    for (int task = 1; task <= tasks && f && !vb::Ending(); ++task) {
        const int e = Expected(f->Rechenart, f->Zahl1, f->Zahl2);
        const int right = f->Rechenart == Addition ? e - 10 : e;
        const int wrong = f->Rechenart == Addition ? (e == 20 ? 0 : e - 9) : (e + 1) % 11;
        ::usleep(QRandomGenerator::global()->bounded(2000, 8000));
        if (task % 3 == 0)
            f->Befehl[wrong]->click();
        f->Befehl[right]->click();
        f->Neues->click();
        QApplication::processEvents();
    }
    if (f)
        f->EndeKnopf->click();
    std::printf("played\n");
    return 0;
}
