/*
 * Builds the Zeichenkunde reading form on frame::ReadingForm: Config supplies the caption, the
 * protocol title, the item count and the picture list, and the constructor adds the two mode
 * menus, the four letter buttons, the sun and cloud marks and a second next-task button. The mode
 * is held only in which next-task button is visible (Neues1 for capitals, Neues2 for lower case),
 * and Modus reads it back. Each task draws a letter number and a button position, shows the sound
 * picture and four captions, and writes the letter into the protocol. A click on a letter button
 * shows the sun or the cloud and counts the answer.
 */
#include "form1.h"

#include "app.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "schoolglyph.h"

#include <algorithm>

namespace zeichenkunde {

using frame::G;
using frame::RG;

namespace {

constexpr int ButtonTop[Buttons] = {120, 1440, 2760, 4080};   // twips

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("Ordne das Lautbild dem richtigen Buchstaben zu! ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Klangkarten und Zeichenkunde");
    c.helpId = 3;
    c.itemCount = Letters;
    c.fixedLetters = QStringLiteral("AB");
    c.selectionMenu = QStringLiteral("Auswahl einzelner Buchstaben");
    // No heights: the teacher menu comes and goes in the menu bar that the mode menus keep
    // shown, so the window keeps its size.
    c.pictures = [] {
        // The four frame marks and glyphs come first, then one picture file for each letter number
        // 1..Letters.
        QStringList names{frame::SonneMarke, frame::WolkeMarke, frame::SchoolGlyphA, frame::SchoolGlyphL};
        for (int number = 1; number <= Letters; ++number)
            names << frame::PictureFile(SoundStem(number));
        return names;
    };
    return c;
}

Form1::Form1() : frame::ReadingForm(Config())
{
    // The mode menus stand between the teacher menu and the letter menu, always shown.
    grbstb = AddMenu(QStringLiteral("grbstb"), QStringLiteral("Großbuchstaben"), true, Auswahl);
    klbchstb = AddMenu(QStringLiteral("klbchstb"), QStringLiteral("Kleinbuchstaben"), true, Auswahl);
    grbstb->Click = [this] { grbstb_Click(); };
    klbchstb->Click = [this] { klbchstb_Click(); };

    // The inner height adds the menu bar to the 5700-twip client area.
    SetInnerSize(8175, 5700 + MenuBarHeightTwips);
    QWidget* c = Client();

    Bezeichnung1 = new vb::CommandButton(c);
    Bezeichnung2 = new vb::CommandButton(c);
    Bezeichnung3 = new vb::CommandButton(c);
    Bezeichnung4 = new vb::CommandButton(c);
    for (int k = 1; k <= Buttons; ++k) {
        vb::CommandButton* b = Bezeichnung(k);
        vb::PlaceTwips(b, 3240, ButtonTop[k - 1], 2055, 1215);
        b->setFont(vb::ArialFont(48, true));
        // Index and the captured k both carry the button's number 1..4, and that number is what
        // Bezeichnung_Click compares with RichtigePosition.
        b->Index = k;
        b->Click = [this, k] { Bezeichnung_Click(k); };
    }

    Bild1 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild1, 480, 1560, 2285, 2285);
    Bild1->SetBorder(true);
    Bild1->SetAutoSize(true);

    // Bild2 is the frame's Richtig, so the sun shown for a right answer is the frame's solved
    // mark.
    Bild2 = Richtig;
    Bild3 = new vb::PictureBox(c);
    Bild2->SetPicture(frame::FramePicture(frame::SonneMarke));
    Bild3->SetPicture(frame::FramePicture(frame::WolkeMarke));
    for (vb::PictureBox* mark : {Bild2, Bild3}) {
        vb::PlaceTwips(mark, 6000, 1200, 1710, 1710);
        mark->SetBorder(true);
        mark->SetAutoSize(true);
        mark->hide();
    }

    Bild4 = EndeKnopf;
    vb::PlaceTwips(Bild4, 6000, 3600, 1695, 615);
    Neues1 = Neues;
    vb::PlaceTwips(Neues1, 6000, 4440, 1695, 855);
    // Neues2 sits exactly over Neues1 and copies its icon and tooltip, so only which one is
    // visible tells the mode. It starts hidden, so the form starts in capitals.
    Neues2 = new vb::CommandButton(c);
    vb::PlaceTwips(Neues2, 6000, 4440, 1695, 855);
    Neues2->setIcon(Neues1->icon());
    Neues2->setIconSize(Neues1->iconSize());
    Neues2->setToolTip(Neues1->toolTip());
    Neues2->Click = [this] { Neues_Click(); };
    Neues2->hide();

