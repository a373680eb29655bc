/*
 * Applies the options dialog's rules to control pointers handed in. ShowValues fills the boxes
 * from the values read and keeps a copy. Collect reads the boxes back into OptionValues, and
 * Changed compares that result with the copy. The colour depth is never read from its buttons:
 * farbtiefe_ holds it, set by ShowValues and the two option clicks. The handlers capture this, so
 * the logic must live as long as its controls can be clicked.
 */
#include "optionslogic.h"

#include "app.h"

namespace launcher {

namespace {

// A checked box becomes -1 and an unchecked one 0, the form of the -1/0 fields.
int onOff(const vb::CheckBox* box) { return box->Value() ? -1 : 0; }

}  // namespace

QString EigeneBilderInfo()
{
    return QStringLiteral(
        "In allen Programmen außer Kritzelbuch und Knobelei können Sie auch Wörter mit eigenen "
        "Bildern verwenden. Weitere Hinweise hierzu finden Sie in der Datei \"EigeneBilder.txt\" "
        "im Unterverzeichnis \"Wörter\\EigeneBilder\" des Programmverzeichnisses oder in der "
        "Online-Hilfe zur Sprachkoffer.");
}

QString AnlautInfo()
{
    return QStringLiteral(
        "Sie können eigene Bilder in der Anlauttabelle verwenden oder auch nur Teile der Tabelle "
        "anzeigen, wenn Sie die Buchstaben/Laute schrittweise einführen möchten. Weitere Hinweise "
        "hierzu finden Sie in der Datei \"Anlaut.txt\" im Unterverzeichnis \"Wörter\\Anlaut\" des "
        "Programmverzeichnisses oder in der Online-Hilfe zur Sprachkoffer.");
}

OptionsDialogLogic::OptionsDialogLogic(const OptionControls& controls) : c_(controls)
{
    c_.Auflösung->Click = [this] { Auflösung_Click(); };
    c_.HGrund->Click = [this] { HGrund_Click(); };
    c_.TVis->Click = [this] { TVis_Click(); };
    c_.Option1->Click = [this] { Option1_Click(); };
    c_.Option2->Click = [this] { Option2_Click(); };
    c_.Command3->Click = [this] { Command3_Click(); };
    c_.Command4->Click = [this] { Command4_Click(); };
}

void OptionsDialogLogic::ShowValues(const OptionValues& v)
{
    loaded_ = v;
    // The kept copy holds OptSprache as -1 for any nonzero value, the form Collect produces for
    // the speech box.
    loaded_.OptSprache = v.OptSprache != 0 ? -1 : 0;
    // The value is kept as read. A 3 checks neither button, Collect returns 3 again, and Changed
    // stays false unless a button is clicked.
    farbtiefe_ = v.OptFarbtiefe;

    // Any value but 0 counts as on for the check-box states: a -1 written by hand or by an
    // old tool must not lock the dialog out.
    c_.ProtSave->SetValue(v.OptProtSave != 0 ? 1 : 0);
    c_.optEigeneBilder->SetValue(v.OptEigeneBilder != 0 ? 1 : 0);
    c_.Opt_AnlautKritzelbuch->SetValue(v.OptAnlautKritzelbuch != 0 ? 1 : 0);
    c_.Opt_AnlautTippkasten->SetValue(v.OptAnlautTippkasten != 0 ? 1 : 0);
    // Neither button for a value other than 1 or 2; the value stays as it is.
    c_.Option1->SetValue(v.OptFarbtiefe == 1);
    c_.Option2->SetValue(v.OptFarbtiefe == 2);
    // For these fields only exactly -1 checks the box; a 1 shows unchecked, and OK then collects
    // 0.
    c_.Check1->SetValue(v.OptSprache == -1 ? 1 : 0);
    c_.Buchstaben->SetValue(v.OptNurGross == -1 ? 1 : 0);
    c_.HGrund->SetValue(v.OptHGrund == -1 ? 1 : 0);
    c_.TVis->SetValue(v.OptTVis == -1 ? 1 : 0);
    c_.FehlerWeiter->SetValue(v.OptFehlerWeiter == -1 ? 1 : 0);
    c_.Proto->SetValue(v.OptProto == -1 ? 1 : 0);
    // TVis is usable only while HGrund is on.
    c_.TVis->setEnabled(c_.HGrund->Value() != 0);
    c_.Auflösung->SetValue(v.OptVollbild == -1 ? 1 : 0);
}

OptionValues OptionsDialogLogic::Collect() const
{
    OptionValues v;
    v.OptProto = onOff(c_.Proto);
    v.OptFehlerWeiter = onOff(c_.FehlerWeiter);
    v.OptSprache = onOff(c_.Check1);
    v.OptNurGross = onOff(c_.Buchstaben);
    v.OptHGrund = onOff(c_.HGrund);
    v.OptTVis = onOff(c_.TVis);
    v.OptVollbild = onOff(c_.Auflösung);
    // HGrund2 has no box of its own and always follows HGrund.
    v.OptHGrund2 = v.OptHGrund;
    // These four are taken as the box value itself, not through onOff, as their fields are 1/0.
    v.OptAnlautKritzelbuch = c_.Opt_AnlautKritzelbuch->Value();
    v.OptAnlautTippkasten = c_.Opt_AnlautTippkasten->Value();
    v.OptEigeneBilder = c_.optEigeneBilder->Value();
    v.OptFarbtiefe = farbtiefe_;
    v.OptProtSave = c_.ProtSave->Value();
    return v;
}

bool OptionsDialogLogic::Changed(const OptionValues& n) const
{
    // Every field but OptHGrund2 is compared, since that one only mirrors OptHGrund.
    const OptionValues& o = loaded_;
    return n.OptProto != o.OptProto || n.OptEigeneBilder != o.OptEigeneBilder ||
           n.OptAnlautTippkasten != o.OptAnlautTippkasten ||
           n.OptAnlautKritzelbuch != o.OptAnlautKritzelbuch || n.OptProtSave != o.OptProtSave ||
           n.OptFarbtiefe != o.OptFarbtiefe || n.OptSprache != o.OptSprache ||
           n.OptNurGross != o.OptNurGross || n.OptHGrund != o.OptHGrund ||
           n.OptTVis != o.OptTVis || n.OptVollbild != o.OptVollbild ||
           n.OptFehlerWeiter != o.OptFehlerWeiter;
}

void OptionsDialogLogic::Auflösung_Click()
{
    // Checking full screen forces HGrund on and TVis off and locks both. Unchecking frees HGrund,
    // and TVis follows HGrund again.
    if (c_.Auflösung->Value()) {
        // Full screen needs the black background without a task bar.
        c_.HGrund->SetValue(1);
        c_.TVis->SetValue(0);
        c_.HGrund->setEnabled(false);
        c_.TVis->setEnabled(false);
    } else {
        c_.HGrund->setEnabled(true);
        c_.TVis->setEnabled(c_.HGrund->Value() != 0);
    }
}

void OptionsDialogLogic::HGrund_Click()
{
    // TVis is usable only with HGrund on and full screen off.
    c_.TVis->setEnabled(c_.HGrund->Value() != 0 && c_.Auflösung->Value() == 0);
}

void OptionsDialogLogic::TVis_Click()
{
    // TVis can be clicked only while enabled, which full screen rules out, so HGrund alone decides
    // here.
    c_.TVis->setEnabled(c_.HGrund->Value() != 0);
}

// These clicks alone change what Collect returns as OptFarbtiefe.
void OptionsDialogLogic::Option1_Click() { farbtiefe_ = 1; }
void OptionsDialogLogic::Option2_Click() { farbtiefe_ = 2; }

// Only shows text; no option value changes.
void OptionsDialogLogic::Command3_Click() { vb::MsgBox(EigeneBilderInfo()); }
void OptionsDialogLogic::Command4_Click() { vb::MsgBox(AnlautInfo()); }

}  // namespace launcher
