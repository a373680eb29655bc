// Worksheets: each sound picture with its letter beside it, the task on the screen alone or
// all eleven letters of the current mode at four a page.
#include "form1.h"

#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "ruvorglobal.h"

namespace zeichenkunde {

using frame::G;

namespace {

constexpr int ProSeite = 4;

const QString kBusyCaption = QStringLiteral("Drucke");
const QString kDoneCaption = QStringLiteral(">>>");

// Where an item's picture and letter go, in centimetres.
struct ItemPlace {
    float pictureX, letterX, y;
};

constexpr ItemPlace CurrentTask{2.2f, 7.7f, 4.0f};

// Slot 1..4 of a page of all letters: 6 cm apart.
ItemPlace slotPlace(int slot) { return {2.2f, 7.7f, 2.2f + 6.0f * static_cast<float>(slot - 1)}; }

// The sound picture at its own size and the task's letter from the table: glyph buttons
// have no caption to take it from.
void printItem(const Form1& f, const ItemPlace& at)
{
    vb::PrinterObject& P = vb::Printer();
    P.PaintPicture(f.Bild1->Picture(), at.pictureX, at.y);
    P.SetCurrentX(at.letterX);
    P.SetCurrentY(at.y);
    P.Print(f.RichtigerBuchstabe());
}

}  // namespace

Form1::Scene Form1::scene()
{
    return {ZeichenNummer, RichtigePosition, !Bild2->isHidden(), !Bild3->isHidden(),
            SaveTaskRecord()};
}

void Form1::putBack(const Scene& s)
{
    // The pictures of the task were loaded when it was set up: showing it again loads none.
    showTask(s.zeichenNummer, s.richtigePosition);
    Bild2->setVisible(s.sun);
    Bild3->setVisible(s.cloud);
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
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(66);
        P.SetFontBold(true);
        if (alle)
            PrintAllItems(ProSeite, [this](int slot) { printItem(*this, slotPlace(slot)); });
        else
            printItem(*this, CurrentTask);
    };
    // A failed run of all letters leaves the task on the screen and the draw as they were.
    run.failed = [this, alle, &before] {
        if (alle)
            putBack(before);
    };
    run.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kBusyCaption : kDoneCaption, vb::ArialFont(24, true));
    };
    frame::RunPrint(*this, run);
}

}  // namespace zeichenkunde
