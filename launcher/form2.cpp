/*
 * Runs the launcher's options dialog "Form2". The constructor lays out the controls in twips and
 * hands them to an OptionsDialogLogic. On load the dialog takes the lock on the per-user option
 * files, or it reports the lock and ends the launcher. It then shows the values read through that
 * lock. OK collects and writes the values. Changed values restart the main form; otherwise the
 * dialog unloads and shows the form that called it again. Closing the window by any way other than
 * code is refused, so OK is the only way out.
 */
#include "form2.h"

#include "app.h"
#include "launcherstate.h"
#include "vberror.h"

namespace launcher {

Form2::Form2() : vb::Form(QStringLiteral("Form2"))
{
    SetCaption(QStringLiteral("KQ Lernprogramme Komplettbox Optionen"));
    SetBorder(vb::Border::FixedSingle);
    SetMinButton(false);
    setFont(vb::ArialFont(8.25, true));
    SetOuterSize(8790, 5715);
    QWidget* c = Client();

    Rahmen1 = new vb::Frame(c, QStringLiteral("Farbtiefe"));
    vb::PlaceTwips(Rahmen1, 240, 240, 3975, 1095);
    Option1 = new vb::OptionButton(Rahmen1, QStringLiteral("niedrig (für 256-Farben-Grafikmodi)"));
    vb::PlaceTwips(Option1, 240, 240, 3375, 375);
    Option2 = new vb::OptionButton(Rahmen1, QStringLiteral("hoch (für High-Color-Grafikmodi)"));
    vb::PlaceTwips(Option2, 240, 600, 3255, 375);

    HGrund = Placed<WrapCheckBox>(c, QStringLiteral("HGrund"), QStringLiteral("Bildschirmhintergrund ausblenden"),
                                  480, 1560, 3615, 375);
    TVis = Placed<WrapCheckBox>(c, QStringLiteral("TVis"), QStringLiteral("Taskleiste sichtbar"), 480, 1920, 3615, 375);
    Auflösung = Placed<WrapCheckBox>(c, QStringLiteral("Auflösung"), QStringLiteral("\"Vollbild\" - Darstellung"),
                                     480, 2280, 3615, 375);
    Label1 = new vb::Label(c, QStringLiteral("Diese Funktion ist bei Monitoren mit Breitbild nicht "
                                             "empfehlenswert, da das Bild dann verzerrt wird."));
    vb::PlaceTwips(Label1, 720, 2640, 3495, 615);

    Frame4 = new vb::Frame(c, QStringLiteral("Wörter mit eigenen Bildern ( Sprachkoffer )"));
    vb::PlaceTwips(Frame4, 240, 3480, 3975, 1215);
    optEigeneBilder = Placed<WrapCheckBox>(Frame4, QStringLiteral("optEigeneBilder"), QStringLiteral("verwenden"),
                                           240, 480, 2175, 375);
    Command3 = new BildKnopf(Frame4, QStringLiteral("Weitere Infos"));
    vb::PlaceTwips(Command3, 2760, 360, 975, 615);

    Check1 = Placed<WrapCheckBox>(c, QStringLiteral("Check1"),
                                  QStringLiteral("Sprachausgabe an") + QString(26, u' ') + QStringLiteral("( KQ Wortgarten )"),
                                  4800, 360, 3495, 495);
    Buchstaben = Placed<WrapCheckBox>(c, QStringLiteral("Buchstaben"),
                                      QStringLiteral("Nur Großbuchstaben") + QString(23, u' ') +
                                          QStringLiteral("( KQ Wortgarten und") + QString(9, u' ') +
                                          QStringLiteral("KQ Sprachkoffer )"),
                                      4800, 960, 3495, 735);
    Proto = Placed<WrapCheckBox>(c, QStringLiteral("Proto"), QStringLiteral("Protokoll nach 10 Aufgaben"), 4800, 1920, 3495, 255);
    ProtSave = Placed<WrapCheckBox>(c, QStringLiteral("ProtSave"), QStringLiteral("Protokoll unter Schülernamen abspeichern"),
                                    4800, 2280, 3360, 480);
    FehlerWeiter = Placed<WrapCheckBox>(c, QStringLiteral("FehlerWeiter"), QStringLiteral("Bei Fehlern \"Weiter\" möglich"),
                                        4800, 2880, 3495, 255);

    Frame1 = new vb::Frame(c, QStringLiteral("Eigene Anlauttabelle im Programm"));
    vb::PlaceTwips(Frame1, 4560, 3480, 3975, 1215);
    Opt_AnlautKritzelbuch = Placed<WrapCheckBox>(Frame1, QStringLiteral("Opt_AnlautKritzelbuch"), QStringLiteral("Kritzelbuch"),
                                                 240, 360, 2295, 255);
    Opt_AnlautTippkasten = Placed<WrapCheckBox>(Frame1, QStringLiteral("Opt_AnlautTippkasten"), QStringLiteral("Tippkasten"),
                                                240, 720, 2295, 255);
    Command4 = new BildKnopf(Frame1, QStringLiteral("Weitere Infos"));
    vb::PlaceTwips(Command4, 2760, 360, 975, 615);

    Command1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Command1, 2400, 5040, 1815, 375);
    Command1->Click = [this] { Command1_Click(); };
    SetDefaultButton(Command1);
    // OK is both the default and the cancel button, so Enter and Escape both save and close.
    SetCancelButton(Command1);
    Command2 = new vb::CommandButton(c, QStringLiteral("Hilfe"));
    vb::PlaceTwips(Command2, 4560, 5040, 1815, 375);
    Command2->Click = [this] { Command2_Click(); };

