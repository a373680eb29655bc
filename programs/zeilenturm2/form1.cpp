/*
 * Runs a word-building task: a word picture, four buttons with the word's sound pictures in
 * shuffled order, and four slots that fill left to right as the child clicks the sounds in word
 * order. Config names the captions, heights and the picture files the word table can need, and the
 * constructor builds the controls. NewTask draws a word and a shuffle and hands them to showTask,
 * which fills the per-position arrays that Knopf_Click reads. Knopf_Click checks a click against
 * AktStelle, fills a slot through placeSound or shows the cloud, and shows the sun once complete
 * reports the word built.
 */
#include "form1.h"

#include "app.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "wordtable.h"

#include <algorithm>

namespace zeilenturm2 {

using frame::G;
using frame::RG;

namespace {

// Index 0 is unused so buttons and slots are indexed 1..4; buttons are 2310 twips apart, slots
// 1380.
constexpr int KnopfLeft[5] = {0, 120, 2430, 4740, 7050};   // twips
constexpr int FeldLeft[5] = {0, 2160, 3540, 4920, 6300};

// A sound button's picture is the part's stem; a slot's adds this to it.
const QString SlotSuffix = QStringLiteral("1");
const QString EmptyButton = QStringLiteral("blank");
// The empty slot follows the same rule as a sound: the empty button's stem plus SlotSuffix.
const QString EmptySlot = EmptyButton + SlotSuffix;

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("KQ Zeilenturm 2 ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Zeilenturm 2");
    c.helpId = 6;
    c.itemCount = frame::TableWordCount;
    c.heightHidden = 5910;
    c.heightShown = 6180;
    c.pictures = [] {
        QStringList names = QStringList{frame::SonneMarke, frame::WolkeMarke, frame::SpeakerPicture,
                                        frame::PictureFile(EmptyButton), frame::PictureFile(EmptySlot)} +
                            frame::TableWordPictures();
        // Both the button file and the slot file of every part of every word go into the list; a
        // sound shared by several words is added once for each occurrence.
        for (const frame::TableWord& w : frame::TableWords()) {
            for (const QString& part : w.parts) {
                const QString stem = frame::PartStem(part);
                names << frame::PictureFile(stem) << frame::PictureFile(stem + SlotSuffix);
            }
        }
        return names;
    };
    return c;
}

Form1::Form1() : frame::ReadingForm(Config())
{
    SetInnerSize(9465, 5505);
    QWidget* c = Client();

    for (int b = 1; b <= 4; ++b) {
        Knopf[b] = new vb::CommandButton(c);
        vb::PlaceTwips(Knopf[b], KnopfLeft[b], 120, 2295, 2295);
        Knopf[b]->Index = b;
        Knopf[b]->Click = [this, b] { Knopf_Click(b); };
    }

    Bild1 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild1, 240, 2640, 1525, 1525);
    Bild1->SetAutoSize(true);

    Shape1 = new vb::Shape(c);
    vb::PlaceTwips(Shape1, 2145, 2715, 5550, 1410);
    for (int k = 1; k <= 4; ++k) {
        Feld[k] = new vb::PictureBox(c);
        vb::PlaceTwips(Feld[k], FeldLeft[k], 2730, 1385, 1385);
        Feld[k]->SetAutoSize(true);
    }

    Falsch = new vb::PictureBox(c);
    // Only Falsch is made here; Richtig already exists, and both share one place on the form, so
    // Knopf_Click hides one before it shows the other.
    for (vb::PictureBox* mark : {Richtig, Falsch}) {
        vb::PlaceTwips(mark, 7920, 2760, 1305, 1305);
        mark->SetAutoSize(true);
        mark->hide();
    }
    Richtig->SetPicture(frame::FramePicture(frame::SonneMarke));
    Falsch->SetPicture(frame::FramePicture(frame::WolkeMarke));

    Sprache = new vb::CommandButton(c);
    vb::PlaceTwips(Sprache, 4320, 4440, 1095, 855);
    Sprache->SetPicture(frame::FramePicture(frame::SpeakerPicture));
    Sprache->setToolTip(QStringLiteral("Wort anhören"));
    Sprache->Click = [] { frame::Sprache_Click(); };

