#pragma once
// The start menu: two children or a child against the computer, for the computer game the
// child's side ("+" red, "-" yellow), the game time, start and end of the program. Each
// opening is a new form in its first state.
#include "controls.h"
#include "form.h"

namespace kegeln {

class Form1;

class Form3 : public vb::Form {
    Q_OBJECT
public:
    explicit Form3(Form1& main);
    // The pictures the menu shows.
    static QStringList Pictures();

    // ---- controls ----
    vb::Frame* Frame1;              // holds the mode buttons as one group
    vb::OptionButton* Bild4;        // "2 Spieler"
    vb::OptionButton* Bild6;        // "Computergegner"
    vb::OptionButton* Chgplus;      // the child plays red
    vb::OptionButton* Chgminus;     // the child plays yellow
    vb::CommandButton* Bild7;       // "Spiel starten"
    vb::CommandButton* Bild5;       // end of the program
    vb::Label* Label1;              // "Spielzeit:"
    vb::CommandButton* Befehl2;     // "5 Minuten"
    vb::CommandButton* Befehl3;     // "10 Minuten"
    vb::PictureBox* Picture1;

    // ---- handlers ----
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Befehl2_Click();
    void Befehl3_Click();
    void Bild4_Click();
    void Bild6_Click();
    void Chgplus_Click();
    void Chgminus_Click();
    void Bild7_Click();
    void Bild5_Click();

private:
    void boldTime(vb::CommandButton* on, vb::CommandButton* off);

    Form1& main_;
};

}  // namespace kegeln
