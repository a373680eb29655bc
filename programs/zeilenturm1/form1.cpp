/*
 * Runs the chooser. The constructor builds the menus and the two exercise buttons. Form_Load
 * claims the single instance, runs the shared start-up steps and writes the pupil's start note;
 * for a command line ending in A or B it hands over to that exercise at once. A click on a button
 * shows its exercise and unloads the chooser. In Form_Unload, returnOnUnload_ decides whether the
 * unload returns to the launcher; the program ends only when no exercise form is loaded. The
 * Wortliste menu works on the list in the family folder.
 */
#include "form1.h"

#include "app.h"
#include "bildwort.h"
#include "cmdline.h"
#include "picture.h"
#include "protokoll.h"
#include "protokollclass.h"
#include "readingdialogs.h"
#include "readingform.h"
#include "ruvorglobal.h"
#include "tasks.h"
#include "vberror.h"
#include "vbfiles.h"
#include "wortbild.h"
#include "wortlisteditor.h"
#include "wortliste.h"

namespace zeilenturm1 {

using frame::G;

namespace {

const QString BildwortPicture = QStringLiteral("Bildwort.png");
const QString WortbildPicture = QStringLiteral("Wortbild.png");

frame::ReadingConfig config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("KQ Zeilenturm 1 ;   <F6>: Lehrermenü");
    c.helpId = Form1::HelpId;
    // The chooser's pictures and every picture of the exercise forms.
    c.pictures = [] {
        // Bildwort and Wortbild add their own pictures to the ones WordForm shares.
        return QStringList{BildwortPicture, WortbildPicture} + WordForm::Pictures() + Bildwort::Pictures() +
               Wortbild::Pictures();
    };
    return c;
}

}  // namespace

QString Form1::WordListPath() { return G().FamilyFolder + QLatin1Char('/') + frame::WordListName; }

Form1::Form1() : vb::Form(QStringLiteral("Form1"))
{
    SetCaption(config().caption);
    SetBorder(vb::Border::FixedSingle);
    KeyPreview = true;
    SetIcon(frame::FramePicture(frame::FamilyPicture(frame::ReadingFamily())));

    endee = AddMenu(QStringLiteral("endee"), QStringLiteral("ENDE"), true);
    sasd = AddMenu(QStringLiteral("sasd"), QStringLiteral("Wortliste"));
    bearbeiten = sasd->AddItem(QStringLiteral("bearbeiten"), QStringLiteral("Wortliste bearbeiten"));
    asd = sasd->AddSeparator(QStringLiteral("asd"));
    erstell = sasd->AddItem(QStringLiteral("erstell"), QStringLiteral("Wortliste neu erstellen"));
    vgo8 = sasd->AddSeparator(QStringLiteral("vgo8"));
    wieder = sasd->AddItem(QStringLiteral("wieder"), QStringLiteral("Wortliste wiederherstellen"));
    dasmenu = AddMenu(QStringLiteral("dasmenu"), QStringLiteral("Lehrermenü"));
    Hilfe = dasmenu->AddItem(QStringLiteral("Hilfe"), QStringLiteral("Hilfe"));
    Hilfe->SetShortcut(QKeySequence(Qt::Key_F1));
    dasmenu->SetVisible(false);
    endee->Click = [this] { frame::Endee_Click(*this); };
    bearbeiten->Click = [this] { bearbeiten_Click(); };
    erstell->Click = [this] { erstell_Click(); };
    wieder->Click = [this] { wieder_Click(); };
    Hilfe->Click = [this] { Hilfe_Click(); };

    // The design's client area lies below the menu bar, which always shows "ENDE".
    SetInnerSize(7950, 5880 + MenuBarHeightTwips);
    Bild1 = new vb::CommandButton(Client());
    vb::PlaceTwips(Bild1, 360, 120, 7215, 2655);
    Bild1->setToolTip(QStringLiteral("Bild >>> Text"));
    Bild1->Click = [this] { Bild1_Click(); };
    Bild2 = new vb::CommandButton(Client());
    // The second button starts 225 twips below the first (120 + 2655 + 225 = 3000).
    vb::PlaceTwips(Bild2, 360, 3000, 7215, 2655);
    Bild2->setToolTip(QStringLiteral("Text >>> Bild"));
    Bild2->Click = [this] { Bild2_Click(); };
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    CentreOnScreen();
    Bild1->SetPicture(vb::LoadNamedPicture(BildwortPicture));
    Bild2->SetPicture(vb::LoadNamedPicture(WortbildPicture));
    // A second instance brings the first one forward and ends; it starts no launcher.
    if (!frame::ClaimFirstInstance(*this)) {
        Unload(vb::FormCode);
        vb::End();
        return;
    }
    returnOnUnload_ = true;
    // A failed start-up step ends Form_Load here, with no start note and no fixed mode.
    if (!frame::ReadingStartupSteps(*this, config(), [this] { return new frame::ReadingHintergrund(this); }))
        return;
    frame::RefreshWorkingList(frame::ApplicationPath() + QLatin1Char('/') + frame::WordListName,
                              G().FamilyFolder);
    // Each chooser start-up, including the new one after "Hauptmenü", counts next-word presses
    // from zero again.
    Z().WeiterZaehler = 0;
    startNote();
    // A logout in the note's box has ended the program.
    if (vb::Ending())
        return;

    const QChar exercise = FixedExercise(vb::Command());
    if (exercise.isNull()) {
        // Without an A or B suffix no block is supervised, so Form_QueryUnload lets the chooser be
        // closed.
        G().FixedMode = 0;
        return;
    }
    fixedMode(exercise);
}

