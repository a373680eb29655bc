// Nuss1's worksheets: the picture on the screen with its number of fruits, or every picture
// of its fruit kind one below the other, each with its number (the teacher's solution sheet).
// Pictures at their own size, in centimetres on A4 portrait.
#include "form1.h"

#include "app.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"

namespace nuss1 {

using frame::G;

namespace {

constexpr float PictureX = 3;
constexpr float NumberX = 8;
constexpr float CurrentPictureY = 3;
constexpr float CurrentNumberY = 4;
constexpr float RowHeight = 4;          // row r: picture at 4r - 1, number at 4r
constexpr float BananaNoteY = 20;

const QString kNoTask = QStringLiteral("Es gibt noch keine Aufgabe zum Drucken. Klicken Sie zuerst auf den Pfeil!");

void printAt(float x, float y, const QString& text)
{
    vb::PrinterObject& P = vb::Printer();
    P.SetCurrentX(x);
    P.SetCurrentY(y);
    P.Print(text);
}

}  // namespace

void Form1::Drucken_Click()
{
    // Before the first task of the flash display there is no picture and no number.
    if (BildName.isEmpty()) {
        vb::MsgBox(kNoTask);
        return;
    }
    const bool ok = frame::AskPrintQuality(*this, [](frame::Qualitaet& dialog) {
        dialog.alle->show();
        dialog.aktuelle->show();
        dialog.aktuelle->SetValue(true);
        dialog.alle->setText(QStringLiteral("alle Bilder dieser Obstart"));
    });
    if (!ok)
        return;
    frame::PrintRun run;
    run.pages = [this] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(22);
        P.SetFontBold(true);
        if (G().DruckAlle)
            printKind();
        else
            printCurrent();
    };
    frame::RunPrint(*this, run);
}

void Form1::printCurrent()
{
    // The picture at its own size, not as stretched on the screen; the number as " 4 ".
    vb::PrinterObject& P = vb::Printer();
    P.PaintPicture(Anzeige1->Picture(), PictureX, CurrentPictureY);
    P.SetCurrentX(NumberX);
    P.SetCurrentY(CurrentNumberY);
    P.Print(ObstZahl);
}

void Form1::printKind()
{
    // Always the high-colour files, whatever set the screen shows.
    float top = 0;
    for (const SheetRow& row : KindRows(BildName)) {
        top += RowHeight;
        biltmp->SetPicture(PicFile(row.file));
        vb::Printer().PaintPicture(biltmp->Picture(), PictureX, top - 1);
        printAt(NumberX, top, QString::number(row.count));
    }
    if (KindLacksOneAndSix(BildName))
        printAt(PictureX, BananaNoteY, QStringLiteral("Bei Bananen 1 und 6 nicht verfügbar!"));
}

}  // namespace nuss1
