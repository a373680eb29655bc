/*
 * Builds the picture-to-text exercise: four sound-picture buttons above four letter fields, each
 * field with a hidden picture box for a school-print glyph. ShowWord takes the buttons' pictures
 * from the sound codes in Z().Laut and keeps a copy per position for PrintPicture. ClearWord
 * empties the fields. Bild_Click writes a position's sound text into its field, or lays the glyph
 * picture over the field.
 */
#include "bildwort.h"

#include "picture.h"
#include "readingglobal.h"

namespace zeilenturm1 {

namespace {

// Index 0 is unused so positions 1..4 index the table directly. Each 2250-twip button starts 2280
// twips after the last (127 + 2280 = 2407), leaving a 30-twip gap.
constexpr int kLeft[5] = {0, 127, 2407, 4687, 6967};   // twips, positions 1..4
const QString kSchoolA = QStringLiteral("Schrift_a_150x89.png");
const QString kSchoolL = QStringLiteral("Schrift_l_150x89.png");

}  // namespace

QStringList Bildwort::Pictures() { return {kSchoolA, kSchoolL}; }

Bildwort::Bildwort()
    : WordForm(QStringLiteral("Bildwort"),
               QStringLiteral("KQ Zeilenturm 1 - Bild >>> Text ;   <F6> für Lehrermenü"),
               QStringLiteral("HintergrundBW"), &Z().BildwortOwner)
{
    SetInnerSize(9345, HeightHidden - FrameHeightTwips);
    QWidget* c = Client();
    for (int p = 1; p <= 4; ++p) {
        Bild[p] = new vb::CommandButton(c);
        vb::PlaceTwips(Bild[p], kLeft[p], 135, 2250, 2250);
        Bild[p]->Index = p;
        Bild[p]->Click = [this, p] { Bild_Click(p); };

        Bezeichnung[p] = new vb::Label(c);
        // The field sits 150 twips below its button (135 + 2250 + 150 = 2535), at the same left
        // edge.
        vb::PlaceTwips(Bezeichnung[p], kLeft[p], 2535, 2250, 1335);
        Bezeichnung[p]->SetBackColor(Qt::white);
        Bezeichnung[p]->SetBorder(true);
        Bezeichnung[p]->SetCentred(true);
        Bezeichnung[p]->setFont(vb::ArialFont(53.25, true));
        Bezeichnung[p]->setWordWrap(false);

        Buchstabe[p] = new vb::PictureBox(c);
        Buchstabe[p]->Index = p;
        Buchstabe[p]->SetAutoSize(true);
        Buchstabe[p]->hide();
    }
    vb::PlaceTwips(Command1, 4200, 4095, 1215, 855);
    vb::PlaceTwips(Befehl1, 5640, 4095, 1815, 855);
    vb::PlaceTwips(Exitknopf, 7680, 4095, 1425, 855);
}

std::vector<QWidget*> Bildwort::RevealControls() const
{
    return {Bild[1], Bild[2], Bild[3], Bild[4]};
}

QPixmap Bildwort::PrintPicture(int position) const { return bildPicture_[position]; }

void Bildwort::ClearWord()
{
    for (int p = 1; p <= 4; ++p) {
        Bezeichnung[p]->SetCaption({});
        Buchstabe[p]->hide();
    }
}

void Bildwort::ShowWord()
{
    auto& laut = Z().Laut;
    // Pictures by the sound codes; a code without a picture (only a damaged list has one)
    // shows the empty tile rather than the last word's picture.
    for (int p : {4, 2, 3, 1}) {
        const QString stem = SoundPictureStem(laut[p - 1].code);
        bildPicture_[p] = PictureOf(stem.isEmpty() ? SoundPictureStem(frame::SoundEmpty) : stem);
        Bild[p]->SetPicture(bildPicture_[p]);
    }
    // Capitals replace the texts in the shared Z().Laut itself. This happens after the pictures
    // were chosen by code, so a later click shows "SCH" for "Sch".
    if (frame::RG().OptNurGross == -1) {
        for (auto& s : laut)
            s.text = s.text.toUpper();
    }
}

void Bildwort::Bild_Click(int p)
{
    const QString text = Z().Laut[p - 1].text;
    vb::Label* field = Bezeichnung[p];
    // A "." at position 1 or 2 is shown as written; at position 3 or 4 the field stays empty.
    field->SetCaption(p >= 3 && text == QLatin1String(".") ? QString() : text);
    QPalette pal = field->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    field->setPalette(pal);
    // The school-print a and l stand in for the font's own.
    const QString glyph = text == QLatin1String("a") ? kSchoolA
                        : text == QLatin1String("l") ? kSchoolL : QString();
    // The match is exact, so with capitals on "A" stays text and gets no glyph; only lower-case a
    // and l go on below.
    if (glyph.isEmpty())
        return;
    field->SetCaption({});
    // The glyph box takes the field's place with its caption cleared; raise keeps it above the
    // label.
    Buchstabe[p]->move(field->pos());
    Buchstabe[p]->SetPicture(vb::LoadNamedPicture(glyph));
    Buchstabe[p]->show();
    Buchstabe[p]->raise();
}

}  // namespace zeilenturm1