    vb::PlaceTwips(Neues, 5640, 4440, 1815, 855);
    // EndeKnopf is not created here; Exitknopf only names it so it can be placed.
    Exitknopf = EndeKnopf;
    vb::PlaceTwips(Exitknopf, 7680, 4440, 1575, 855);

    AddItemMenu(Wortauswahl.data(), frame::TableWordCount, [](int i) { return frame::TableWordAt(i).text; });
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    Richtig->hide();
    Falsch->hide();
    BeginAnswer();
    showTask(NextItem(), frame::DrawMischung());

    // This must come after showTask, which is where AktWort gets the new word.
    Proto().Aufgabe = RG().AktWort;
    Proto().NeueAufgabe = -1;
}

void Form1::showTask(int wortNummer, int mischung)
{
    const frame::TableWord& w = frame::TableWordAt(wortNummer);
    const QString& endung = G().BildEndung;
    WortNummer = wortNummer;
    Mischung = mischung;
    Worttyp = w.type;
    // A new word always expects its first sound first.
    AktStelle = 1;
    RG().AktWort = w.text;
    Bild1->SetPicture(PicFile(w.picture + endung));
    for (int k = 1; k <= 4; ++k) {
        Laut[k] = w.parts[k - 1];
        // Shuffle rows are 0-based while Mischung starts at 1. Example: Maus, shuffle 1, row 3 1 2
        // 4, so position 1 ("m") goes on button 3 and position 2 ("a") on button 1.
        LautKnopf[k] = w.shuffles[mischung - 1][k - 1];
        const QString stem = frame::PartStem(Laut[k]);
        KnopfBild[k] = stem + endung;
        FeldBild[k] = stem + SlotSuffix + endung;
    }
    for (int k = 1; k <= 4; ++k) {
        Knopf[LautKnopf[k]]->SetPicture(PicFile(KnopfBild[k]));
        // Benutzt is indexed by button number, like Knopf, not by position.
        Benutzt[LautKnopf[k]] = false;
    }
    const QPixmap& leer = PicFile(EmptySlot + endung);
    for (int k = 1; k <= 4; ++k)
        Feld[k]->SetPicture(leer);
}

// ---- clicks -------------------------------------------------------------------------------

bool Form1::complete() const
{
    // A word is built when the expected position is its first empty part. A three-sound word with
    // Laut[4] empty is complete at 4. A two-sound word with parts 3 and 4 empty is complete at 3,
    // and it stays complete at 4 and 5. Any word is complete at 5.
    return (Laut[3] == frame::EmptyPart && AktStelle == 3) ||
           (Laut[4] == frame::EmptyPart && AktStelle == 4) || AktStelle == 5;
}

void Form1::placeSound(int b, int p)
{
    // The emptied button keeps no sound, and Benutzt makes later clicks on it do nothing.
    Knopf[b]->SetPicture(PicFile(EmptyButton + G().BildEndung));
    Benutzt[b] = true;
    Feld[p]->SetPicture(PicFile(FeldBild[p]));
    // After position 4 this reaches 5, which complete always accepts.
    AktStelle = p + 1;
}

void Form1::Knopf_Click(int b)
{
    if (Benutzt[b])
        return;
    const int p = AktStelle;
    // q is the position whose sound button b shows, found by searching LautKnopf[1..4]. With
    // Maus's 3 1 2 4, button 1 gives q = 2. If no position maps to b, q comes out as 5.
    const int q = static_cast<int>(std::find(LautKnopf.begin() + 1, LautKnopf.end(), b) - LautKnopf.begin());
    // Once AktStelle has passed 4, no click is right. Otherwise the word type and both positions
    // go to PartFits, so the match is not limited to q == p.
    const bool right = p <= 4 && frame::PartFits(Worttyp, p, q);
    // A built word stays built: a stray click on a spare empty button is no mistake.
    if (!right && complete())
        return;

    Richtig->hide();
    if (right) {
        Falsch->hide();
        placeSound(b, p);
    } else {
        Falsch->show();
        // When CountAnswer(false) returns false, the click ends before the built word is checked.
        if (!CountAnswer(false))
            return;
    }
    // Only a right click can reach this point with the word built, since a wrong click on a built
    // word returned earlier.
    if (complete()) {
        Richtig->show();
        (void)CountAnswer(true);
    }
}

}  // namespace zeilenturm2
