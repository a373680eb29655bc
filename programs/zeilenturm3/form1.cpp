/*
 * Runs one Zeilenturm3 task on screen. showTask fills the four letter buttons from MakeTask and
 * clears the strip. Bezeichnung_Click checks each click with Fits, adds the right part to
 * Bezeichnung5 and empties its button. GrafikAusgabe then lays Bezeichnung5 out on the grey strip
 * with LayOutWord. AktStelle, Laut, LautKnopf and Bezeichnung5 are the state these steps share,
 * and showTask resets them all.
 */
#include "form1.h"

#include "app.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "schoolglyph.h"
#include "wordtable.h"

#include <QFontMetrics>

namespace zeilenturm3 {

using frame::G;
using frame::RG;

namespace {

// Index 0 is unused so that button b sits at KnopfLeft[b]; the buttons are 1995 twips apart.
constexpr int KnopfLeft[5] = {0, 240, 2235, 4230, 6225};   // twips
constexpr int StripLeft = 2025, StripTop = 2145;
// In twips; GrafikAusgabe divides it by vb::TwipsPerPixel because Shape1->x() is in pixels.
constexpr int FirstLetterOffset = 645;                      // from the strip's left edge
constexpr int LetterTop = 2160;
const QColor StripGrey(192, 192, 192);

// The glyphs of the built word, black on the strip's grey, each as wide as "d" or "t".
const QString kBuiltA = QStringLiteral("Zeilenturm3_101.png");
const QString kBuiltL = QStringLiteral("Zeilenturm3_102.png");

// Only -1 means capitals only; any other nonzero value keeps small letters.
bool nurGross() { return RG().OptNurGross == -1; }

// The design's bold Arial 48; "SCH" is wider than the button's face and gets a size that fits.
void setPartCaption(vb::CommandButton& button, const QString& part)
{
    // Shrinks the font 2 points at a time until the caption fits the button width less 16 pixels.
    QFont font = vb::ArialFont(48, true);
    while (QFontMetrics(font).horizontalAdvance(part) > button.width() - 16)
        font.setPointSizeF(font.pointSizeF() - 2);
    button.setFont(font);
    button.SetCaption(part);
}

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("KQ Zeilenturm 3 ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Zeilenturm 3");
    c.helpId = 7;
    c.itemCount = frame::TableWordCount;
    // The form is 4965 twips high with the teacher menu hidden and 5235 with it shown.
    c.heightHidden = 4965;
    c.heightShown = 5235;
    c.pictures = [] {
        return QStringList{frame::SonneMarke, frame::WolkeMarke, frame::SpeakerPicture, frame::SchoolGlyphA,
                           frame::SchoolGlyphL, kBuiltA, kBuiltL} +
               frame::TableWordPictures();
    };
    return c;
}

Form1::Form1() : frame::ReadingForm(Config())
{
    SetInnerSize(8445, 4710);
    QWidget* c = Client();

    // Button b keeps its own index in the click handler, so all four share Bezeichnung_Click.
    for (int b = 1; b <= 4; ++b) {
        Bezeichnung[b] = new vb::CommandButton(c);
        vb::PlaceTwips(Bezeichnung[b], KnopfLeft[b], 240, 2000, 1215);
        Bezeichnung[b]->Index = b;
        Bezeichnung[b]->Click = [this, b] { Bezeichnung_Click(b); };
    }

    Bild1 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild1, 240, 1800, 1525, 1525);
    Bild1->SetAutoSize(true);

    Shape1 = new vb::Shape(c);
    vb::PlaceTwips(Shape1, StripLeft, StripTop, 4485, 885);
    Shape1->SetBorderColor(StripGrey);
    Shape1->SetFillColor(StripGrey);
    // These x positions hold only until GrafikAusgabe moves the places along the strip; the y
    // positions stay as set here.
    for (int k = 1; k <= Places; ++k) {
        Buch[k] = new vb::Label(c);
        vb::PlaceTwips(Buch[k], 2040 + 720 * (k - 1), LetterTop, 195, 840);
        Buch[k]->setFont(vb::ArialFont(36, true));
        Buch[k]->SetBackColor(StripGrey);
        Buch[k]->SetAutoSize(true);
        Buch[k]->hide();
        BuchBild[k] = new vb::PictureBox(c);
        vb::PlaceTwips(BuchBild[k], 2280 + 720 * (k - 1), LetterTop, 375, 855);
        BuchBild[k]->SetBackColor(StripGrey);
        BuchBild[k]->SetAutoSize(true);
        BuchBild[k]->hide();
    }

    Falsch = new vb::PictureBox(c);
    // Sun and cloud share one spot, so whichever is shown appears in the same place.
    for (vb::PictureBox* mark : {Richtig, Falsch}) {
        vb::PlaceTwips(mark, 6840, 1920, 1305, 1305);
        mark->SetAutoSize(true);
        mark->hide();
    }
    Richtig->SetPicture(frame::FramePicture(frame::SonneMarke));
    Falsch->SetPicture(frame::FramePicture(frame::WolkeMarke));

    Sprache = new vb::CommandButton(c);
    vb::PlaceTwips(Sprache, 3120, 3600, 1335, 855);
    Sprache->SetPicture(frame::FramePicture(frame::SpeakerPicture));
    Sprache->setToolTip(QStringLiteral("Wort anhören"));
    Sprache->Click = [] { frame::Sprache_Click(); };

    vb::PlaceTwips(Neues, 4680, 3600, 1815, 855);
    Exitknopf = EndeKnopf;
    vb::PlaceTwips(Exitknopf, 6720, 3600, 1455, 855);

