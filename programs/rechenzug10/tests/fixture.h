#pragma once
// What the form and print tests of Rechenzug10 and Rechenzug6 share: a fresh program folder
// from the stage, a start of either build with options and a command line, a task row set up
// by its number and the check that the scene shows its Tags.
#include "drag.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "ruvorglobal.h"

#include <QTest>

namespace rechenzug10 {

class Rechenzug10Test : public frametest::MathProgramTest {
protected:
    // The application title comes with the build at the start.
    void SetUp() override { SetUpProgram(QString(), QStringLiteral(STAGE_RUVOR)); }

    static frame::MathOptions options(int protSave = 0, int proto = 0)
    {
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptProtSave = protSave};
    }

    // nullptr when the start ended the program.
    Form1* start(const Build& build, const QString& command = {}, const frame::MathOptions& o = options())
    {
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(o));
        return startWith(build, command);
    }

    // A start on the option file that is there.
    static Form1* startWith(const Build& build, const QString& command)
    {
        vb::SetAppTitle(build.appTitle);
        vb::SetCommand(command);
        return StartForm<Form1>(build);
    }

    // Row `row` of the operation's table on the screen, the mode chosen as a child does.
    static void showRow(Form1* f, int addMode, int row)
    {
        if (f->AddMode != addMode)
            ClickOn(addMode == Addition ? static_cast<QWidget*>(f->Chgplus) : f->Chgminus);
        f->ShowTask(row);
    }

    // The row of a task "a + b" or "a - b" in the build's table.
    static int rowOf(const Build& build, int addMode, int a, int b)
    {
        for (int r = 1; r <= build.tasks; ++r) {
            const TaskCode c = ParseTask(addMode == Addition ? AdditionTask(build, r) : SubtractionTask(build, r));
            if (c.operandA == a && c.operandB == b)
                return r;
        }
        return 0;
    }

    // Every seat and place of the build shows the picture, Tag, pointer and frame of its state.
    static void expectSceneShown(Form1* f)
    {
        const frame::BusScene& s = f->TheScene();
        for (int i : f->TheBuild().seats) {
            const bool taken = s.SeatTag(i) == frame::SeatTaken;
            EXPECT_EQ(f->Bild[i]->Tag, taken ? "6" : "5") << "seat " << i;
            EXPECT_TRUE(shows(f, f->Bild[i], QStringLiteral("%1%2").arg(taken ? "M" : "B").arg(i))) << "seat " << i;
            EXPECT_EQ(f->Bild[i]->MousePointer, 0) << "seat " << i;
        }
        for (int j = 1; j <= Places; ++j) {
            const bool taken = s.PlaceTag(j) == frame::PlaceTaken;
            EXPECT_EQ(f->Männle[j]->Tag, taken ? "1" : "0") << "place " << j;
            EXPECT_TRUE(shows(f, f->Männle[j], taken ? "Mrot" : "Mleer")) << "place " << j;
            EXPECT_EQ(f->Männle[j]->MousePointer, taken ? 99 : 0) << "place " << j;
            EXPECT_EQ(f->Männle[j]->Border(), s.Framed(j)) << "place " << j;
        }
    }

    // The scene, the equation and the count of persons to move are those of the task string.
    static void expectSceneIsTask(Form1* f)
    {
        const TaskCode code = ParseTask(f->TaskString);
        ASSERT_EQ(code.operandA, f->OperandA);
        ASSERT_EQ(code.operandB, f->OperandB);
        for (int i : f->TheBuild().seats)
            EXPECT_EQ(f->Bild[i]->Tag, code.seat[i] ? "6" : "5") << "seat " << i;
        for (int j = 1; j <= Places; ++j) {
            EXPECT_EQ(f->Männle[j]->Tag, code.place[j] ? "1" : "0") << "place " << j;
            EXPECT_EQ(f->Männle[j]->Border(), f->AddMode == Subtraction && j <= f->OperandB) << "place " << j;
        }
        EXPECT_EQ(f->Sum1->Caption(), QString::number(code.operandA));
        EXPECT_EQ(f->Sum2->Caption(), QString::number(code.operandB));
        EXPECT_EQ(f->Plusminus->Caption(), f->AddMode == Addition ? "+" : "-");
        EXPECT_EQ(f->FiguresLeft(), code.operandB);
        EXPECT_TRUE(f->Ergebnis->Caption().isEmpty());
        EXPECT_TRUE(f->Richtig->isHidden());
        EXPECT_TRUE(f->Falsch->isHidden());
        expectSceneShown(f);
    }

    static int expected(Form1* f) { return Expected(f->AddMode, f->OperandA, f->OperandB); }

    static void answerRight(Form1* f) { ClickOn(f->Zahlknopf[expected(f)]); }
    static void answerWrong(Form1* f) { ClickOn(f->Zahlknopf[expected(f) == 0 ? 1 : 0]); }
};

}  // namespace rechenzug10
