#pragma once
// Zeilenturm1's chooser and start-up: two big buttons for the exercises, the menu "Wortliste"
// (edit, new list, restore) and "ENDE". Started for a supervised block ("A" or "B" at the end
// of the command line) it goes straight into that exercise and is never seen. "Hauptmenü" of
// an exercise makes a new chooser, whose start-up runs again.
#include "controls.h"
#include "form.h"

namespace zeilenturm1 {

class Form1 : public vb::Form {
    Q_OBJECT
public:
    Form1();

    // ---- controls ----
    vb::CommandButton* Bild1;   // Bildwort
    vb::CommandButton* Bild2;   // Wortbild
    vb::Menu* endee;            // "ENDE"
    vb::Menu* sasd;             // "Wortliste"
    vb::Menu* bearbeiten;
    vb::Menu* asd;
    vb::Menu* erstell;
    vb::Menu* vgo8;
    vb::Menu* wieder;
    vb::Menu* dasmenu;          // "Lehrermenü", shown by F6
    vb::Menu* Hilfe;

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload() override;
    void Bild1_Click();
    void Bild2_Click();
    void bearbeiten_Click();
    void erstell_Click();
    void wieder_Click();
    void Hilfe_Click();

    static constexpr int HelpId = 5;
    // The user's working list.
    static QString WordListPath();

private:
    template <class Exercise> void startExercise();
    void startNote();
    void fixedMode(QChar exercise);

    bool returnOnUnload_ = false;   // ReturnOnUnload: this unload ends the program's work
};

}  // namespace zeilenturm1
