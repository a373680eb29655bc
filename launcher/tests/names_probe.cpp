// A launcher process that adds and deletes pupil names through its forms, on the data root
// given, with the pictures of the installation folder given: in round r it enters the name
// TAG + r and, in every even round, deletes the name of the round before in the teacher's
// list. Prints every message it shows, then "done".
// Usage: names_probe DATAROOT INSTALLROOT TAG ROUNDS
#include "app.h"
#include "launcherstate.h"
#include "namen.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: names_probe DATAROOT INSTALLROOT TAG ROUNDS\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Lernprogramme Komplettbox"));
    vb::SetMsgBoxHook([](const QString&, const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
    });
    vb::SetAskHook([](const QString&, const QString&, int) { return int(vb::vbYes); });
    launcher::L().DataRoot = QString::fromLocal8Bit(argv[1]);
    vb::SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    const QString tag = QString::fromLocal8Bit(argv[3]);
    const int rounds = QByteArray(argv[4]).toInt();

    for (int r = 1; r <= rounds && !vb::Ending(); ++r) {
        QPointer<launcher::Man_Namen> entry = new launcher::Man_Namen;
        entry->Show();
        for (QChar c : tag + QString::number(r))
            entry->Form_KeyPress(c.unicode());
        entry->OK->click();
        if (entry && entry->IsLoaded()) {
            std::printf("the name entry stayed open\n");
            return 1;
        }
        if (r % 2 != 0)
            continue;
        QPointer<launcher::Man_NamenAnzeigen> list = new launcher::Man_NamenAnzeigen;
        list->Show();
        const QString old = tag + QString::number(r - 1);
        const auto found = list->List1->findItems(old, Qt::MatchExactly);
        if (found.isEmpty()) {
            std::printf("%s missing from the list\n", old.toUtf8().constData());
            return 1;
        }
        list->List1->SetListIndex(list->List1->row(found.first()));
        list->Command1->click();
        list->OK->click();
    }
    std::printf("done\n");
    return 0;
}
