/*
 * The shared base of Zeilenturm1's two exercise forms builds the buttons and the teacher menu in
 * its constructor. Form_Load then opens the family folder's word list, refuses an empty or damaged
 * list, and shows a randomly drawn first word through readAndShow; the subclass's ClearWord and
 * ShowWord draw it. Z() holds the state shared with the worksheet code: word count, current word
 * number, its sounds and the press counter. Leaving goes back to the chooser, ends the program, or
 * is refused at the close box during a supervised block.
 */
#include "wordform.h"

#include "app.h"
#include "form1.h"
#include "picture.h"
#include "protokoll.h"
#include "readingdialogs.h"
#include "readingform.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "startup.h"
#include "tempfile.h"
#include "zufall.h"

namespace zeilenturm1 {

using frame::G;
using frame::RG;

namespace {

const QString ChooserPicture = QStringLiteral("Hauptmenue.png");
const QString NextPicture = QStringLiteral("WeiterPfeil.png");
const QString EndPicture = QStringLiteral("StopEnde.png");

}  // namespace

QStringList WordForm::Pictures()
{
    // The family picture and the three button pictures come first, then one file per sound code
    // from SoundEmpty through SoundHighest.
    QStringList names{frame::FamilyPicture(frame::ReadingFamily()), ChooserPicture, NextPicture, EndPicture};
    for (int code = frame::SoundEmpty; code <= frame::SoundHighest; ++code)
        names << frame::PictureFile(SoundPictureStem(code));
    return names;
}

// owner_ is dereferenced in Form_Unload, so the pointer it names must outlive the form.
WordForm::WordForm(const QString& name, const QString& caption, const QString& background,
                   QPointer<vb::Form>* owner)
    : vb::Form(name), background_(background), owner_(owner)
{
    SetCaption(caption);
    SetBorder(vb::Border::FixedSingle);
    KeyPreview = true;
    SetIcon(frame::FramePicture(frame::FamilyPicture(frame::ReadingFamily())));
    // The teacher menu starts hidden, so the form takes the smaller height. Form_KeyDown switches
    // between the two heights together with the menu.
    SetHeight(HeightHidden);
    QWidget* c = Client();

    Command1 = new vb::CommandButton(c, QStringLiteral("Hauptmenü"));
    Command1->SetPicture(vb::LoadNamedPicture(ChooserPicture));
    Command1->Click = [this] { Command1_Click(); };

    Befehl1 = new vb::CommandButton(c);
    Befehl1->SetPicture(vb::LoadNamedPicture(NextPicture));
    Befehl1->setToolTip(QStringLiteral("Nächstes Wort"));
    Befehl1->Click = [this] { Befehl1_Click(); };
    SetDefaultButton(Befehl1);

    Exitknopf = new vb::CommandButton(c);
    Exitknopf->SetPicture(vb::LoadNamedPicture(EndPicture));
    Exitknopf->setToolTip(QStringLiteral("Ende"));
    Exitknopf->Click = [this] { Exitknopf_Click(); };

    dasmenu = AddMenu(QStringLiteral("dasmenu"), QStringLiteral("Lehrermenü"));
    Hilfe = dasmenu->AddItem(QStringLiteral("Hilfe"), QStringLiteral("Hilfe"));
    Hilfe->SetShortcut(QKeySequence(Qt::Key_F1));
    Hallo = dasmenu->AddSeparator(QStringLiteral("Hallo"));
    drucken = dasmenu->AddItem(QStringLiteral("drucken"), QStringLiteral("Drucken"));
    M_Leer = dasmenu->AddSeparator(QStringLiteral("M_Leer"));
    M_Ende = dasmenu->AddItem(QStringLiteral("M_Ende"), QStringLiteral("Ende"));
    M_Leer->SetVisible(false);
    M_Ende->SetVisible(false);
    dasmenu->SetVisible(false);
    Hilfe->Click = [this] { Hilfe_Click(); };
    drucken->Click = [this] { drucken_Click(); };
    M_Ende->Click = [this] { M_Ende_Click(); };
}

QPixmap WordForm::PictureOf(const QString& stem)
{
    return vb::LoadNamedPicture(frame::PictureFile(stem));
}

// ---- load -------------------------------------------------------------------------------

void WordForm::Form_Load()
{
    auto& z = Z();
    CentreOnScreen();
    // Set before anything can fail: from here on, every unload returns to the launcher and ends
    // the program, unless Command1_Click clears the flag.
    returnOnUnload_ = true;
    // A false result stops the load before the word list is opened.
    if (!frame::ApplyBackgroundRules(*this, [this] {
            return new frame::ReadingHintergrund(this, background_, owner_);
        }))
        return;

    const QString path = G().FamilyFolder + QLatin1Char('/') + frame::WordListName;
    if (!list_.Open(path, frame::WordListFile::Access::Read)) {
        if (!vb::Ending())
            listHeld();
        return;
    }
    // The count is set before the checks so that a refused list can zero it. Befehl1_Click then
    // ignores every press.
    z.WortAnzahl = list_.Count();
    ClearWord();
    if (z.WortAnzahl < 1) {
        withoutWords(frame::NoWordsMessage());
        return;
    }
    // A list another tool damaged is refused whole rather than shown in pieces.
    if (!list_.AllWordsReadable()) {
        z.WortAnzahl = 0;
        withoutWords(frame::WordListDamagedMessage());
        return;
    }
    // The draw starts over WortAnzahl words. Its temporary file is deleted at unload. The first
    // word comes from the draw without a press, so WeiterZaehler is still 0 after the load.
    RG().ZufallDatei = vb::MakeTempFile();
    frame::ZufallReset(z.WortAnzahl);
    z.AktuellesWort = frame::ZufallNummer();
    readAndShow(z.AktuellesWort);
}

void WordForm::listHeld()
{
    vb::MsgBox(frame::WordListReadLockedMessage());
    if (vb::Ending())
        return;
    // Every direct child of the client area is disabled first, then only the chooser and exit
    // buttons are enabled again.
    for (QWidget* w : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(false);
    dasmenu->SetEnabled(false);
    Command1->setEnabled(true);
    Exitknopf->setEnabled(true);
    // A supervised block hides both buttons and refuses the close box: the teacher's "Ende"
    // stays the way out.
    if (G().FixedMode) {
        // In a supervised block the menu is enabled again with help and printing off, leaving
        // "Ende" usable.
        dasmenu->SetEnabled(true);
        Hilfe->SetEnabled(false);
        drucken->SetEnabled(false);
    }
}

void WordForm::withoutWords(const QString& message)
{
    vb::MsgBox(message);
    if (vb::Ending())
        return;
    // Nothing to draw, reveal or print.
    Befehl1->setEnabled(false);
    for (QWidget* w : RevealControls())
        w->setEnabled(false);
    drucken->SetEnabled(false);
}

void WordForm::readAndShow(int word)
{
    auto& z = Z();
    // Every word was read once at the load; a list changed since then reads as empty words.
    z.Laut = list_.Read(word).value_or(frame::Word{});
    ShowWord();
}

// ---- next word --------------------------------------------------------------------------

void WordForm::Befehl1_Click()
{
    if (Z().WortAnzahl < 1)
        return;
    // The block's end hides the next button and shows the exit button, yet this press still draws
    // and shows its word.
    if (CountNextWord(Z(), G().FixedMode != 0)) {
        Befehl1->hide();
        Exitknopf->show();
    }
    nextWord();
}

void WordForm::nextWord()
{
    ClearWord();
    Z().AktuellesWort = frame::ZufallNummer();
    readAndShow(Z().AktuellesWort);
}

// ---- teacher menu -----------------------------------------------------------------------

void WordForm::Form_KeyDown(int keyCode, int)
{
    if (keyCode != vb::KeyF6)
        return;
    // Each F6 press flips the menu's visibility and the form's height together.
    const bool show = !dasmenu->Visible();
    dasmenu->SetVisible(show);
    SetHeight(show ? HeightShown : HeightHidden);
}

void WordForm::Hilfe_Click() { vb::ShowHelp(G().HelpFile, HelpId); }

// ---- leaving ----------------------------------------------------------------------------

void WordForm::Command1_Click()
{
    vb::CloseAllFiles();
    // Cleared so that Form_Unload neither returns to the launcher nor ends the program. The new
    // chooser is shown after this form is unloaded.
    returnOnUnload_ = false;
    Unload(vb::FormCode);
    (new Form1)->Show();
}

void WordForm::Exitknopf_Click()
{
    vb::CloseAllFiles();
    Unload(vb::FormCode);
    vb::End();
}

void WordForm::M_Ende_Click()
{
    // The block's end is logged to the protocol before leaving the same way as the exit button.
    frame::AppendBlockProtocol({SupervisorEndLine});
    Exitknopf_Click();
}

void WordForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only unloads started by code pass during a supervised block. The close box is cancelled,
    // while both buttons unload with FormCode.
    if (unloadMode != vb::FormCode && G().FixedMode)
        cancel = -1;
}

void WordForm::Form_Unload()
{
    if (returnOnUnload_)
        frame::ReturnToLauncher(frame::ReadingFamily());
    // The background and the draw file are cleaned up on every unload, including the return to the
    // chooser.
    frame::UnloadBackground(*this, background_, *owner_);
    frame::DeleteFileIfExists(RG().ZufallDatei);
    // The program ends with its last form; "Hauptmenü" shows the chooser next.
    if (returnOnUnload_) {
        frame::ReleaseInstance();
        vb::End();
    }
}

}  // namespace zeilenturm1
