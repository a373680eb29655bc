#pragma once
// A minimal math program on the frame: the shared start-up steps in their order, a task
// counter for a scene and an answer check that only knows right and wrong.
#include "mathform.h"
#include "ruvorglobal.h"

namespace testshell {

class TestProgram : public frame::MathForm {
public:
    TestProgram() : frame::MathForm(Config())
    {
        SetInnerSize(9585, 6360);
    }

    static frame::ProgramConfig Config()
    {
        frame::ProgramConfig c;
        c.caption = QStringLiteral("Testprogramm ;   <F6> für Lehrermenü");
        c.protocolTitle = QStringLiteral("Testprogramm");
        c.helpId = 10;
        c.fixedLetters = QStringLiteral("AB");
        return c;
    }

    void Form_Load() override
    {
        if (!StartupBegin())
            return;
        StartupFixedMode([this](QChar letter) { fixedLetter = letter; });
        if (!StartupProtocol())
            return;
        if (!firstTaskWaits)
            NewTask();
    }

    bool BeforeFirstTask() const override { return firstTaskWaits && task == 0; }

    void NewTask() override
    {
        ++task;
        Richtig->hide();
        BeginAnswer();
        if (HasProto()) {
            Proto().Aufgabe = QStringLiteral("Aufgabe %1").arg(task);
            Proto().NeueAufgabe = -1;
        }
    }

    // What a program's answer check does with the child's answer.
    void answer(bool right)
    {
        Richtig->setVisible(right);
        (void)CountAnswer(right);
    }

    // The program's flash display: the first task comes with the first click on "Neues".
    static inline bool firstTaskWaits = false;
    int task = 0;          // tasks set up so far; the current one is number `task`
    QChar fixedLetter;     // what the fixed-mode step handed to the program
};

}  // namespace testshell
