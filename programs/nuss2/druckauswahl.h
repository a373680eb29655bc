#pragma once
// The print list "Druckliste": up to 8 of the 36 comparisons of two counts 1..6 and the fruit
// kind they are drawn in. Opened by the print-quality dialog; confirmed marks come back when
// it is opened again in the same print run.
#include "controls.h"
#include "form.h"
#include "tasks.h"

#include <array>

namespace nuss2 {

// What the print list hands to the worksheets and keeps for its next opening.
struct PrintChoice {
    static constexpr int Kind = 11;          // element of DruckAufgaben: the fruit kind 1..3
    static constexpr int RestoreMarker = 44; // element of DruckMarken: -1 after an accepted OK
    // 1..10: the task codes 10 x L + R of the marked items in list order, 0 behind the last.
    std::array<int, 45> DruckAufgaben{};
    // 0..35: the marks at the last accepted OK (-1 marked).
    std::array<int, 45> DruckMarken{};

    // A new print run: nothing of an earlier run is shown or printed.
    void StartRun();
};

class DruckAuswahl : public vb::Form {
    Q_OBJECT
public:
    explicit DruckAuswahl(PrintChoice& choice);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    vb::Label* Label1;
    vb::ListBox* List1;                  // 36 items "1=1" .. "6=6", a check box each
    vb::Label* Label2;
    vb::OptionButton* Apfel;
    vb::OptionButton* Erdbeere;
    vb::OptionButton* Zitrusfrüchte;
    vb::CommandButton* Command1;         // OK

    void List1_Click();
    void Command1_Click();

private:
    std::array<bool, ListItems> marks() const;

    PrintChoice& d_;
};

}  // namespace nuss2
