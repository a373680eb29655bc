#include "busworksheets.h"

#include "mathform.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"
#include "sceneview.h"

namespace frame {

namespace {

// Positions are worked out in double and handed over in single precision.
void printAt(double x, double y, const std::function<void(vb::PrinterObject&)>& print)
{
    vb::PrinterObject& P = vb::Printer();
    P.SetCurrentY(static_cast<float>(y));
    P.SetCurrentX(static_cast<float>(x));
    print(P);
}

}  // namespace

void PrintChosenTasks(const BusWorksheet& sheet)
{
    sheet.chosenPictures();
    // Slots 1 and 2 share page 1, slots 3 and 4 page 2, whatever page 1 holds.
    const auto& d = G().Druck;
    int page = 1;
    for (int k = 0; k < static_cast<int>(d.size()); ++k) {
        if (d[k].Mitte.isEmpty())
            continue;
        if (k == 2 || (k == 3 && page == 1)) {
            vb::Printer().NewPage();
            page = 2;
        }
        sheet.task(d[k].Links, d[k].Mitte, d[k].Rechts, TaskTop[k % 2]);
    }
}

void PrintPicture(const QPixmap& picture, double x, double y)
{
    vb::Printer().PaintPicture(picture, static_cast<float>(x), static_cast<float>(y));
}

void PrintEquation(int a, const QString& sign, int b, double y0)
{
    const double y = y0 + EquationDown;
    printAt(3.0, y, [a](vb::PrinterObject& P) { P.Print(a); });
    if (!sign.isEmpty())
        printAt(a <= 9 ? 4.7 : 5.2, y, [&sign](vb::PrinterObject& P) { P.Print(sign); });
    printAt(6.0, y, [b](vb::PrinterObject& P) { P.Print(b); });
    printAt(b <= 9 ? 7.7 : 8.2, y, [](vb::PrinterObject& P) { P.Print(QStringLiteral("=")); });

    // The empty answer box, its top level with the text.
    vb::PrinterObject& P = vb::Printer();
    P.SetDrawWidth(3);
    P.Line(9.4f, static_cast<float>(y), 11.0f, static_cast<float>(y + 1.4), QColor(Qt::black), vb::LineStyle::Box);
    P.SetDrawWidth(1);
}

void PrintBusWorksheet(MathForm& form, SceneView& view, const BusWorksheet& sheet)
{
    auto& g = G();
    // A person still carried goes home: the form is disabled while the pages are drawn.
    form.ReleaseCursor();
    // Each run starts with an empty list: no task or number of an earlier run is printed.
    for (PrintSlot& slot : g.Druck)
        slot = {};
    if (!AskPrintWithList(form))
        return;

    PrintRun run;
    run.pages = [&] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(33);
        P.SetFontBold(true);
        if (g.DruckAlle)
            PrintChosenTasks(sheet);
        else
            sheet.current();
        view.RestorePictures();
    };
    run.failed = [&view] { view.RestorePictures(); };
    RunPrint(form, run);
}

}  // namespace frame
