#pragma once
// The options dialog of the launcher: the global options of all three families, written to
// the user's three option files on OK. While it is open it holds the files, so a second
// dialog (here or on another computer) is refused.
#include "form.h"
#include "optionfiles.h"
#include "optionslogic.h"
#include "widgets.h"

#include <memory>

namespace launcher {

class Form2 : public vb::Form {
public:
    Form2();

    vb::Frame* Rahmen1;
    vb::OptionButton* Option1;
    vb::OptionButton* Option2;
    WrapCheckBox* HGrund;
    WrapCheckBox* TVis;
    WrapCheckBox* Auflösung;
    vb::Label* Label1;
    vb::Frame* Frame4;
    WrapCheckBox* optEigeneBilder;
    vb::CommandButton* Command3;
    WrapCheckBox* Check1;
    WrapCheckBox* Buchstaben;
    WrapCheckBox* Proto;
    WrapCheckBox* ProtSave;
    WrapCheckBox* FehlerWeiter;
    vb::Frame* Frame1;
    WrapCheckBox* Opt_AnlautKritzelbuch;
    WrapCheckBox* Opt_AnlautTippkasten;
    vb::CommandButton* Command4;
    vb::CommandButton* Command1;   // OK, also Enter and Esc
    vb::CommandButton* Command2;   // Hilfe

    OptionsDialogLogic& Logic() { return *logic_; }

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command1_Click();
    void Command2_Click();

private:
    void Neustart();

    std::unique_ptr<OptionsDialogLogic> logic_;
    OptionLock lock_;
};

}  // namespace launcher
