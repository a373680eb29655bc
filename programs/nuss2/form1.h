#pragma once
// The main form of Nuss2: two fruit pictures side by side, the three big labels for the left
// count, the sign and the right count, the six left-count buttons, the six right-count
// buttons and the three sign buttons that answer them.
#include "druckauswahl.h"
#include "mathform.h"
#include "taskbag.h"
#include "tasks.h"

#include <array>

namespace nuss2 {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    Form1();

    static frame::ProgramConfig Config();

    // ---- controls ----
    vb::PictureBox* Anzeige1;                       // left fruit picture, stretched
    vb::PictureBox* Anzeige2;                       // right fruit picture, stretched
    vb::Label* Links;                               // entered left count
    vb::Label* Zeichen;                             // entered sign
    vb::Label* Rechts;                              // entered right count
    vb::PictureBox* RLinks;                         // panel of the left-count buttons
    vb::PictureBox* RRechts;                        // panel of the right-count buttons
    std::array<vb::CommandButton*, 17> Befehl{};    // 1..6 left, 7..10, 13, 14 right, 15 ">", 16 "<"
    vb::CommandButton* Gleich;                      // "="
    vb::PictureBox* Falsch;                         // wrong mark; Richtig is the frame's solved mark
    vb::CommandButton* Bild1;                       // exit: the frame's exit button
    vb::PictureBox* biltmp1;                        // hidden: the chosen comparison's pictures
    vb::PictureBox* Biltmp2;                        // while they are printed

    // The answer button of a group that writes `value` ("4", "<").
    vb::CommandButton* Key(Group group, const QString& value) const;

    // ---- task ----
    int SollLinks = 0;
    int SollRechts = 0;
    QString SollZeichen;
    frame::TaskBag Bag;
    PrintChoice Druck;                              // the print list's choice, for the run

    // Where the child is in the answer: the buttons that can be pressed say it.
    enum class State { Left, Right, Sign, Solved };
    State AnswerState() const;

    // ---- handlers ----
    void Form_Load() override;
    // The one handler of the fifteen answer buttons: the key's value into its label, the
    // press judged at once, the next buttons shown.
    void Befehl_Click(const AnswerKey& key);
    // Judges the whole entry; false when the program ended in the protocol's box meanwhile.
    [[nodiscard]] bool CheckAnswer();

    void NewTask() override;
    // Sets up task 1..44 with the answer area in its start state.
    void ShowTask(int number);

    // ---- worksheets ----
    // Teacher menu "Drucken": the print-quality dialog with the print list, then the chosen
    // comparisons four a page, or the comparison on the screen.
    void Drucken_Click() override;

private:
    void buildControls();
    vb::CommandButton* button(const AnswerKey& key) const;
    vb::Label* labelOf(Group group) const;
    void showSigns(bool on);
    void printChosen();
    void printCurrent();
};

}  // namespace nuss2
