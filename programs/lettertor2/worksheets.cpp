// Worksheets: each word picture beside the two cards that begin its word, the word on the
// screen alone or all 19 words at five a page.
#include "form1.h"

#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "ruvorglobal.h"

namespace lettertor2 {

using frame::G;

namespace {

constexpr int ProSeite = 5;

const QString kBusyCaption = QStringLiteral("Drucke");
const QString kDoneCaption = QStringLiteral(">>>>");

// Where an item's word picture and its two cards go, in centimetres.
struct ItemPlace {
    float pictureX, pictureY, initialX, secondX, cardY;
};

constexpr ItemPlace CurrentWord{2.0f, 4.3f, 6.0f, 9.9f, 4.0f};

// Slot 1..5 of a page of all words: 5 cm apart, the picture 0.3 cm lower than its cards.
ItemPlace slotPlace(int slot)
{
    const float top = 3.0f + 5.0f * static_cast<float>(slot - 1);
    return {4.4f, top + 0.3f, 9.9f, 13.6f, top};
}

// The task on the form: its word picture and the two cards of the right row, each at its
// own size.
void printItem(const Form1& f, const ItemPlace& at)
{
    vb::PrinterObject& P = vb::Printer();
    P.PaintPicture(f.Anzeige->Picture(), at.pictureX, at.pictureY);
    P.PaintPicture(f.KartenBild(2 * f.RichtigeReihe - 1), at.initialX, at.cardY);
    P.PaintPicture(f.KartenBild(2 * f.RichtigeReihe), at.secondX, at.cardY);
}

}  // namespace

Form1::Scene Form1::scene()
{
    return {WortNummer, RichtigeReihe, !Bild8->isHidden(), !Bild9->isHidden(), Bild9->y(),
            SaveTaskRecord()};
}

void Form1::putBack(const Scene& s)
{
    // The pictures of the task were loaded when it was set up: showing it again loads none.
    showTask(s.wortNummer, s.richtigeReihe);
    Bild8->move(Bild8->x(), s.markTop);
    Bild9->move(Bild9->x(), s.markTop);
    Bild8->setVisible(s.cloud);
    Bild9->setVisible(s.sun);
    RestoreTaskRecord(s.task);
}

void Form1::Drucken_Click()
{
    if (!frame::AskPrintQuality(ProSeite))
        return;
    const bool alle = G().DruckAlle != 0;
    const Scene before = scene();
    frame::PrintRun run;
    run.pages = [this, alle] {
        if (alle)
            PrintAllItems(ProSeite, [this](int slot) { printItem(*this, slotPlace(slot)); });
        else
            printItem(*this, CurrentWord);
    };
    // A failed run of all words leaves the task on the screen and the draw as they were.
    run.failed = [this, alle, &before] {
        if (alle)
            putBack(before);
    };
    run.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kBusyCaption : kDoneCaption, vb::ArialFont(39.75, true));
    };
    frame::RunPrint(*this, run);
}

}  // namespace lettertor2
