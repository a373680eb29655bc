/*
 * Builds the options dialog's controls in tab order, wires its buttons, and hands the controls to
 * OptionsDialogLogic. Form_Load refuses a second start on this computer, sets the icon, and takes
 * the lock on the installation's option files. It then shows the values read while they are held.
 * OK collects the values, writes them through the lock, shows the restart notice when something
 * changed, and ends the program. Every other unload request is cancelled. The word-list buttons
 * work on the reading folder's list while the option files stay held.
 */
#include "netzpult.h"

#include "app.h"
#include "launcherstate.h"
#include "ruvorglobal.h"
#include "wortliste.h"
#include "wortlisteditor.h"

namespace netoptions {

using launcher::Placed;

namespace {

// Help context id passed with Hilfe.html; both the Hilfe button and F1 use it.
constexpr int kHelpId = 110;

// Ends in a slash, so list file names can be appended directly.
QString lese() { return frame::ApplicationPath() + QStringLiteral("/Lese/"); }

}  // namespace

QString NeustartHinweisText()
{
    return QStringLiteral(
        "Die Änderungen werden mit dem nächsten Neustart der Programme auf den Clients übernommen.");
}

Netzpult::Netzpult() : vb::Form(QStringLiteral("netzpult"))
{
    SetCaption(QStringLiteral("KQ Lernprogramme Komplettbox Optionen"));
    SetBorder(vb::Border::FixedSingle);
    SetMinButton(false);
    setFont(vb::ArialFont(8.25, true));
    SetInnerSize(8790, 6375);
    // Lets the form see keys before the focused control, so Form_KeyDown catches F1 wherever the
    // focus is.
    KeyPreview = true;
    QWidget* c = Client();

    // Made in tab order: the focus chain follows the order of making.
    HGrund = Placed<WrapCheckBox>(c, QStringLiteral("HGrund"), QStringLiteral("Bildschirmhintergrund ausblenden"),
                                  480, 1440, 3615, 375);
    TVis = Placed<WrapCheckBox>(c, QStringLiteral("TVis"), QStringLiteral("Taskleiste sichtbar"), 480, 1800, 3615, 375);
    Rahmen1 = Placed<vb::Frame>(c, QStringLiteral("Rahmen1"), QStringLiteral("Farbtiefe"), 240, 120, 3975, 1095);
    Option1 = Placed<vb::OptionButton>(Rahmen1, QStringLiteral("Option1"),
                                       QStringLiteral("niedrig (für 256-Farben-Grafikmodi)"), 240, 240, 3375, 375);
    Option2 = Placed<vb::OptionButton>(Rahmen1, QStringLiteral("Option2"),
                                       QStringLiteral("hoch (für High-Color-Grafikmodi)"), 240, 600, 3255, 375);
    Command1 = Placed<vb::CommandButton>(c, QStringLiteral("Command1"), QStringLiteral("OK"), 2400, 5760, 1815, 375);
    Command2 = Placed<vb::CommandButton>(c, QStringLiteral("Command2"), QStringLiteral("Hilfe"), 4560, 5760, 1815, 375);
    Auflösung = Placed<WrapCheckBox>(c, QStringLiteral("Auflösung"), QStringLiteral("\"Vollbild\" - Darstellung"),
                                     480, 2160, 3615, 375);
    // The run of 26 blanks is turned into a line break by WrapCheckBox::ShownCaption, putting "(
    // KQ Wortgarten )" on a line of its own.
    Check1 = Placed<WrapCheckBox>(c, QStringLiteral("Check1"),
                                  QStringLiteral("Sprachausgabe an") + QString(26, u' ') + QStringLiteral("( KQ Wortgarten )"),
                                  4800, 240, 3495, 495);
    // Two runs of blanks (23 and 9) become two line breaks, so the caption shows on three lines in
    // its 735-twip-high box.
    Buchstaben = Placed<WrapCheckBox>(c, QStringLiteral("Buchstaben"),
                                      QStringLiteral("Nur Großbuchstaben") + QString(23, u' ') +
                                          QStringLiteral("( KQ Wortgarten und") + QString(9, u' ') +
                                          QStringLiteral("KQ Sprachkoffer )"),
                                      4800, 840, 3495, 735);
    FehlerWeiter = Placed<WrapCheckBox>(c, QStringLiteral("FehlerWeiter"), QStringLiteral("Bei Fehlern \"Weiter\" möglich"),
                                        4800, 2760, 3495, 255);
    Proto = Placed<WrapCheckBox>(c, QStringLiteral("Proto"), QStringLiteral("Protokoll nach 10 Aufgaben"), 4800, 1800, 3495, 255);
    Frame1 = Placed<vb::Frame>(c, QStringLiteral("Frame1"), QStringLiteral("Eigene Anlauttabelle im Programm"),
                               240, 4320, 3975, 1215);
    Opt_AnlautTippkasten = Placed<WrapCheckBox>(Frame1, QStringLiteral("Opt_AnlautTippkasten"), QStringLiteral("Tippkasten"),
                                                240, 720, 2295, 255);
    Opt_AnlautKritzelbuch = Placed<WrapCheckBox>(Frame1, QStringLiteral("Opt_AnlautKritzelbuch"), QStringLiteral("Kritzelbuch"),
                                                 240, 360, 2295, 255);
    // No picture is set on this BildKnopf here, so paintFace takes its no-picture branch and draws
    // the caption alone, centred.
    Command4 = Placed<BildKnopf>(Frame1, QStringLiteral("Command4"), QStringLiteral("Weitere Infos"), 2760, 360, 975, 615);
    Frame4 = Placed<vb::Frame>(c, QStringLiteral("Frame4"), QStringLiteral("Wörter mit eigenen Bildern ( Sprachkoffer )"),
                               240, 3360, 3975, 855);
    optEigeneBilder = Placed<WrapCheckBox>(Frame4, QStringLiteral("optEigeneBilder"), QStringLiteral("verwenden"),
                                           240, 240, 1695, 495);
    Command3 = Placed<BildKnopf>(Frame4, QStringLiteral("Command3"), QStringLiteral("Weitere Infos"), 2280, 240, 1455, 495);
    ProtSave = Placed<WrapCheckBox>(c, QStringLiteral("ProtSave"), QStringLiteral("Protokoll unter Schülernamen abspeichern"),
                                    4800, 2160, 3360, 480);
    Label1 = Placed<vb::Label>(c, QStringLiteral("Label1"),
                               QStringLiteral("Diese Funktion ist bei Monitoren mit Breitbild nicht "
                                              "empfehlenswert, da das Bild dann verzerrt wird."),
                               720, 2520, 3495, 615);
    Frame2 = Placed<vb::Frame>(c, QStringLiteral("Frame2"), QStringLiteral("Zeilenturm 1"), 4560, 3360, 3975, 2175);
    Command5 = Placed<vb::CommandButton>(Frame2, QStringLiteral("Command5"),
                                         QStringLiteral("Wortliste wiederherstellen"), 360, 1440, 3255, 495);
    Command6 = Placed<vb::CommandButton>(Frame2, QStringLiteral("Command6"),
                                         QStringLiteral("Wortliste neu erstellen"), 360, 900, 3255, 495);
    Command7 = Placed<vb::CommandButton>(Frame2, QStringLiteral("Command7"),
                                         QStringLiteral("Wortliste bearbeiten"), 360, 360, 3255, 495);

    Command1->Click = [this] { Command1_Click(); };
    // OK is both the default and the cancel button, so Enter and Esc each run Command1_Click and
    // write the files.
    SetDefaultButton(Command1);
    SetCancelButton(Command1);
    Command2->Click = [this] { Command2_Click(); };
    Command5->Click = [this] { Command5_Click(); };
    Command6->Click = [this] { Command6_Click(); };
    Command7->Click = [this] { Command7_Click(); };

    // Made after every control exists, since OptionControlsOf takes them from the finished form.
    logic_ = std::make_unique<launcher::OptionsDialogLogic>(launcher::OptionControlsOf(*this));
}

void Netzpult::Form_Load()
{
    // The instance check comes before the lock, so a second start on the same computer ends
    // without touching any option file.
    instance_ = std::make_unique<vb::SingleInstance>(vb::InstanceKey());
    if (instance_->OtherRunning()) {
        SetCaption(QStringLiteral("-<[Zweite Instanz]>-"));
        instance_->ActivateOther();
        // Unloading with FormCode is the one mode Form_QueryUnload lets through.
        Unload(vb::FormCode);
        vb::End();
        return;
    }
    instance_->SetWindow(this);
    // The suite's own icon, which lies beside it in the installation folder: a broken one is
    // named before the option files are touched.
    SetIcon(launcher::LauncherPicture(QStringLiteral("Leitstand.png")));
    CentreOnScreen();

    // Only the installation's copies: the users' own option files stay as they are.
    if (!lock_.Take(launcher::OptionFileSet::Installation(frame::ApplicationPath()))) {
        // A logout in a pause of the retries has deleted this form already.
        if (vb::Ending())
            return;
        // The box waits for the user; a logout during that wait is why Ending is checked again
        // before Unload.
        vb::MsgBox(launcher::OptionLockMessage());
        if (!vb::Ending())
            Unload(vb::FormCode);
        vb::End();
        return;
    }
    // The values shown are the ones read while the files are held, so no other dialog can change
    // them before OK writes.
    logic_->ShowValues(lock_.ReadHeld());
}

// The close box, Alt+F4 and the task list are refused: OK is the only way out.
void Netzpult::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Every mode but FormCode is refused; -1 is VB's True for the cancel flag.
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

void Netzpult::Form_KeyDown(int keyCode, int)
{
    if (keyCode == vb::KeyF1)
        Command2_Click();
}

void Netzpult::Command1_Click()
{
    // The values are collected once, and the same set is written and then compared.
    const launcher::OptionValues values = logic_->Collect();
    // A failed write raises: its description is shown and the program ends, the file that
    // failed kept whole.
    lock_.Write(values);
    // NeustartHinweis unloads and ends the program itself, so the return keeps End from running
    // twice.
    if (logic_->Changed(values)) {
        NeustartHinweis();
        return;
    }
    Unload(vb::FormCode);
    vb::End();
}

// Shows the help page under the same id for the button and for F1.
void Netzpult::Command2_Click() { vb::ShowHelp(frame::ApplicationPath() + QStringLiteral("/Hilfe.html"), kHelpId); }

void Netzpult::NeustartHinweis()
{
    // The notice is the only message OK can show; the program ends after it is closed.
    vb::MsgBox(NeustartHinweisText());
    // A logout while the box was open has deleted this form already.
    if (!vb::Ending())
        Unload(vb::FormCode);
    vb::End();
}

// ---- the installation's word list ------------------------------------------------------------

void Netzpult::Command5_Click()
{
    // Anything but "Ja" leaves the list untouched. The empty title argument is passed as it
    // stands.
    if (vb::MsgBox(QStringLiteral("Wollen Sie wirklich die Wortliste auf ihren Lieferzustand zurücksetzen?"),
                   vb::vbYesNo, QString()) != vb::vbYes)
        return;
    // The delivery copy is checked before the list is touched; a missing list is made anew.
    frame::RestoreWordList(lese() + frame::WordListName, lese() + frame::WordListDeliveryName);
}

void Netzpult::Command6_Click()
{
    if (vb::MsgBox(QStringLiteral("Wollen Sie die bestehende Wörterliste wirklich löschen und eine neue erstellen?"),
                   vb::vbYesNo + vb::vbCritical, QString()) != vb::vbYes)
        return;
    // When deleting fails, the editor is not opened and WortlisteModus keeps its previous value.
    if (!frame::DeleteWordList(lese() + frame::WordListName))
        return;
    // Stored in the member, so the next opening of the editor uses this mode.
    WortlisteModus = frame::WordListEditor::NewList;
    showEditor();
}

void Netzpult::Command7_Click()
{
    // Append: new words go behind the last word already in the list.
    WortlisteModus = frame::WordListEditor::Append;
    showEditor();
}

void Netzpult::showEditor()
{
    // Without an owner. Both ways out of the editor close the list alone: the option files
    // stay held until OK.
    (new frame::WordListEditor(lese() + frame::WordListName, WortlisteModus, false))->ShowModal();
}

}  // namespace netoptions
