#pragma once
// The print-quality dialog shown before a worksheet is printed: quality, colour mode and
// whether the current task or the chosen tasks are printed.
#include "controls.h"
#include "form.h"

#include <functional>

namespace frame {

class Qualitaet : public vb::Form {
    Q_OBJECT
public:
    Qualitaet();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    vb::Frame* Frame1;
    vb::OptionButton* Option2;   // draft -1
    vb::OptionButton* Option1;   // low -2
    vb::OptionButton* Option3;   // medium -3
    vb::OptionButton* Option4;   // high -4
    vb::Frame* Frame2;
    vb::OptionButton* Option5;   // colour
    vb::OptionButton* Option6;   // black and white
    vb::Label* Label1;
    vb::Frame* Frame3;
    vb::OptionButton* aktuelle;
    vb::OptionButton* alle;
    vb::CommandButton* Command1; // OK
    vb::CommandButton* Command2; // Abbrechen
    vb::CommandButton* Auswahl;

    void Command1_Click();
    void Command2_Click();
    void alle_Click();
    void aktuelle_Click();
    void Auswahl_Click();
};

// Loads the dialog, lets `prepare` set up its choices (captions, which options show), shows
// it modally and tells whether to print: OK pressed and `form` still there to print.
bool AskPrintQuality(vb::Form& form, const std::function<void(Qualitaet&)>& prepare);

// The dialog of a worksheet run with a print list: DruckArt 11, both choices shown, "Aktuelle
// Aufgabe" chosen and the other one captioned "Ausgewählte Aufgaben", which opens the list.
// True when the teacher answered with OK and `form` is still there to print.
bool AskPrintWithList(vb::Form& form);

// The dialog of a worksheet run that prints the same sheets every time: only `alle` shown,
// chosen and captioned `caption`; the current task is not offered. True when the teacher
// answered with OK and `form` is still there to print.
bool AskPrintAllOnly(vb::Form& form, const QString& caption);

}  // namespace frame
