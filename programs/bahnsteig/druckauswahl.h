#pragma once
// The print list "Druckliste": up to four decompositions "sum = summand + summand" with one
// summand left blank for the pupil, written into the program's four print slots. Opened by
// the print-quality dialog; OK is its only way out.
#include "controls.h"
#include "form.h"
#include "tasks.h"
#include "togglebutton.h"

#include <array>

namespace bahnsteig {

class DruckAuswahl : public vb::Form {
    Q_OBJECT
public:
    // range: the largest sum (10 or 6); summands go up to range - 1.
    DruckAuswahl(DruckAufgabenTable& table, int range);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    static constexpr int Rows = 4;
    vb::Label* Label1;
    std::array<frame::ToggleButton*, Rows + 1> Check{};   // 1..4: the row is chosen
    std::array<vb::ComboBox*, Rows + 1> Links{};          // the sum
    std::array<vb::ComboBox*, Rows + 1> Mitte{};          // the first summand
    std::array<vb::ComboBox*, Rows + 1> Rechts{};         // the second summand
    vb::CommandButton* Command1;                          // OK

    void Check_Click(int row);
    void Links_Click(int row);
    void Mitte_Click(int row);
    void Rechts_Click(int row);
    void Command1_Click();

private:
    ZerlegungsAufgabe& slot(int row) { return slots_.at(row - 1); }
    // Shows the row's warnings one after the other. False when the program ended meanwhile
    // (this form with it).
    bool checkRow(int row);

    DruckAufgabenTable& slots_;
};

}  // namespace bahnsteig
