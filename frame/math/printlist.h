#pragma once
// The print list "Druckliste" of the bus programs: up to four tasks "a + b" or "a - b" for a
// worksheet, written into the four print slots of the frame globals. Opened by the
// print-quality dialog; each program gives its ranges.
#include "controls.h"
#include "form.h"
#include "togglebutton.h"

#include <array>

namespace frame {

struct PrintListLimits {
    int maxFirst;         // first numbers 0..maxFirst
    int maxSecond;        // second numbers 1..maxSecond
    int maxSum;           // the largest sum
};

class DruckAuswahl : public vb::Form {
    Q_OBJECT
public:
    explicit DruckAuswahl(PrintListLimits limits);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    static constexpr int Rows = 4;
    vb::Label* Label1;
    std::array<ToggleButton*, Rows + 1> Check{};   // 1..4
    std::array<vb::ComboBox*, Rows + 1> Links{};
    std::array<vb::ComboBox*, Rows + 1> Mitte{};
    std::array<vb::ComboBox*, Rows + 1> Rechts{};
    vb::CommandButton* Command1;

    void Check_Click(int row);
    void Links_Click(int row);
    void Mitte_Click(int row);
    void Rechts_Click(int row);
    void Command1_Click();

private:
    // Warns when the row's task leaves the range; false then.
    bool rangeCheck(int row);

    PrintListLimits limits_;
};

// The print-quality dialog's "Ausgewählte Aufgaben" opens this list with these limits.
void UsePrintList(PrintListLimits limits);

}  // namespace frame
