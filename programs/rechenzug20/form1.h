#pragma once
// The main form of Rechenzug20: two buses with 10 seats each, 10 standing places in front of
// them, the equation with the answer box, eleven number buttons and the operation switch.
#include "busgeometry.h"
#include "busworksheets.h"
#include "mathform.h"
#include "sceneview.h"
#include "tasks.h"
#include "taskbag.h"

#include <array>

namespace rechenzug20 {

// Places of the seats inside a bus picture, in pixels: the screen's layout, which the
// worksheets repeat on paper; the bus pictures are drawn to the same numbers.
inline constexpr const auto& SeatLeft = kq::SmallBus.seatLeft;
constexpr int SeatTopRow = kq::SmallBus.seatTop[0];      // seats 1..5 of a bus
constexpr int SeatBottomRow = kq::SmallBus.seatTop[1];   // seats 6..10
// Centimetres on paper for one screen pixel.
constexpr double CmPerPixel = kq::CmPerScreenPixel;

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    Form1();

    static frame::ProgramConfig Config();

    // ---- controls ----
    vb::PictureBox* Bus;
    vb::PictureBox* Bus2;
    std::array<vb::PictureBox*, Seats + 1> Bild{};      // 1..20
    vb::Label* Label1;                                  // grey strip behind the places
    std::array<vb::PictureBox*, Places + 1> Männle{};  // 1..10
    vb::PictureBox* B11;                                // the equation
    vb::Label* Sum1;
    vb::Label* Plusminus;
    vb::Label* Sum2;
    vb::Label* Bezeichnung4;
    vb::Label* Ergebnis;
    vb::PictureBox* Falsch;
    std::array<vb::CommandButton*, 11> Befehl{};        // 0..10
    vb::OptionButton* Chgplus;
    vb::OptionButton* Chgminus;
    vb::PictureBox* xtemp;
    std::array<vb::PictureBox*, 31> MännleTmp{};       // 1..30, hidden; hold print pictures

    // ---- task ----
    int Rechenart = Addition;
    QString AufgabenCode;
    int Zahl1 = 0;
    int Zahl2 = 0;
    int KnopfEingabe = 0;
    frame::TaskBag AdditionBag;
    frame::TaskBag SubtractionBag;
    const Scene& TheScene() const { return scene_; }
    int NochZuBewegen() const { return scene_.NochZuBewegen(); }

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyPress(int ascii) override;
    void Befehl_Click(int index);
    void Chgplus_Click();
    void Chgminus_Click();
    void Männle_MouseDown(int index);
    void Bild_MouseDown(int index);
    void Männle_DragDrop(int index, QWidget* source);
    void Bild_DragDrop(int index, QWidget* source);

    void NewTask() override;
    // Clears the scene and lays out row 1..36 of the current operation's table.
    void ShowTask(int row);
    void ClearScene();
    void CheckAnswer();

    void ReleaseCursor() override;

    // ---- worksheets ----
    // Teacher menu "Drucken": the frame's worksheet run with this program's two sheets.
    void Drucken_Click() override;
    // This program's two sheets for the frame's worksheet run.
    frame::BusWorksheet Worksheet();
    // The print pictures the chosen-task sheets draw from: crossed-out persons in
    // MännleTmp(1..10), seated persons on every seat, standing persons in Männle(1..10).
    void LoadChosenTaskPictures();
    // The task on the screen as it was posed, on one page.
    void PrintCurrentScene();

private:
    void buildControls();
    void loadPictures();
    void captionButtons();
    void CancelDrop(QWidget* source);
    // One task of the print list, the top of its buses `y0` cm down the page.
    void printScene(int a, const QString& sign, int b, double y0);

    Scene scene_;
    frame::SceneView view_{*this, scene_};
    QPixmap handIcon_;
};

}  // namespace rechenzug20
