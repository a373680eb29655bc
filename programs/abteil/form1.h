#pragma once
// The main form of the Abteil programs: the bus or buses with their seats, the question, the
// answer label and buttons, the speed buttons of the flash display, the marks. A task puts
// persons on seats; the child counts them and answers by button or digit key.
#include "build.h"
#include "flashdisplay.h"
#include "mathform.h"
#include "tasks.h"

#include <array>
#include <memory>
#include <vector>

namespace abteil {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    explicit Form1(const AbteilBuild& build = Abteil20());
    ~Form1() override;

    const AbteilBuild& Build() const { return build_; }

    // ---- controls ----
    vb::Label* StartText;
    std::array<vb::PictureBox*, 2> BusBox{};            // Bus, Bus2
    vb::PictureBox* Bus;
    vb::PictureBox* Bus2 = nullptr;                     // two-bus builds only
    std::array<vb::PictureBox*, MaxSeats + 1> Bild{};   // the seats 1..20 (SitzBild); the build's only
    std::array<vb::CommandButton*, MaxSeats + 1> Knopf{};   // answer buttons by their number
    vb::Label* Ergebnis;                                // " " until the first task
    vb::PictureBox* Falsch;
    frame::SpeedControl* SpeedControl;

    // ---- task ----
    int PersonenZahl = 0;   // the right answer
    int KurzModus = 0;      // -1: the flash display
    int KnopfEins = 0;      // 1 while the answer "1" comes from its button
    TaskSource& Tasks() { return *tasks_; }
    bool HasTasks() const { return tasks_ != nullptr; }

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyPress(int ascii) override;
    void Form_Unload() override;
    void Knopf_Click(int index);
    bool BeforeFirstTask() const override;

    void NewTask() override;
    void ClearScene();
    void CheckAnswer();

    // ---- worksheets ----
    // Teacher menu "Drucken": the print-quality dialog with the print list of seat patterns,
    // then the current task or the chosen patterns on A4.
    void Drucken_Click() override;
    // The screen's scene on one page, every seat as it shows.
    void PrintCurrentSheet();
    // The chosen seat patterns, two a page; slots 3 and 4 on the second page.
    void PrintChosenSheets();
    // Every seat shows its Tag's picture again.
    void RestoreSeats();

private:
    void buildControls();
    void loadPictures();
    void showBuses(bool on);
    QString seatStem(int k, bool taken) const;
    // The picture of seat k, its bus drawn at (x0, y0) cm.
    void paintSeat(int k, double x0, double y0);

    const AbteilBuild& build_;
    std::unique_ptr<TaskSource> tasks_;
};

}  // namespace abteil
