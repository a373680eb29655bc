#pragma once
// Netzpult, the network options editor: one dialog over the default option files of all three
// families in the installation folder (its own folder), and the installation's reading word
// list. While it is open it holds the three option files, so a second dialog here or on
// another computer is refused; OK writes all three and ends the program, and nothing else
// leaves it.
#include "form.h"
#include "optionfiles.h"
#include "optionslogic.h"
#include "singleinstance.h"
#include "widgets.h"

#include <memory>

namespace netoptions {

using launcher::BildKnopf;
using launcher::WrapCheckBox;

// "Die Änderungen werden ... übernommen.", shown when OK wrote a changed value.
QString NeustartHinweisText();

class Netzpult : public vb::Form {
public:
    Netzpult();

    // ---- controls, in tab order ----
    WrapCheckBox* HGrund;
    WrapCheckBox* TVis;
    vb::Frame* Rahmen1;                // "Farbtiefe"
    vb::OptionButton* Option1;         // low colour
    vb::OptionButton* Option2;         // high colour
    vb::CommandButton* Command1;       // OK, also Enter and Esc
    vb::CommandButton* Command2;       // Hilfe
    WrapCheckBox* Auflösung;
    WrapCheckBox* Check1;              // speech output
    WrapCheckBox* Buchstaben;          // capitals only
    WrapCheckBox* FehlerWeiter;
    WrapCheckBox* Proto;
    vb::Frame* Frame1;                 // own initial-sound table
    WrapCheckBox* Opt_AnlautTippkasten;
    WrapCheckBox* Opt_AnlautKritzelbuch;
    BildKnopf* Command4;               // "Weitere Infos" on the initial-sound table
    vb::Frame* Frame4;                 // own pictures
    WrapCheckBox* optEigeneBilder;
    BildKnopf* Command3;               // "Weitere Infos" on own pictures
    WrapCheckBox* ProtSave;
    vb::Label* Label1;
    vb::Frame* Frame2;                 // the reading word list
    vb::CommandButton* Command5;       // "Wortliste wiederherstellen"
    vb::CommandButton* Command6;       // "Wortliste neu erstellen"
    vb::CommandButton* Command7;       // "Wortliste bearbeiten"

    launcher::OptionsDialogLogic& Logic() { return *logic_; }

    // ---- handlers ----
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

    // The editor's mode for the next opening (frame::WordListEditor::Mode); kept between uses.
    int WortlisteModus = 0;

private:
    void NeustartHinweis();
    void showEditor();

    std::unique_ptr<launcher::OptionsDialogLogic> logic_;
    std::unique_ptr<vb::SingleInstance> instance_;
    launcher::OptionLock lock_;
};

}  // namespace netoptions
