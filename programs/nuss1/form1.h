#pragma once
// The main form of Nuss1: one picture of 1 to 6 fruits, six number buttons, the answer label
// and the marks; in the flash display the picture shows only for a moment, with the speed
// buttons to choose how long.
#include "flashdisplay.h"
#include "mathform.h"
#include "taskbag.h"
#include "tasks.h"

#include <array>

namespace nuss1 {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    Form1();

    static frame::ProgramConfig Config();

    // ---- controls ----
    vb::Label* Bezeichnung1;                        // the instruction
    vb::PictureBox* Anzeige1;                       // the fruit picture, stretched
    vb::PictureBox* Falsch;                         // wrong mark; Richtig is the frame's solved mark
    frame::SpeedControl* SpeedControl;              // speed buttons and timer `Zeit`; flash display only
    std::array<vb::CommandButton*, 7> Befehl{};     // answer buttons Befehl1..Befehl6
    vb::Label* Ergebnis;                            // " " until the first task, then the answer given
    vb::CommandButton* Bild1;                       // exit: the frame's exit button
    vb::PictureBox* biltmp;                         // hidden: each worksheet picture before it is drawn

    // ---- task ----
    bool KurzModus = false;     // the flash display, chosen at the start for the whole run
    frame::TaskBag Bag;
    int ObstZahl = 0;           // fruits in the picture: the right answer
    QString BildName;           // picture stem of the task; empty before the first

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyPress(int ascii) override;
    // The answer n of button Befehl(n) or the digit key n.
    void Befehl_Click(int n);
    bool BeforeFirstTask() const override;

    void NewTask() override;
    // Sets up task 1..22: the picture, the right answer, the protocol's task text.
    void ShowTask(int number);

    // ---- worksheets ----
    // Teacher menu "Drucken": the print-quality dialog, then the picture on the screen or
    // every picture of its fruit kind, each with its number.
    void Drucken_Click() override;

private:
    void buildControls();
    void printCurrent();
    void printKind();
};

}  // namespace nuss1