void Form1::startNote()
{
    auto& g = G();
    // The name is cleared first and set only after the whole note is written, so any failure
    // leaves it empty.
    g.SchuelerName.clear();
    if (g.OptProtSave == 0)
        return;
    const frame::Pupil pupil = frame::PupilOf(vb::Command());
    // If no pupil is given, the note is turned off without a message. A pupil that is given but
    // unusable, or a folder or file failing with VbError, falls through to the message at the end.
    if (!pupil.Given()) {
        g.OptProtSave = 0;
        return;
    }
    // A folder or file that can't be used turns the note off, not the program.
    if (pupil.Usable()) {
        try {
            const QString folder = pupil.root + QStringLiteral("/Protokoll_2");
            vb::MakeFolder(folder);
            vb::VbFile file;
            file.Open(pupil.ProtocolFile(), vb::OpenMode::Append);
            file.PrintLines({QString(),
                             QStringLiteral("Programm Zeilenturm 1 gestartet am %1:")
                                 .arg(vb::GeneralDate(QDateTime::currentDateTime())),
                             QStringLiteral("Für dieses Programm ist kein Protokoll verfügbar.")});
            g.SchuelerName = pupil.name;
            return;
        } catch (const vb::VbError&) {
        }
    }
    g.OptProtSave = 0;
    vb::MsgBox(frame::ProtocolOffMessage(pupil.ProtocolFile()));
}

void Form1::fixedMode(QChar exercise)
{
    G().FixedMode = -1;
    // FixedExercise returns only A or B, so anything but A opens Wortbild.
    WordForm* form = exercise == QLatin1Char('A') ? static_cast<WordForm*>(new Bildwort)
                                                  : static_cast<WordForm*>(new Wortbild);
    form->Load();
    // If the program ended during Load or Show, neither form is touched further.
    if (vb::Ending())
        return;
    // The child can't leave the block: the Hauptmenü and exit buttons are hidden, and the
    // teacher's menu gets M_Leer and M_Ende.
    form->Command1->hide();
    form->Exitknopf->hide();
    form->M_Leer->SetVisible(true);
    form->M_Ende->SetVisible(true);
    form->Show();
    if (vb::Ending())
        return;
    // returnOnUnload_ stays true here, but the loaded exercise keeps Form_Unload from ending the
    // program.
    Unload(vb::FormCode);
}

// ---- chooser ----------------------------------------------------------------------------

template <class Exercise>
void Form1::startExercise()
{
    auto* form = new Exercise;
    form->Show();
    if (vb::Ending())
        return;
    // It is cleared before the unload, so the chooser's leaving neither returns to the launcher
    // nor ends the program.
    returnOnUnload_ = false;
    Unload(vb::FormCode);
}

void Form1::Bild1_Click() { startExercise<Bildwort>(); }
void Form1::Bild2_Click() { startExercise<Wortbild>(); }

void Form1::Form_KeyDown(int keyCode, int)
{
    if (keyCode == vb::KeyF6)
        dasmenu->SetVisible(!dasmenu->Visible());
}

void Form1::Hilfe_Click() { vb::ShowHelp(G().HelpFile, HelpId); }

// ---- word list --------------------------------------------------------------------------

void Form1::bearbeiten_Click()
{
    // Every file the program has open is closed before the editor opens the list.
    vb::CloseAllFiles();
    (new frame::WordListEditor(WordListPath(), frame::WordListEditor::Append, true))->ShowModal();
}

void Form1::erstell_Click()
{
    // Any answer but Yes leaves the list as it is. A failing DeleteWordList also stops before the
    // editor.
    if (vb::MsgBox(QStringLiteral("Wollen Sie die bestehende Wörterliste wirklich löschen und "
                                  "eine neue erstellen?"),
                   vb::vbYesNo + vb::vbCritical, QString()) != vb::vbYes)
        return;
    vb::CloseAllFiles();
    if (!frame::DeleteWordList(WordListPath()))
        return;
    (new frame::WordListEditor(WordListPath(), frame::WordListEditor::NewList, true))->ShowModal();
}

void Form1::wieder_Click()
{
    if (vb::MsgBox(QStringLiteral("Wollen Sie wirklich die Wortliste auf ihren Lieferzustand "
                                  "zurücksetzen?"),
                   vb::vbYesNo, QString()) != vb::vbYes)
        return;
    frame::RestoreWordList(WordListPath(),
                           frame::ApplicationPath() + QLatin1Char('/') + frame::WordListDeliveryName);
}

// ---- end --------------------------------------------------------------------------------

void Form1::Form_QueryUnload(int& cancel, int unloadMode)
{
    // While FixedMode is set (-1 in a supervised block), any close other than by code is
    // cancelled.
    if (unloadMode != vb::FormCode && G().FixedMode)
        cancel = -1;
}

void Form1::Form_Unload()
{
    const auto& g = G();
    // Only an unload that ends the program's work returns to the launcher; after startExercise it
    // doesn't.
    if (returnOnUnload_)
        frame::ReturnToLauncher(frame::ReadingFamily());
    frame::UnloadBackground(*this, QStringLiteral("Hintergrund"), g.Form1Owner);
    // The program ends with its last form: not while an exercise takes the chooser's place.
    if (returnOnUnload_ && !frame::IsFormLoaded(QStringLiteral("Bildwort")) &&
        !frame::IsFormLoaded(QStringLiteral("Wortbild"))) {
        // This gives up the instance claimed in Form_Load before the program ends.
        frame::ReleaseInstance();
        vb::End();
    }
}

}  // namespace zeilenturm1
