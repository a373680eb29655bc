/*
 * Prints the word sheet once the print-quality dialog agrees. A PrintRun is set up whose pages
 * callback sets 48-point bold Arial. It then prints either the form's word at one height or,
 * through the form's PrintAllItems, one word per slot. The failed callback acts only for the
 * all-words sheet, and busy is passed on before RunPrint drives the run.
 */
#include "wordsheet.h"

#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "readingform.h"
#include "ruvorglobal.h"

namespace frame {

namespace {

constexpr float PictureX = 2.2f, WordX = 6.6f;
constexpr float CurrentY = 4.0f;
constexpr float FirstSlotY = 2.2f, SlotStep = 5.0f;

}  // namespace

void PrintWordSheet(ReadingForm& form, const WordSheet& sheet)
{
    if (!AskPrintQuality(WordSheetPerPage))
        return;
    const bool alle = G().DruckAlle != 0;
    auto printWord = [&sheet](float y) {
        vb::PrinterObject& P = vb::Printer();
        P.PaintPicture(sheet.picture(), PictureX, y);
        P.SetCurrentX(WordX);
        P.SetCurrentY(y);
        P.Print(sheet.word());
    };
    PrintRun run;
    run.pages = [&form, alle, &printWord] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(48);
        P.SetFontBold(true);
        if (!alle)
            printWord(CurrentY);
        else
            form.PrintAllItems(WordSheetPerPage, [&](int slot) { printWord(FirstSlotY + SlotStep * (slot - 1)); });
    };
    run.failed = [&sheet, alle] {
        if (alle && sheet.failed)
            sheet.failed();
    };
    run.busy = sheet.busy;
    RunPrint(form, run);
}

}  // namespace frame
