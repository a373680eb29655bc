#include "protokolle.h"

#include "app.h"
#include "launcherstate.h"
#include "namen.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QFile>

namespace launcher {

Man_Protokolle::Man_Protokolle() : vb::Form(QStringLiteral("Man_Protokolle"))
{
    SetCaption(QStringLiteral("Protokolle anzeigen"));
    SetBorder(vb::Border::FixedDialog);
    SetMinButton(false);
    SetShowInTaskbar(false);
    setFont(vb::ArialFont(8.25, true));
    SetOuterSize(9255, 5880);
    CentreOnScreen();
    QWidget* c = Client();
    File1 = new FileListBox(c, QStringLiteral("*.txt"));
    vb::PlaceTwips(File1, 240, 240, 2055, 3600);
    File1->Click = [this] { File1_Click(); };
    Text1 = new TextView(c);
    vb::PlaceTwips(Text1, 2520, 240, 6495, 5295);
    Text1->setFont(vb::ArialFont(8.25));
    Command2 = new BildKnopf(c, QStringLiteral("ausgewähltes Protokoll löschen"));
    vb::PlaceTwips(Command2, 240, 4080, 2055, 615);
    Command2->Click = [this] { Command2_Click(); };
    Command1 = new vb::CommandButton(c, QStringLiteral("Zurück"));
    vb::PlaceTwips(Command1, 240, 4920, 2055, 615);
    Command1->Click = [this] { Command1_Click(); };
    SetCancelButton(Command1);
}

void Man_Protokolle::Form_Load()
{
    MakeFolder(ProtocolFolder());
    File1->SetPath(ProtocolFolder());
}

void Man_Protokolle::File1_Click()
{
    const QString name = File1->FileName();
    if (name.isEmpty())
        return;
    const QString path = File1->Path() + QLatin1Char('/') + name;
    // Read without a lock: a program that runs meanwhile (full-screen mode) appends to its
    // pupil's file line by line, and the teacher may look at what is there so far.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        File1->Refresh();   // gone meanwhile
        return;
    }
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        text += vb::FromAnsi(line) + QStringLiteral("\r\n");
    }
    Text1->SetText(text);
    Text1->Tag = path;
}

void Man_Protokolle::Command2_Click()
{
    const QString name = File1->FileName();
    if (name.isEmpty())
        return;
    const int answer = vb::MsgBox(QStringLiteral("Wollen Sie die Datei %1 wirklich löschen?").arg(name), vb::vbYesNo, {});
    // A logout while the question was open has deleted this form.
    if (answer != vb::vbYes || vb::Ending())
        return;
    const QString path = File1->Path() + QLatin1Char('/') + name;
    try {
        // The system would delete a file a program still writes to; ask as a writer first.
        vb::VbFile probe;
        probe.Open(path, vb::OpenMode::Append);
        probe.Close();
        vb::Kill(path);
    } catch (const vb::VbError& e) {
        if (e.Number() != 70 && e.Number() != 75)
            throw;
        vb::MsgBox(QStringLiteral("Das Protokoll %1 wird gerade von einem Programm geschrieben "
                                  "und kann jetzt nicht gelöscht werden.").arg(name));
        return;
    }
    if (Text1->Tag == path) {
        Text1->SetText({});
        Text1->Tag.clear();
    }
    File1->Refresh();
}

void Man_Protokolle::Command1_Click() { Unload(vb::FormCode); }

}  // namespace launcher
