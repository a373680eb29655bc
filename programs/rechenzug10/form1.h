#pragma once
// The main form of Rechenzug10 and Rechenzug6: one bus with 10 (6) seats, five standing places
// on a grey platform in front of it, the equation with the answer box, the number buttons,
// the operation switch and the frame's buttons.
#include "busscene.h"
#include "mathform.h"
#include "sceneview.h"
#include "taskbag.h"
#include "tasks.h"

#include <array>

namespace rechenzug10 {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    explicit Form1(const Build& build);

    static frame::ProgramConfig ConfigOf(const Build& build);
    const Build& TheBuild() const { return build_; }

    // ---- controls ----
    vb::PictureBox* Bus;
    std::array<vb::PictureBox*, Seats + 1> Bild{};       // seats 1..10; nullptr where the build has none
    vb::Label* Label1;                                   // the grey platform behind the places
    std::array<vb::PictureBox*, Places + 1> Männle{};   // standing places 1..5
    std::array<vb::PictureBox*, Places + 1> MännleA{};  // Männle1a..5a, hidden; crossed-out persons to print
    vb::PictureBox* xtemp;                               // hidden; the carried person's picture
    vb::PictureBox* Bild13;                              // the equation row
    vb::Label* Sum1;
    vb::Label* Plusminus;
    vb::Label* Sum2;
    vb::Label* Bezeichnung4;                             // "="
    vb::Label* Ergebnis;                                 // the answer
    // The number buttons by their value, "0".."10" (Befehl3, 4, 7, 9, 11, 2, 5, 6, 8, 10, 12);
    // nullptr above the build's range.
    std::array<vb::CommandButton*, 11> Zahlknopf{};
    vb::OptionButton* Chgplus;
    vb::OptionButton* Chgminus;
    vb::PictureBox* Falsch;

    // ---- task ----
    int AddMode = Addition;
    QString TaskString;
    int OperandA = 0;
    int OperandB = 0;
    int OneFromButton = 0;       // 1 while the "1" of its button is judged
    frame::TaskBag AdditionBag;
    frame::TaskBag SubtractionBag;
    const frame::BusScene& TheScene() const { return scene_; }
    int FiguresLeft() const { return scene_.FiguresLeft(); }
    int DragSource() const { return view_.DragSource(); }

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyPress(int ascii) override;
    void Zahlknopf_Click(int value);
    void Chgplus_Click();
    void Chgminus_Click();
    void Bild_MouseDown(int index);
    void Bild_DragDrop(int index, QWidget* source);
    void Männle_MouseDown(int index);
    void Männle_DragDrop(int index, QWidget* source);
    // Every other control and the form refuse a person: it goes back where it came from.
    void RefuseDrop(QWidget* source);

    void NewTask() override;
    // Clears the scene and lays out row 1.. of the current operation's table.
    void ShowTask(int row);
    void ClearScene();
    void CheckAnswer();
    // Ends a drag still running; the carried person goes home.
    void ReleaseCursor() override;

    // ---- worksheets (worksheets.cpp) ----
    // Teacher menu "Drucken": the frame's worksheet run with this program's two sheets.
    void Drucken_Click() override;
    // The print pictures the chosen-task sheets draw from: waiting persons in Männle(1..5),
    // crossed-out ones in MännleA(1..5), a seated person on every seat.
    void LoadChosenTaskPictures();
    // One task of the print list, the top of its bus `y0` cm down the page.
    void PrintTask(int a, const QString& sign, int b, double y0);
    // The task on the screen as it was posed, on one page.
    void PrintCurrentScene();

private:
    void buildControls();
    void loadPictures();

    const Build& build_;
    frame::BusScene scene_{{Seats, Places, false}};
    frame::SceneView view_{*this, scene_};
};

}  // namespace rechenzug10
