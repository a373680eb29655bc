// Worksheets: each word picture with the sound pictures of its word in word order, the word
// on the screen alone or all 20 words at three a page, on landscape A4.
#include "form1.h"

#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "ruvorglobal.h"

namespace zeilenturm2 {

using frame::G;

namespace {

constexpr int ProSeite = 3;

const QString kBusyCaption = QStringLiteral("Bin beim Drucken ...");
const QString kDoneCaption = QStringLiteral(">>>>>>>>>>>>>>>>>");

// Where a row's word picture and its four sound pictures go, in centimetres.
struct RowPlace {
    float pictureY, soundY;
};
constexpr float PictureX = 2.2f;
constexpr float SoundX[5] = {0, 6.6f, 10.6f, 14.6f, 18.6f};
constexpr RowPlace CurrentWord{4.0f, 3.3f};
constexpr RowPlace AllRows[ProSeite + 1] = {{}, {3.0f, 2.2f}, {9.1f, 8.3f}, {15.1f, 14.3f}};

// The task on the form: its word picture and the sound pictures of positions 1..4 from their
// files, each at its own size.
void printRow(Form1& f, const RowPlace& at)
{
    vb::PrinterObject& P = vb::Printer();
    P.PaintPicture(f.Bild1->Picture(), PictureX, at.pictureY);
    for (int k = 1; k <= 4; ++k)
        P.PaintPicture(f.PicFile(f.KnopfBild[k]), SoundX[k], at.soundY);
}

}  // namespace

Form1::Scene Form1::scene()
{
    return {WortNummer, Mischung, AktStelle, Benutzt, !Richtig->isHidden(), !Falsch->isHidden(),
            SaveTaskRecord()};
}

void Form1::putBack(const Scene& s)
{
    showTask(s.wortNummer, s.mischung);
    for (int k = 1; k <= 4; ++k)
        if (k < s.aktStelle)
            Feld[k]->SetPicture(PicFile(FeldBild[k]));
    for (int b = 1; b <= 4; ++b)
        if (s.benutzt[b])
            Knopf[b]->SetPicture(PicFile(QStringLiteral("blank") + G().BildEndung));
    AktStelle = s.aktStelle;
    Benutzt = s.benutzt;
    Richtig->setVisible(s.richtig);
    Falsch->setVisible(s.falsch);
    RestoreTaskRecord(s.task);
}

void Form1::Drucken_Click()
{
    if (!frame::AskPrintQuality(ProSeite))
        return;
    const bool alle = G().DruckAlle != 0;
    const Scene before = scene();
    frame::PrintRun run;
    run.orientation = vb::OrientLandscape;
    run.pages = [this, alle] {
        if (alle)
            PrintAllItems(ProSeite, [this](int slot) { printRow(*this, AllRows[slot]); });
        else
            printRow(*this, CurrentWord);
    };
    // A failed run of all words leaves the task on the screen and the draw as they were.
    run.failed = [this, alle, &before] {
        if (alle)
            putBack(before);
    };
    run.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kBusyCaption : kDoneCaption, vb::ArialFont(24, true));
    };
    frame::RunPrint(*this, run);
}

}  // namespace zeilenturm2
