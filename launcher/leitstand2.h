#pragma once
// The range chooser of programs that exist for several number ranges: one button per range,
// each keeping its number wherever it stands, and "Zurück".
#include "form.h"
#include "widgets.h"

namespace launcher {

class Leitstand2 : public vb::Form {
public:
    Leitstand2();

    BildKnopf* B1;        // range 6
    BildKnopf* B2;        // range 10
    BildKnopf* B3;        // range 20
    BildKnopf* Command1;  // "Zurück"

    void Form_Load() override;
    void B_Click(int choice);
    void Command1_Click();
};

}  // namespace launcher
