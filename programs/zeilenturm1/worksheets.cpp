// Worksheets of both exercises: each word's four pictures side by side with its letters
// below, the word on screen alone or all words of the list at three a page.
#include "wordform.h"

#include "mathform.h"
#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "zufall.h"

namespace zeilenturm1 {

namespace {

const QString kBusyCaption = QStringLiteral("Bin beim Drucken ...");
const QString kDoneCaption = QStringLiteral(">>>>>>>>>>>");

}  // namespace

void WordForm::printWord(const PrintRow& row)
{
    vb::PrinterObject& P = vb::Printer();
    for (int p = 1; p <= 4; ++p)
        P.PaintPicture(PrintPicture(p), PictureX(p), row.pictureY);
    for (int p = 1; p <= 4; ++p) {
        const QString text = Z().Laut[p - 1].text;
        if (!PrintsLetter(p, text))
            continue;
        P.SetCurrentY(row.letterY);
        P.SetCurrentX(LetterX(p, text));
        P.Print(text);
    }
}

void WordForm::printAll()
{
    vb::PrinterObject& P = vb::Printer();
    frame::ZufallReset(Z().WortAnzahl);
    const int anzahl = frame::RG().ZufallAnzahl;
    int row = 0;
    // Every word printed is a press of the next-word button, as the teacher would make it.
    for (int i = 1; i <= anzahl; ++i) {
        Befehl1_Click();
        printWord(AllRows[row]);
        if (row == WordsPerPage - 1) {
            row = 0;
            if (anzahl > i)
                P.NewPage();
        } else {
            ++row;
        }
    }
}

WordForm::Scene WordForm::scene() const
{
    return {Z().AktuellesWort, Z().WeiterZaehler, !Befehl1->isHidden(), !Exitknopf->isHidden()};
}

void WordForm::putBack(const Scene& s)
{
    Z().WeiterZaehler = s.weiterZaehler;
    Befehl1->setVisible(s.nextShown);
    Exitknopf->setVisible(s.exitShown);
    ClearWord();
    Z().AktuellesWort = s.word;
    readAndShow(s.word);
}

void WordForm::drucken_Click()
{
    if (!frame::AskPrintQuality(WordsPerPage))
        return;
    const Scene before = scene();
    frame::PrintRun run;
    run.busy = [this](bool on) {
        frame::SetCaptionOnPicture(*Befehl1, on ? kBusyCaption : kDoneCaption);
    };
    run.pages = [this] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(56);
        P.SetFontBold(true);
        if (frame::G().DruckAlle)
            printAll();
        else
            printWord(CurrentRow);
    };
    run.failed = [this, &before] {
        frame::SetCaptionOnPicture(*Befehl1, kDoneCaption);
        if (frame::G().DruckAlle)
            putBack(before);
    };
    frame::RunPrint(*this, run);
}

}  // namespace zeilenturm1
