/*
 * Runs Lettertor2's screen: a word picture, three rows of two card buttons, and a sun or
 * rain-cloud mark beside the row clicked. In each row the left card is the word's initial card and
 * the right card is one of its three candidate second letters. NewTask draws a word and a right
 * row, then hands them to showTask, which fills all six cards through showCard. Clicking either
 * card of a row calls Antwort with that row, which compares it with RichtigeReihe and counts the
 * answer. Config gives the frame the caption, the form sizes and the list of pictures the words
 * need.
 */
#include "form1.h"

#include "app.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "tasks.h"

#include <algorithm>

namespace lettertor2 {

using frame::G;
using frame::RG;

namespace {

constexpr int KarteLeft[2] = {2040, 3885};            // twips: initial card, second card
constexpr int KarteTop[Rows + 1] = {0, 90, 2130, 4170};  // rows 1..3
constexpr int KarteSize = 1815;
constexpr int MarkeLeft = 6000;
constexpr int MarkeAbstand = 255;                      // below the top of the row's cards

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("KQ Lettertor 2 ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Lettertor 2");
    c.helpId = 2;
    c.itemCount = Words;
    c.heightHidden = 6645;
    c.heightShown = 6930;
    // Per word: its picture, its initial card and the card of each of its three code letters, so
    // cards shared by several words appear more than once in the list.
    c.pictures = [] {
        QStringList names{frame::SonneMarke, frame::WolkeMarke};
        for (int word = 1; word <= Words; ++word) {
            names << WordPicture(word) << frame::PictureFile(InitialStem(word));
            for (const QChar letter : lettertor2::Code(word))
                names << frame::PictureFile(CardStem(letter));
        }
        return names;
    };
    return c;
}

Form1::Form1() : frame::ReadingForm(Config())
{
    SetInnerSize(9510, 6240);
    QWidget* c = Client();

    Bild1 = new vb::CommandButton(c);
    Bild2 = new vb::CommandButton(c);
    Bild3 = new vb::CommandButton(c);
    Bild4 = new vb::CommandButton(c);
    Bild5 = new vb::CommandButton(c);
    Bild6 = new vb::CommandButton(c);
    for (int n = 1; n <= 2 * Rows; ++n) {
        vb::CommandButton* b = Karte(n);
        // Row from button number: 1 and 2 give row 1, 3 and 4 row 2, 5 and 6 row 3; odd buttons
        // take the left column, even ones the right.
        const int row = (n + 1) / 2;
        vb::PlaceTwips(b, KarteLeft[(n - 1) % 2], KarteTop[row], KarteSize, KarteSize);
        b->Index = n;
        // Both buttons of a row answer for that row, so a click on the initial card counts like a
        // click on the letter card beside it.
        b->Click = [this, row] { Antwort(row); };
    }

    Anzeige = new vb::PictureBox(c);
    vb::PlaceTwips(Anzeige, 240, 2280, 1525, 1525);
    Anzeige->SetBackColor(Anzeige->palette().color(QPalette::Base));

    // The sun is the frame's own solved mark, only placed and loaded here; the cloud is a new box.
    Bild9 = Richtig;
    Bild8 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild9, MarkeLeft, 4320, 1305, 1305);
    vb::PlaceTwips(Bild8, MarkeLeft, 2160, 1305, 1305);
    Bild9->SetPicture(frame::FramePicture(frame::SonneMarke));
    Bild8->SetPicture(frame::FramePicture(frame::WolkeMarke));
    for (vb::PictureBox* mark : {Bild9, Bild8}) {
        // AutoSize gives each mark its picture's size; both stay hidden until a row is clicked.
        mark->SetAutoSize(true);
        mark->hide();
    }

    Exitknopf = EndeKnopf;
    vb::PlaceTwips(Exitknopf, 7560, 4080, 1815, 735);
    vb::PlaceTwips(Neues, 7560, 5025, 1815, 930);

    AddItemMenu(Wortauswahl.data(), Words, [](int i) { return Word(i); });
}

// Numbers outside 1..6 give nullptr; the callers here pass only 1..6.
vb::CommandButton* Form1::Karte(int number) const
{
    switch (number) {
    case 1: return Bild1;
    case 2: return Bild2;
    case 3: return Bild3;
    case 4: return Bild4;
    case 5: return Bild5;
    case 6: return Bild6;
    default: return nullptr;
    }
}

void Form1::showCard(int number, const QPixmap& card)
{
    // The pixmap is kept at its own size for KartenBild; at() throws std::out_of_range for a
    // number above 6.
    kartenBild_.at(number) = card;
    vb::CommandButton* b = Karte(number);
    b->SetPicture(card);
    // The cards are a little larger than their buttons: on the screen they are scaled onto
    // the face, on paper they keep their own size.
    const QSize face = b->size() - QSize(6, 6);
    // scaled() fits the card into the face and keeps its shape, and boundedTo stops a small card
    // from being enlarged: a 127-pixel card on a 121-pixel button gets a 115 by 115 icon.
    if (!card.isNull() && !face.isEmpty())
        b->setIconSize(card.size().boundedTo(card.size().scaled(face, Qt::KeepAspectRatio)));
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    auto& rg = RG();
    BeginAnswer();
    Bild8->hide();
    Bild9->hide();

    // The right row is drawn separately from the word.
    const int word = NextItem();
    // Int(Rnd * 3) + 1 in single precision; a value just below 1 must not make a fourth row.
    const int row = std::min(static_cast<int>(static_cast<float>(vb::Rnd()) * 3.0f) + 1, Rows);
    showTask(word, row);

    Proto().Aufgabe = TaskText(word);
    Proto().NeueAufgabe = -1;
}

// Fills all six cards from a word and a right row without touching the marks or the counts.
void Form1::showTask(int word, int rightRow)
{
    WortNummer = word;
    RichtigeReihe = rightRow;
    Code = lettertor2::Code(word);
    const QString& endung = G().BildEndung;
    Anzeige->SetPicture(PicFile(WordPicture(word)));
    const QPixmap initial = PicFile(InitialStem(word) + endung);
    for (int row = 1; row <= Rows; ++row) {
        showCard(2 * row - 1, initial);
        // With rightRow 2, row 1 shows code letter 3, row 2 letter 1 (the right one) and row 3
        // letter 2; for Ampel (MSL) that gives the cards La, Ma and Sa.
        const QChar letter = Code.at(CodeLetterOf(row, rightRow) - 1);
        showCard(2 * row, PicFile(CardStem(letter) + endung));
    }
}

// ---- answers ------------------------------------------------------------------------------

void Form1::Antwort(int row)
{
    // The marks go 255 twips below the clicked row's card top: for row 2 that is 2130 + 255 = 2385
    // twips.
    const int top = vb::Px(KarteTop[row] + MarkeAbstand);
    Bild8->move(Bild8->x(), top);
    Bild9->move(Bild9->x(), top);
    // Hiding both marks first leaves only the latest answer's mark, so a wrong click after a right
    // one replaces the sun with the cloud.
    Bild8->hide();
    Bild9->hide();
    const bool right = row == RichtigeReihe;
    (right ? Bild9 : Bild8)->show();
    (void)CountAnswer(right);
}

}  // namespace lettertor2
