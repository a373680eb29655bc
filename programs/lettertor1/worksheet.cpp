// Worksheets: each letter card beside the picture of its word, the current task alone or all
// 22 items at ten a page.
#include "form1.h"

#include "app.h"
#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "ruvorglobal.h"

namespace lettertor1 {

using frame::G;

namespace {

constexpr int ProSeite = 10;

const QString kDruckenCaption = QStringLiteral("Drucken ...");
const QString kFertigCaption = QStringLiteral(">>>>>>>>");

// Slot 1..10: down the left column, then down the right one. The word picture stands 4 cm to
// the right of its card and 0.3 cm lower.
float cardX(int slot) { return slot <= 5 ? 1.5f : 11.0f; }
float cardY(int slot) { return 3.0f + 5.0f * static_cast<float>((slot - 1) % 5); }

}  // namespace

Form1::Szene Form1::szene()
{
    return {WortNummer, RichtigePosition, Wort1, Wort2, Wort3, Bild1->Picture(), knopfBild_,
            !Bild5->isHidden(), !Bild6->isHidden(), Bild6->y(), SaveTaskRecord()};
}

void Form1::zurueck(const Szene& s)
{
    WortNummer = s.wortNummer;
    RichtigePosition = s.richtigePosition;
    Wort1 = s.wort1;
    Wort2 = s.wort2;
    Wort3 = s.wort3;
    Bild1->SetPicture(s.karte);
    knopfBild_ = s.knopfBild;
    for (int p = 1; p <= 3; ++p)
        Knopf(p)->SetPicture(knopfBild_[p]);
    Bild5->move(Bild5->x(), s.markeTop);
    Bild6->move(Bild6->x(), s.markeTop);
    Bild5->setVisible(s.kreuz);
    Bild6->setVisible(s.haken);
    RestoreTaskRecord(s.task);
}

void Form1::Drucken_Click()
{
    if (!frame::AskPrintQuality(ProSeite))
        return;
    const bool alle = G().DruckAlle != 0;
    const Szene vorher = szene();
    frame::PrintRun run;
    run.pages = [this, alle] {
        if (!alle) {
            vb::Printer().PaintPicture(Bild1->Picture(), 2.0f, 4.0f);
            vb::Printer().PaintPicture(KnopfBild(RichtigePosition), 6.0f, 4.3f);
        } else {
            PrintAllItems(ProSeite, [this](int slot) {
                vb::Printer().PaintPicture(Bild1->Picture(), cardX(slot), cardY(slot));
                vb::Printer().PaintPicture(KnopfBild(RichtigePosition), cardX(slot) + 4.0f,
                                           cardY(slot) + 0.3f);
            });
        }
    };
    // A failed run of all items leaves the task on the screen and the draw as they were.
    run.failed = [this, alle, &vorher] {
        if (alle)
            zurueck(vorher);
    };
    run.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kDruckenCaption : kFertigCaption);
    };
    frame::RunPrint(*this, run);
}

}  // namespace lettertor1