    // The logic is built only after every control exists, since it is given the controls of this
    // form.
    logic_ = std::make_unique<OptionsDialogLogic>(OptionControlsOf(*this));
}

void Form2::Form_Load()
{
    CentreOnScreen();
    // The background form stays disabled while the dialog is open.
    if (vb::Form* background = LoadedForm(QStringLiteral("Hintergrund")))
        background->setEnabled(false);
    if (!lock_.Take(OptionFileSet::PerUser(L().DataRoot))) {
        // A logout in a pause of the retries has deleted this form already.
        if (vb::Ending())
            return;
        vb::MsgBox(OptionLockMessage());
        // A logout while the box was open has deleted this form already.
        if (!vb::Ending())
            Unload(vb::FormCode);
        // Without the option lock the dialog cannot run, so the launcher ends.
        vb::End();
        return;
    }
    try {
        // The values shown are read through the lock that was just taken.
        logic_->ShowValues(lock_.ReadHeld());
    } catch (const vb::VbError& e) {
        // What the teacher menu reports of a dialog that fails while it loads.
        vb::MsgBox(QStringLiteral("Laufzeitfehler: ") + e.Description());
        vb::End();
    }
}

void Form2::Form_QueryUnload(int& cancel, int unloadMode)
{
    // A close by the user or the system is cancelled; only the Unload calls in this code close the
    // form.
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

void Form2::Command1_Click()
{
    // The values are written before the comparison, so they are saved whether or not they changed.
    const OptionValues values = logic_->Collect();
    // A failed write raises: its description is shown and the launcher ends, the file that
    // failed kept whole.
    lock_.Write(values);
    // Changed values need a fresh main form, which Neustart builds instead of returning to the
    // caller.
    if (logic_->Changed(values)) {
        Neustart();
        return;
    }
    Unload(vb::FormCode);
    // Every loaded form whose name matches the stored caller is shown again.
    const QString caller = L().OptionenAufrufer;
    for (vb::Form* f : vb::Form::LoadedForms()) {
        if (f->Name() == caller)
            f->Show();
    }
}

void Form2::Command2_Click() { vb::ShowHelp(L().HelpFile, 110); }

void Form2::Neustart()
{
    // Every form except the background and the main form is unloaded first, and the main form
    // after them.
    for (vb::Form* f : vb::Form::LoadedForms()) {
        if (f->Name() != QLatin1String("Hintergrund") && f->Name() != QLatin1String("Hauptform"))
            f->Unload(vb::FormCode);
    }
    if (vb::Form* main = LoadedForm(QStringLiteral("Hauptform")))
        main->Unload(vb::FormCode);
    // The unload may ask about the screen, and a logout then ends everything: no new start.
    if (vb::Ending())
        return;
    // The pupil's name is cleared before the main form starts again.
    L().SchuelerName.clear();
    StartMainForm();
}

}  // namespace launcher
