#pragma once
// The options dialog's rules apart from its form: what the boxes show for the values read,
// how the screen boxes hold each other in check, what OK takes from the boxes and whether a
// value changed. The launcher's dialog and the network options editor each build their own
// form and hand their controls to one of these.
#include "controls.h"
#include "optionfiles.h"

namespace launcher {

// The controls the rules work on; any form that has them can use the rules.
struct OptionControls {
    vb::OptionButton* Option1 = nullptr;           // low colour: OptFarbtiefe 1
    vb::OptionButton* Option2 = nullptr;           // high colour: OptFarbtiefe 2
    vb::CheckBox* HGrund = nullptr;
    vb::CheckBox* TVis = nullptr;
    vb::CheckBox* Auflösung = nullptr;
    vb::CheckBox* Check1 = nullptr;                // speech output
    vb::CheckBox* Buchstaben = nullptr;            // capitals only
    vb::CheckBox* Proto = nullptr;
    vb::CheckBox* ProtSave = nullptr;
    vb::CheckBox* FehlerWeiter = nullptr;
    vb::CheckBox* optEigeneBilder = nullptr;
    vb::CheckBox* Opt_AnlautKritzelbuch = nullptr;
    vb::CheckBox* Opt_AnlautTippkasten = nullptr;
    vb::CommandButton* Command3 = nullptr;         // "Weitere Infos" on own pictures
    vb::CommandButton* Command4 = nullptr;         // "Weitere Infos" on the initial-sound table
};

// The controls of a form that names them as the options dialog does.
template <class F>
OptionControls OptionControlsOf(F& f)
{
    return {f.Option1, f.Option2, f.HGrund, f.TVis, f.Auflösung, f.Check1, f.Buchstaben, f.Proto,
            f.ProtSave, f.FehlerWeiter, f.optEigeneBilder, f.Opt_AnlautKritzelbuch,
            f.Opt_AnlautTippkasten, f.Command3, f.Command4};
}

// The texts of the two "Weitere Infos" buttons.
QString EigeneBilderInfo();
QString AnlautInfo();

class OptionsDialogLogic {
public:
    // Wires the Click handlers of the controls.
    explicit OptionsDialogLogic(const OptionControls& controls);

    // Shows the values read and keeps them for the change test.
    void ShowValues(const OptionValues& loaded);
    // The values as the boxes hold them now (OK).
    OptionValues Collect() const;
    // True when a value the teacher can change differs from the one loaded.
    bool Changed(const OptionValues& now) const;
    const OptionValues& Loaded() const { return loaded_; }

    void Auflösung_Click();
    void HGrund_Click();
    void TVis_Click();
    void Option1_Click();
    void Option2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    OptionControls c_;
    int farbtiefe_ = 1;     // held: loaded, or set by the last option click
    OptionValues loaded_;
};

}  // namespace launcher
