#pragma once
// Nuss1 as the form and print tests start it: the stage's program folder, an option file, a
// command line and the display chosen in the start form.
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"
#include "tasks.h"

namespace nuss1test {

using frame::G;
using namespace nuss1;

constexpr int Long = 1;
constexpr int Flash = 2;

class Nuss1Test : public frametest::MathProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Nüsse 1"), QStringLiteral(STAGE_RUVOR)); }

    static frame::MathOptions options(int protSave = 0, int proto = 0, int fehlerWeiter = 0)
    {
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptFehlerWeiter = fehlerWeiter, .OptProtSave = protSave};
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
};

}  // namespace nuss1test
