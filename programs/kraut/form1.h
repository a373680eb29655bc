#pragma once
// The main form of Kraut: the meadow with eleven dandelions, the vase, the target number, the
// check button "fertig" and the frame's buttons. A child drags as many dandelions into the
// vase as the number says and presses the check button.
#include "mathform.h"
#include "taskbag.h"
#include "tasks.h"

#include <array>

namespace kraut {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    Form1();

    static frame::ProgramConfig Config();

    // ---- controls ----
    vb::PictureBox* Wiese;                              // the meadow
    std::array<vb::PictureBox*, Flowers + 1> Bild{};    // dandelions 1..11 inside the meadow
    vb::PictureBox* Vase;                               // Tag "157": a drag from it is a vase drag
    vb::Label* Bezeichnung1;                            // the target number
    vb::CommandButton* Bild12;                          // the check button "fertig"
    vb::PictureBox* Falsch;
    vb::PictureBox* BilTmp;                             // hidden; holds a vase while printing

    // ---- task ----
    int VasenZahl() const { return scene_.VasenZahl(); }
    int ZielZahl = 0;
    int MaxZahl = 0;
    frame::TaskBag Bag;

    // ---- handlers ----
    void Form_Load() override;
    void Form_Unload() override;
    void NewTask() override;
    void Bild12_Click();
    void Bild_MouseDown(int index);
    void Vase_MouseDown();
    void Vase_DragDrop(QWidget* source);
    // The meadow and every dandelion standing on it.
    void Wiese_DragDrop(QWidget* source);
    // The target number, the buttons, the marks and the form itself, and a drag that ends
    // where nothing takes it: whatever was carried goes back where it came from.
    void Form_DragDrop(QWidget* source);

    // ---- worksheet (worksheets.cpp) ----
    // Teacher menu "Drucken": the print-quality dialog with its one choice, then the page of
    // the meadow and the seven vases holding 0 to 6 dandelions with their numbers.
    void Drucken_Click() override;

private:
    void buildControls();
    void loadPictures();
    // What a drag carries: a dandelion 1..11, FromVase, or -1 for nothing of this form.
    int carried(QWidget* source) const;
    bool solved() const { return !Richtig->isHidden(); }
    // The dandelions and the vase show the scene.
    void showScene();
    // A drag still running ends as a drop on the form would end it.
    void endDrag();
    void printPage();

    Scene scene_;
};

}  // namespace kraut