    AddItemMenu(Wortauswahl.data(), frame::TableWordCount, [](int i) { return frame::TableWordAt(i).text; });
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    Richtig->hide();
    Falsch->hide();
    // showTask sets RG().AktWort, so the protocol's Aufgabe is read only after it.
    BeginAnswer();
    showTask(NextItem(), frame::DrawMischung());

    Proto().Aufgabe = RG().AktWort;
    Proto().NeueAufgabe = -1;
}

void Form1::showTask(int wortNummer, int mischung)
{
    // The school glyphs load on the first task and are reused after that.
    if (glyphA_.isNull()) {
        glyphA_ = frame::SchoolGlyph(frame::SchoolGlyphA);
        glyphL_ = frame::SchoolGlyph(frame::SchoolGlyphL);
    }
    const Task t = MakeTask(wortNummer, mischung, nurGross());
    WortNummer = wortNummer;
    Mischung = mischung;
    Worttyp = t.worttyp;
    // A new task always asks for position 1 first.
    AktStelle = 1;
    Laut = t.Laut;
    LautKnopf = t.LautKnopf;
    RG().AktWort = t.aktWort;
    Bild1->SetPicture(PicFile(frame::TableWordAt(wortNummer).picture + G().BildEndung));

    // All seven places are hidden, so nothing from the last word stays on the strip.
    for (int k = 1; k <= Places; ++k) {
        Buch[k]->hide();
        BuchBild[k]->hide();
    }
    Bezeichnung5.clear();
    for (int k = 1; k <= 4; ++k) {
        // Position k's part goes on button LautKnopf[k]. Its Tag keeps the part until emptyButton
        // clears it.
        vb::CommandButton* button = Bezeichnung[LautKnopf[k]];
        button->SetPicture({});
        setPartCaption(*button, Laut[k]);
        button->Tag = Laut[k];
        // Only the buttons of positions 3 and 4 can hold a position without a part.
        button->setEnabled(Laut[k] != frame::EmptyPart);
        frame::ShowSchoolGlyph(*button, glyphA_, glyphL_);
    }
}

// ---- clicks -------------------------------------------------------------------------------

bool Form1::complete() const
{
    // The word is done when the asked position is the first empty one. Schi (Sch, i, " ", " ") is
    // done at 3, Schaf (Sch, a, f, " ") at 4, and a four-part word at 5.
    return (Laut[3] == frame::EmptyPart && AktStelle == 3) ||
           (Laut[4] == frame::EmptyPart && AktStelle == 4) || AktStelle == 5;
}

void Form1::emptyButton(int b)
{
    // With an empty Tag, Bezeichnung_Click ignores the button from now on.
    Bezeichnung[b]->Tag.clear();
    Bezeichnung[b]->SetCaption({});
    Bezeichnung[b]->SetPicture({});
}

void Form1::Bezeichnung_Click(int b)
{
    // A button whose part is placed is dead.
    if (Bezeichnung[b]->Tag.isEmpty())
        return;
    const int p = AktStelle;
    // Finds q, the position button b shows. This needs b to be one of LautKnopf[1..4].
    int q = 1;
    while (LautKnopf[q] != b)
        ++q;
    // p is 5 once four parts are placed; the p <= 4 check keeps Fits from ever being asked for
    // position 5.
    const bool right = p <= 4 && Fits(Worttyp, nurGross(), p, q);

    Richtig->hide();
    if (right) {
        // Adds the asked part Laut[p], not Laut[q]. For a twin that fits at both places the two
        // read the same. Only the clicked button b is emptied, so the other twin still shows its
        // part for the later position.
        Bezeichnung5 += Laut[p];
        AktStelle = p + 1;
        Falsch->hide();
        emptyButton(b);
    } else {
        Falsch->show();
        // When CountAnswer(false) returns false, the strip is not redrawn and completion is not
        // checked.
        if (!CountAnswer(false))
            return;
    }
    GrafikAusgabe();
    // The result of CountAnswer(true) is not used.
    if (complete()) {
        Richtig->show();
        (void)CountAnswer(true);
    }
}

void Form1::GrafikAusgabe()
{
    const QFontMetrics metrics(Buch[1]->font());
    // Each place is as wide as its caption in the labels' shared bold Arial 36.
    const auto places = LayOutWord(Bezeichnung5, Shape1->x() + FirstLetterOffset / vb::TwipsPerPixel,
                                   [&](const QString& caption) { return metrics.horizontalAdvance(caption); });
    for (int k = 1; k <= Places; ++k) {
        const LetterPlace& place = places[k];
        // Both controls of a place are hidden first, and then only one is shown: the label for a
        // letter, the picture for a glyph.
        Buch[k]->hide();
        BuchBild[k]->hide();
        Buch[k]->SetCaption(place.caption);
        // Tag "1" marks a place held by a glyph, "0" a plain letter.
        Buch[k]->Tag = place.glyph.isNull() ? QStringLiteral("0") : QStringLiteral("1");
        // Only x changes; y keeps the constructor's LetterTop.
        Buch[k]->move(place.left, Buch[k]->y());
        BuchBild[k]->move(place.left, BuchBild[k]->y());
        if (place.glyph.isNull()) {
            Buch[k]->show();
        } else {
            // For Schale, places 4 and 5 show the a and l glyphs over gaps measured for "d" and
            // "t".
            BuchBild[k]->SetPicture(PicFile(place.glyph == u'a' ? kBuiltA : kBuiltL));
            BuchBild[k]->show();
        }
    }
}

}  // namespace zeilenturm3
