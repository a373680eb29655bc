/*
 * Runs Federkiel's writing task on the shared reading frame. Config gives the frame the caption,
 * the word count and the list of picture files. The constructor lays out the keys, the writing
 * line and the marks, and ProgramStartupSteps loads their pictures once the options are known.
 * NewTask picks a word, splits it into letter parts and clears the line. Each key press then
 * writes one part into the next slot and compares it with the expected part: a wrong part raises
 * the cloud and blocks the keys until the eraser takes it away, and the last right part raises the
 * sun.
 */
#include "form1.h"

#include "app.h"
#include "picture.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "ruvorglobal.h"

namespace federkiel {

using frame::G;
using frame::RG;

namespace {

constexpr int TasteWidth = 1140, TasteHeight = 1515, TasteStep = 1320;
// Only slot 0 keeps this starting place; every later slot is moved by placeNext before it is
// shown.
constexpr int SchriftLeft = 240, SchriftStep = 600, SchriftTop = 120;
constexpr double TasteFont = 20.25;
constexpr double SchriftFont = 48;

const QString SunPicture = QStringLiteral("Sonne.png");
const QString CloudPicture = QStringLiteral("Wolke.png");
// The school-print a and l of the writing line.
const QString GlyphA = QStringLiteral("Schrift_a_38x61.png");
const QString GlyphL = QStringLiteral("Schrift_l_21x60.png");

bool nurGross() { return RG().OptNurGross == -1; }
bool lowColour() { return G().OptFarbtiefe == 1; }

// Every file the start-up check looks for: the fixed pictures, the key and eraser pictures for the
// current capitals and colour options, and one picture per word 1..Words.
QStringList pictures()
{
    QStringList names{SunPicture, CloudPicture, frame::SpeakerPicture, GlyphA, GlyphL, EraserPicture(lowColour())};
    for (int i = 0; i < Keys; ++i)
        names << KeyPicture(i, nurGross(), lowColour());
    for (int w = 1; w <= Words; ++w)
        names << frame::PictureFile(PictureStem(w));
    return names;
}

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("KQ Federkiel ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Federkiel");
    c.helpId = 8;
    c.itemCount = Words;
    c.heightHidden = 6825;
    c.heightShown = 7095;
    c.pictures = pictures;
    return c;
}

Form1::Form1() : frame::ReadingForm(Config())
{
    SetInnerSize(9330, 6420);
    QWidget* c = Client();

    for (int i = 0; i < Keys; ++i) {
        auto* key = new vb::CommandButton(c, QString::fromUtf8(KeyOf(i).design));
        // Keys 0..6 form the top row. Keys 7..10 take the edges in secondRowLeft, whose jump from
        // 2760 to 4800 leaves room for the wider Sch key (2760 + 1860 = 4620).
        const bool firstRow = i <= 6;
        const int secondRowLeft[4] = {120, 1440, 2760, 4800};
        vb::PlaceTwips(key, firstRow ? 120 + TasteStep * i : secondRowLeft[i - 7],
                       firstRow ? 120 : 1800, i == KeySchIndex ? 1860 : TasteWidth, TasteHeight);
        key->setFont(vb::ArialFont(TasteFont, true));
        key->Index = i;
        key->Click = [this, i] { Worttaste_Click(i); };
        Worttaste[i] = key;
    }

    Löschen = new vb::CommandButton(c, QStringLiteral("Löschen"));
    vb::PlaceTwips(Löschen, 6960, 1800, 2175, TasteHeight);
    Löschen->setFont(vb::ArialFont(TasteFont, true));
    Löschen->Click = [this] { Löschen_Click(); };

    Anzeige = new vb::PictureBox(c);
    vb::PlaceTwips(Anzeige, 240, 3600, 1695, 1695);
    Anzeige->SetAutoSize(true);

    Picture2 = new vb::PictureBox(c);
    vb::PlaceTwips(Picture2, 2280, 3720, 4695, 1410);
    Picture2->SetBackColor(Qt::white);
    // There are Slots + 1 slots, so a word of Slots parts still has a slot to its right for
    // placeNext to move.
    for (int i = 0; i <= Slots; ++i) {
        Schrift[i] = new vb::Label(Picture2);
        vb::PlaceTwips(Schrift[i], SchriftLeft + SchriftStep * i, SchriftTop, 270, 1125);
        Schrift[i]->setFont(vb::ArialFont(SchriftFont, true));
        Schrift[i]->SetAutoSize(true);
        Schrift[i]->hide();
        SchriftBild[i] = new vb::PictureBox(Picture2);
        vb::PlaceTwips(SchriftBild[i], 480 + SchriftStep * i, SchriftTop, 255, 1035);
        SchriftBild[i]->SetAutoSize(true);
        SchriftBild[i]->hide();
    }

    Falsch = new vb::PictureBox(c);
    // Sun and cloud share one place and size, so either mark appears in the same spot.
    for (vb::PictureBox* mark : {Richtig, Falsch}) {
        vb::PlaceTwips(mark, 7320, 3600, 1710, 1710);
        mark->SetAutoSize(true);
        mark->hide();
    }

    Sprache = new vb::CommandButton(c);
    vb::PlaceTwips(Sprache, 3720, 5520, 1335, 755);
    Sprache->Click = [this] { Sprache_Click(); };

    vb::PlaceTwips(Neues, 5280, 5520, 1815, 735);
    Neues->setFont(vb::ArialFont(21.75, true));
    // The arrow fits the low button; a caption later takes part of its face.
    Neues->setIconSize(Neues->iconSize().scaled(Neues->size() - QSize(12, 8), Qt::KeepAspectRatio));
    SetDefaultButton(Neues);

    Ende = EndeKnopf;
    vb::PlaceTwips(Ende, 7320, 5520, 1695, 735);

    Zeichen_A = new vb::PictureBox(c);
    vb::PlaceTwips(Zeichen_A, 0, 0, 495, 495);
    Zeichen_L = new vb::PictureBox(c);
    vb::PlaceTwips(Zeichen_L, 720, 0, 495, 495);
    // The glyph boxes only hold the school-print pictures that are copied into the writing slots.
    for (vb::PictureBox* glyph : {Zeichen_A, Zeichen_L}) {
        glyph->SetAutoSize(true);
        glyph->hide();
    }

    // Menu entries carry the spelled word, so the stored form ":af" is listed as "Schaf".
    AddItemMenu(Wortauswahl.data(), Words, [](int i) { return Spelled(i); });
}

// The pictures come after the start-up's check, which names a missing one; captions and
// pictures of the keys follow the options, and the picture set decides the key and eraser
// pictures as it decides the word pictures.
void Form1::ProgramStartupSteps()
{
    Richtig->SetPicture(vb::LoadNamedPicture(SunPicture));
    Falsch->SetPicture(vb::LoadNamedPicture(CloudPicture));
    Sprache->SetPicture(vb::LoadNamedPicture(frame::SpeakerPicture));
    Zeichen_A->SetPicture(vb::LoadNamedPicture(GlyphA));
    Zeichen_L->SetPicture(vb::LoadNamedPicture(GlyphL));
    for (int i = 0; i < Keys; ++i) {
        Worttaste[i]->SetCaption(KeyCaption(i, nurGross()));
        Worttaste[i]->SetPicture(vb::LoadNamedPicture(KeyPicture(i, nurGross(), lowColour())));
    }
    Löschen->SetPicture(vb::LoadNamedPicture(EraserPicture(lowColour())));
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    auto& rg = RG();
    BeginAnswer();
    Buchstabe = {};
    WortNummer = NextItem();
    // The spare slot is hidden too, so no letter of the previous word stays on the line.
    for (int i = 0; i <= Slots; ++i) {
        Schrift[i]->hide();
        SchriftBild[i]->hide();
    }
    WortName = StoredForm(WortNummer);
    DateiName = PictureStem(WortNummer);
    Buchstabe = Split(WortName);
    Anzeige->SetPicture(vb::LoadNamedPicture(DateiName + G().BildEndung));
    AktNummer = 1;
    Aktuell = Buchstabe[0];
    Falsch->hide();
    Richtig->hide();
    fehler = false;
    // WortName is rebuilt from the parts, so RG().AktWort and the protocol get the readable word
    // rather than the stored form.
    WortName = Spelled(Buchstabe);
    RG().AktWort = WortName;
    Proto().Aufgabe = WortName;
    Proto().NeueAufgabe = -1;
}

// ---- writing ------------------------------------------------------------------------------

void Form1::placeNext(int slot, int left)
{
    Schrift[slot]->move(left, Schrift[slot]->y());
    SchriftBild[slot]->move(left, SchriftBild[slot]->y());
}

void Form1::Worttaste_Click(int index)
{
    // Keys do nothing once the sun shows the word complete, or while a wrong letter waits for the
    // eraser.
    if (!Richtig->isHidden() || fehler)
        return;
    // The first letter takes the key's upper form, so slot 0 is always a label; the glyph appears
    // only for a later "a" or "l".
    TransferCode = KeyCode(index, AktNummer);
    const int s = AktNummer - 1;
    const vb::PictureBox* glyph = TransferCode == QLatin1String("a")   ? Zeichen_A
                                  : TransferCode == QLatin1String("l") ? Zeichen_L
                                                                        : nullptr;
    // With capitals only, the label shows the code upper-cased, but the comparison below still
    // uses the code as typed.
    if (RG().OptNurGross != -1 && glyph) {
        SchriftBild[s]->SetPicture(glyph->Picture());
        // The next slot starts at this one's right edge, so letters of any width stand edge to
        // edge.
        placeNext(s + 1, SchriftBild[s]->x() + SchriftBild[s]->width());
        SchriftBild[s]->show();
    } else {
        Schrift[s]->SetCaption(RG().OptNurGross == -1 ? TransferCode.toUpper() : TransferCode);
        placeNext(s + 1, Schrift[s]->x() + Schrift[s]->width());
        Schrift[s]->show();
    }

    // Example: for "Fi." the parts are F, i and sch. Pressing Sch as the third letter types "sch"
    // and matches; pressing S types "s", raises the cloud and leaves AktNummer on that slot.
    if (TransferCode != Aktuell) {
        Falsch->show();
        fehler = true;
        (void)CountAnswer(false);
        return;
    }
    ++AktNummer;
    Aktuell = AktNummer <= Slots ? Buchstabe[AktNummer - 1] : QString();
    if (Aktuell.isEmpty()) {
        Richtig->show();
        if (!CountAnswer(true))
            return;
    }
    fehler = false;
}

void Form1::Löschen_Click()
{
    if (!fehler)
        return;
    // AktNummer did not advance after the wrong letter, so AktNummer - 1 is its slot. Both the
    // label and the glyph box are hidden because either may hold the letter, and the next key
    // writes into this slot again.
    Schrift[AktNummer - 1]->hide();
    SchriftBild[AktNummer - 1]->hide();
    Falsch->hide();
    fehler = false;
}

}  // namespace federkiel
