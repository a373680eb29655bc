/*
 * Shows a word as four letter buttons under four pictures that start as question pictures; a click
 * on a letter puts the picture of that position's sound above it. The constructor lays out the
 * boxes and buttons in twips and makes three hidden glyph boxes, whose pictures ShowWord hands to
 * the letter buttons. ClearWord resets pictures and captions, ShowWord fills the captions from
 * Z().Laut, and Bezeichnung_Click reads the same Laut entry, so Laut must still hold the shown
 * word when a click arrives.
 */
#include "wortbild.h"

#include "mathform.h"
#include "picture.h"
#include "readingglobal.h"
#include "schoolglyph.h"

namespace zeilenturm1 {

namespace {

// Index 0 is unused so positions 1..4 index the array directly; neighbours are 2280 twips apart,
// the 2250-twip box plus a 30-twip gap.
constexpr int kLeft[5] = {0, 135, 2415, 4695, 6975};   // twips, positions 1..4
// Stem of the picture every position shows until its letter is clicked; Pictures lists its file
// among those this form needs.
const QString QuestionStem = QStringLiteral("notknow");

}  // namespace

QStringList Wortbild::Pictures()
{
    return {frame::PictureFile(QuestionStem), frame::SchoolGlyphA, frame::SchoolGlyphL};
}

Wortbild::Wortbild()
    : WordForm(QStringLiteral("Wortbild"),
               QStringLiteral("KQ Zeilenturm 1 - Text >>> Bild ;   <F6> für Lehrermenü"),
               QStringLiteral("HintergrundWB"), &Z().WortbildOwner)
{
    SetInnerSize(9360, HeightHidden - FrameHeightTwips);
    QWidget* c = Client();
    for (int p = 1; p <= 4; ++p) {
        Bild[p] = new vb::PictureBox(c);
        vb::PlaceTwips(Bild[p], kLeft[p], 150, 2250, 2250);
        Bild[p]->Index = p;

        Bezeichnung[p] = new vb::CommandButton(c);
        vb::PlaceTwips(Bezeichnung[p], kLeft[p], 2550, 2250, 1335);
        Bezeichnung[p]->setFont(vb::ArialFont(53.25, true));
        Bezeichnung[p]->Index = p;
        Bezeichnung[p]->Click = [this, p] { Bezeichnung_Click(p); };
    }
    // The glyphs as tall as the letter buttons' larger letters.
    Zeichen_A = new vb::PictureBox(c);
    vb::PlaceTwips(Zeichen_A, 0, 0, 495, 495);
    Zeichen_A->SetPicture(frame::SchoolGlyph(frame::SchoolGlyphA, Bezeichnung[1]->font()));
    Zeichen_L = new vb::PictureBox(c);
    vb::PlaceTwips(Zeichen_L, 720, 0, 495, 495);
    Zeichen_L->SetPicture(frame::SchoolGlyph(frame::SchoolGlyphL, Bezeichnung[1]->font()));
    Zeichen_Leer = new vb::PictureBox(c);
    vb::PlaceTwips(Zeichen_Leer, 1320, 0, 495, 495);
    for (vb::PictureBox* box : {Zeichen_A, Zeichen_L, Zeichen_Leer})
        box->hide();

    vb::PlaceTwips(Command1, 4320, 4110, 1215, 855);
    vb::PlaceTwips(Befehl1, 5760, 4080, 1815, 855);
    vb::PlaceTwips(Exitknopf, 7800, 4080, 1425, 855);
}

std::vector<QWidget*> Wortbild::RevealControls() const
{
    return {Bezeichnung[1], Bezeichnung[2], Bezeichnung[3], Bezeichnung[4]};
}

QPixmap Wortbild::PrintPicture(int position) const { return Bild[position]->Picture(); }

void Wortbild::ClearWord()
{
    const QPixmap question = PictureOf(QuestionStem);
    for (int p = 1; p <= 4; ++p) {
        // Every position goes back to the question picture, including a position that ShowWord
        // later gives the empty sound picture.
        Bild[p]->SetPicture(question);
        Bezeichnung[p]->SetCaption({});
    }
}

void Wortbild::ShowWord()
{
    const auto& laut = Z().Laut;
    for (int p = 1; p <= 4; ++p) {
        QString caption = laut[p - 1].text;
        // A "." at position 3 or 4 marks no sound: its caption is blanked and the empty sound
        // picture is set at once rather than on a click. A "." at position 1 or 2 stays as the
        // caption.
        if (p >= 3 && caption == QLatin1String(".")) {
            caption.clear();
            Bild[p]->SetPicture(PictureOf(SoundPictureStem(frame::SoundEmpty)));
        }
        // Only the value -1 switches captions to capitals.
        if (frame::RG().OptNurGross == -1)
            caption = caption.toUpper();
        Bezeichnung[p]->SetCaption(caption);
        // Each button first gets the empty glyph's picture, which takes off any glyph left from
        // the previous word; the glyphs are set in a second loop once all four captions are in
        // place.
        Bezeichnung[p]->SetPicture(Zeichen_Leer->Picture());
    }
    for (int p = 1; p <= 4; ++p)
        frame::ShowSchoolGlyph(*Bezeichnung[p], Zeichen_A->Picture(), Zeichen_L->Picture());
}

void Wortbild::Bezeichnung_Click(int p)
{
    const frame::Sound& sound = Z().Laut[p - 1];
    // The stored sound decides, not the caption: a glyph reveals its picture like a letter.
    if (sound.text == QLatin1String("."))
        return;
    // A code outside 1..SoundHighest leaves the picture unchanged, so the click shows nothing.
    if (sound.code >= 1 && sound.code <= frame::SoundHighest)
        Bild[p]->SetPicture(PictureOf(SoundPictureStem(sound.code)));
}

}  // namespace zeilenturm1
