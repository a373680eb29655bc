#pragma once
// The main form of Ankunft: a bus with ten seats, the grey platform below it with ten waiting
// figures, the target number, the check button "fertig" and the frame's buttons.
#include "mathform.h"
#include "taskbag.h"
#include "tasks.h"

#include <array>

namespace ankunft {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    Form1();

    static frame::ProgramConfig Config();

    // ---- controls ----
    vb::PictureBox* Bus;
    std::array<vb::PictureBox*, Seats + 1> Bild{};      // seats 1..10 inside the bus
    vb::Label* Label1;                                  // the grey platform
    std::array<vb::PictureBox*, Places + 1> Männle{};  // platform places 1..10
    vb::Label* Ergebnis;                                // the target number
    vb::CommandButton* Bild12;                          // the check button "fertig"
    vb::PictureBox* Falsch;
    vb::PictureBox* xtemp;                              // hidden; the carried figure's picture

    // ---- task ----
    int SollZahl = 0;
    int DragFrom = 0;        // where the carried figure came from: 0 the platform, 1..10 a seat
    frame::TaskBag Bag;
    const Scene& TheScene() const { return scene_; }

    // ---- handlers ----
    void Form_Load() override;
    void Bild12_Click();
    void Bild_MouseDown(int index);
    void Bild_DragDrop(int index, QWidget* source);
    void Männle_MouseDown(int index);
    // The platform drop of Label1 and every place: which place was hit plays no part.
    void Platform_DragDrop(QWidget* source);
    // Every other control and the form refuse a figure: it goes back where it came from.
    void RefuseDrop(QWidget* source);

    void NewTask() override;
    void ClearScene();
    void Ausgangslage();
    // Ends a drag still running; the carried figure goes back where it came from.
    void ReleaseCursor() override;

    // ---- worksheets (worksheets.cpp) ----
    // Teacher menu "Drucken": the print-quality dialog, then four pages: a row of ten
    // figures and buses holding 0 to 10 of them, three a page.
    void Drucken_Click() override;
    // One bus with MAnzahl seated figures and the number beside it, its top MK cm down.
    void MDruck(int MAnzahl, double MK);

private:
    void buildControls();
    void loadPictures();
    Spot spotOf(QWidget* source) const;
    void showSeat(int i);
    void showPlace(int j);
    // Seats and places show their Tag state again (after the print borrowed them).
    void RestoreScenePictures();
    void printPages();

    Scene scene_;
};

}  // namespace ankunft