    AddItemMenu(Wortauswahl.data(), Letters, [](int i) { return Letter(i, Mode::Gross); });
}

vb::CommandButton* Form1::Bezeichnung(int number) const
{
    // Numbers outside 1..4 give null.
    switch (number) {
    case 1: return Bezeichnung1;
    case 2: return Bezeichnung2;
    case 3: return Bezeichnung3;
    case 4: return Bezeichnung4;
    default: return nullptr;
    }
}

// ---- start-up -----------------------------------------------------------------------------

void Form1::Form_Load()
{
    if (!ReadingStartupBegin())
        return;
    ZufallReset();
    // The writer's name change clears its task text: the first task comes after it.
    if (!StartupProtocol())
        return;
    // Fixed letter B means lower case; any other letter means capitals. Either click already sets
    // up a task, and disabling both menus keeps the mode fixed afterwards.
    ReadingStartupFixedMode([this](QChar letter) {
        if (letter == u'B')
            klbchstb_Click();
        else
            grbstb_Click();
        grbstb->SetEnabled(false);
        klbchstb->SetEnabled(false);
    });
    if (!G().FixedMode && !vb::Ending())
        NewTaskGross();
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    if (Modus() == Mode::Klein)
        NewTaskKlein();
    else
        NewTaskGross();
}

void Form1::setUpTask(Mode mode)
{
    auto& rg = RG();
    BeginAnswer();
    Bild2->hide();
    Bild3->hide();

    const int number = NextItem();
    // Int(Rnd * 4) + 1 in single precision; a value just below 1 must not make a fifth button.
    const int position = std::min(static_cast<int>(static_cast<float>(vb::Rnd()) * 4.0f) + 1, Buttons);
    showTask(number, position);

    Proto().Aufgabe = Letter(number, mode);
    Proto().NeueAufgabe = -1;
}

void Form1::showTask(int number, int position)
{
    ZeichenNummer = number;
    RichtigePosition = position;
    Bild1->SetPicture(PicFile(SoundStem(number) + G().BildEndung));
    const Mode mode = Modus();
    // Captions puts the right letter at `position` and distractors on the other three buttons.
    const auto captions = Captions(number, mode, position);
    for (int k = 1; k <= Buttons; ++k)
        Bezeichnung(k)->SetCaption(captions[k - 1]);
    if (mode == Mode::Gross)
        return;
    // Lower case shows a and l in school print, never in the font: distractors too.
    clearButtonPictures();
    // The glyphs are loaded once and cached. After that, every lower-case task reuses them on all
    // four buttons.
    if (glyphA_.isNull()) {
        glyphA_ = frame::SchoolGlyph(frame::SchoolGlyphA);
        glyphL_ = frame::SchoolGlyph(frame::SchoolGlyphL);
    }
    for (int k = 1; k <= Buttons; ++k)
        frame::ShowSchoolGlyph(*Bezeichnung(k), glyphA_, glyphL_);
}

void Form1::clearButtonPictures()
{
    for (int k = 1; k <= Buttons; ++k)
        Bezeichnung(k)->SetPicture(QPixmap());
}

// ---- answers and menus --------------------------------------------------------------------

void Form1::Bezeichnung_Click(int number)
{
    Bild2->hide();
    Bild3->hide();
    // Both marks are hidden first, so exactly one of them shows after any click.
    const bool right = number == RichtigePosition;
    (right ? Bild2 : Bild3)->show();
    (void)CountAnswer(right);
}

void Form1::grbstb_Click()
{
    // The visible button has to change before the task is set up, because showTask reads the mode
    // from Neues2's visibility. The glyph pictures are cleared because capital tasks never clear
    // them.
    Neues1->show();
    Neues2->hide();
    clearButtonPictures();
    NewTaskGross();
}

void Form1::klbchstb_Click()
{
    Neues2->show();
    Neues1->hide();
    NewTaskKlein();
}

void Form1::EndeKnopf_Click() { frame::Endee_Click(*this); }

}  // namespace zeichenkunde
