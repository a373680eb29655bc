#pragma once
// Nuss1 as the form and print tests start it: the stage's program folder, an option file, a
// command line and the display chosen in the start form.
#include "form1.h"
#include "options.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"
#include "tasks.h"
#include "testkit.h"

#include <QDir>

namespace nuss1test {

using frame::G;
using namespace nuss1;

constexpr int Long = 1;
constexpr int Flash = 2;

class Nuss1Test : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        frame::ResetGlobals();
        vb::SetAppTitle(QStringLiteral("KQ Nüsse 1"));
        InstallProgramFolder(QStringLiteral(STAGE_RUVOR));
        pupilRoot = root() + QStringLiteral("/schule");
        QDir().mkpath(pupilRoot);
    }

    void TearDown() override
    {
        GuiTest::TearDown();
        frame::ResetGlobals();
    }

    static frame::MathOptions options(int protSave = 0, int proto = 0, int fehlerWeiter = 0)
    {
        frame::MathOptions o;
        o.OptFarbtiefe = 2;
        o.OptProtSave = protSave;
        o.OptProto = proto;
        o.OptFehlerWeiter = fehlerWeiter;
        return o;
    }

    void writeOptions(const frame::MathOptions& o) const
    {
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(o));
    }

    // Starts the program; the child picks the display in the start form.
    Form1* start(const QString& command, int display, const frame::MathOptions& o = options())
    {
        writeOptions(o);
        vb::SetCommand(command);
        AnswerModal([display](vb::Form* form) { ClickOn(static_cast<frame::RuvorStart*>(form)->Knopf[display]); });
        return StartForm<Form1>();
    }

    QString pupilCommand(const QString& tail = {}) const
    {
        return QStringLiteral("Q /p=\"%1\" /n=\"Anna\"%2").arg(pupilRoot, tail);
    }
    QString pupilFile() const { return pupilRoot + QStringLiteral("/Protokoll_2/Anna.txt"); }
    QStringList pupilTaskLines() const { return PupilTaskLines(pupilFile()); }

    static void answerRight(Form1* f) { ClickOn(f->Befehl[f->ObstZahl]); }
    static void answerWrong(Form1* f) { ClickOn(f->Befehl[f->ObstZahl % 6 + 1]); }

    // The next task, by a right answer and the arrow.
    static void nextTask(Form1* f)
    {
        if (f->Richtig->isHidden())
            answerRight(f);
        ClickOn(f->Neues);
    }

    static bool pictureShown(Form1* f) { return !f->Anzeige1->isHidden(); }

    QString pupilRoot;
};

}  // namespace nuss1test
