/*
 * Runs a picture-matching exercise: each task shows the four sound pictures of one word and three
 * picture buttons, and the child clicks the button that belongs to the word. Config tells the
 * shared reading frame the caption, protocol title, item count, form heights and every picture
 * file to load. The constructor lays the controls out in twips and wires each button's click to
 * answer with its number. NewTask fills the pictures for the next word and stores the correct
 * button in RichtigeTaste, which answer then compares against before showing the right or wrong
 * mark and counting the answer.
 */
#include "form1.h"

#include "app.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "wordtable.h"

namespace klangkarten {

using frame::G;
using frame::RG;

namespace {

// Left edges of the four sound pictures, 2250 twips apart, the same as their width, so they stand
// side by side.
constexpr int LautLeft[Sounds] = {172, 2422, 4672, 6922};   // twips
// Left edges of the three answer buttons: 1740 apart with a width of 1650, which leaves a 90-twip
// gap.
constexpr int TasteLeft[3] = {2107, 3847, 5587};

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("Ordne die Lautfolge dem Bild zu ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Klangkarten lesen");
    c.helpId = 4;
    c.itemCount = Words;
    c.heightHidden = 6075;
    c.heightShown = 6345;
    // The list starts with the two marks and the table's word pictures, then adds every sound
    // picture of every word.
    c.pictures = [] {
        QStringList names = QStringList{frame::RichtigMarke, frame::FalschMarke} + frame::TableWordPictures();
        for (int w = 1; w <= Words; ++w) {
            for (const QString& stem : SoundStems(w))
                names << frame::PictureFile(stem);
        }
        return names;
    };
    return c;
}

// Config runs before the base class is built, so it can use no member of this form.
Form1::Form1() : frame::ReadingForm(Config())
{
    SetInnerSize(9345, 4770);
    QWidget* c = Client();

    Bild1 = new vb::PictureBox(c);
    Bild2 = new vb::PictureBox(c);
    Bild3 = new vb::PictureBox(c);
    Bild4 = new vb::PictureBox(c);
    // Laut takes positions 1 to 4, the same range as LautLeft.
    for (int p = 1; p <= Sounds; ++p) {
        vb::PlaceTwips(Laut(p), LautLeft[p - 1], 240, 2250, 2250);
        Laut(p)->SetAutoSize(true);
    }

    Bild5 = new vb::CommandButton(c);
    Bild6 = new vb::CommandButton(c);
    Bild7 = new vb::CommandButton(c);
    for (int k = 1; k <= 3; ++k) {
        vb::PlaceTwips(Taste(k), TasteLeft[k - 1], 2760, 1650, 1650);
        Taste(k)->Index = k;
        // The captured k hands answer the number of the button that was clicked.
        Taste(k)->Click = [this, k] { answer(k); };
    }

    // The right mark is the frame's Richtig picture; the wrong mark is a new box at the same
    // place, and both start hidden.
    Bild8 = Richtig;
    Bild9 = new vb::PictureBox(c);
    Bild8->SetPicture(frame::FramePicture(frame::RichtigMarke));
    Bild9->SetPicture(frame::FramePicture(frame::FalschMarke));
    for (vb::PictureBox* mark : {Bild8, Bild9}) {
        vb::PlaceTwips(mark, 172, 2745, 1710, 1710);
        mark->SetAutoSize(true);
        mark->hide();
    }

    // The end button is the frame's EndeKnopf, moved to the right edge above the new-task button.
    Bild10 = EndeKnopf;
    vb::PlaceTwips(Bild10, 7492, 2760, 1695, 735);
    vb::PlaceTwips(Neues, 7492, 3600, 1695, 855);
    SetDefaultButton(Neues);

    AddItemMenu(Wortauswahl.data(), Words, [](int i) { return WordText(i); });
}

// Maps the 1-based position to its picture box; any other number gives nullptr.
vb::PictureBox* Form1::Laut(int position) const
{
    switch (position) {
    case 1: return Bild1;
    case 2: return Bild2;
    case 3: return Bild3;
    case 4: return Bild4;
    default: return nullptr;
    }
}

vb::CommandButton* Form1::Taste(int button) const
{
    switch (button) {
    case 1: return Bild5;
    case 2: return Bild6;
    case 3: return Bild7;
    default: return nullptr;
    }
}

// Index 0 of the array is not used, so slots 1 to 3 line up with button numbers; the form keeps
// its own copy of the pictures.
void Form1::showButtons(const std::array<QPixmap, 4>& pictures)
{
    tastenBild_ = pictures;
    for (int k = 1; k <= 3; ++k)
        Taste(k)->SetPicture(tastenBild_[k]);
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    auto& rg = RG();
    BeginAnswer();
    Bild8->hide();
    Bild9->hide();

    // NextItem picks the word, and the random arrangement decides which button holds its picture.
    WortNummer = NextItem();
    Anordnung = ArrangementOf(vb::Rnd());

    WortText = klangkarten::WordText(WortNummer);
    const auto sounds = SoundStems(WortNummer);
    for (int p = 1; p <= Sounds; ++p)
        Laut(p)->SetPicture(Pic(sounds[p - 1]));
    const auto stems = ButtonStems(WortNummer, Anordnung);
    // pictures[0] stays empty, since showButtons reads only slots 1 to 3.
    std::array<QPixmap, 4> pictures;
    for (int k = 1; k <= 3; ++k)
        pictures[k] = Pic(stems[k - 1]);
    showButtons(pictures);
    // answer compares the clicked button number against this value.
    RichtigeTaste = Anordnung;

    Proto().Aufgabe = WortText;
    Proto().NeueAufgabe = -1;
}

// ---- answers ------------------------------------------------------------------------------

void Form1::answer(int button)
{
    // The marks keep their place at the lower left whichever button was clicked.
    Bild8->hide();
    // Hiding both before showing one leaves only the mark for the latest answer on screen.
    Bild9->hide();
    const bool right = button == RichtigeTaste;
    (right ? Bild8 : Bild9)->show();
    (void)CountAnswer(right);
}

// Ending goes through the frame's shared handler for this form.
void Form1::EndeKnopf_Click() { frame::Endee_Click(*this); }

}  // namespace klangkarten
