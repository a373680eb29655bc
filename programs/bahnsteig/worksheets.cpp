// Bahnsteig's worksheets and their print run: the task on the screen, or up to four chosen
// decompositions two to a page. Each scene is the stop sign on its pole, the figures on the
// ground strip, the total above them and below it the given part, "+" and an empty box, in
// centimetres on A4 portrait. The figures are printed grey whatever their colours on screen.
#include "form1.h"

#include "app.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"
#include "vbfiles.h"

namespace bahnsteig {

using frame::G;

namespace {

constexpr double SumX = 8.5, SumY = 4.0;
constexpr double FrameLeft = 2.1, FrameTop = 2.6, FrameRight = 3.9, FrameBottom = 5.0;
constexpr double SignX = 2.12, SignY = 2.62;
constexpr double PoleLeft = 2.9, PoleRight = 3.1, PoleBottom = 9.6;
constexpr double GroundLeft = 1.9, GroundTop = 9.9, GroundBottom = 10.0;
constexpr double FigureLeft = 3.5, FigureStep = 1.5, FigureTop = 8.0;
constexpr double RowY = 11.0, PlusX = 8.5, LeftPartX = 5.5, RightPartX = 11.5;
constexpr double BoxBottom = 13.0;
constexpr double LeftBoxX[2] = {5.0, 7.0};
constexpr double RightBoxX[2] = {11.0, 13.0};
constexpr double LowerHalf = 14.0;

const QString kFigure = QStringLiteral("Mgrau.drk");

float f(double v) { return static_cast<float>(v); }

void printAt(double x, double y, const QString& text)
{
    if (text.isEmpty())
        return;
    vb::PrinterObject& P = vb::Printer();
    P.SetCurrentX(f(x));
    P.SetCurrentY(f(y));
    P.Print(text);
}

void box(double x1, double y1, double x2, double y2, int width, vb::LineStyle style)
{
    vb::PrinterObject& P = vb::Printer();
    P.SetDrawWidth(width);
    P.Line(f(x1), f(y1), f(x2), f(y2), QColor(Qt::black), style);
    P.SetDrawWidth(1);
}

}  // namespace

// ---- the print run ----------------------------------------------------------------------

void Form1::Drucken_Click()
{
    // Each run starts with an empty list, summands too: nothing of an earlier run is printed.
    DruckAufgaben.fill({});
    if (!frame::AskPrintWithList(*this))
        return;
    auto& g = G();

    frame::PrintRun run;
    run.pages = [this, &g] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(48);
        P.SetFontBold(true);
        // The figure places hold the print figure while the sheet is drawn.
        for (int k = 1; k <= build_.places; ++k)
            Bild[k]->SetPicture(PicFile(kFigure));
        if (g.DruckAlle)
            PrintChosenTasks();
        else
            PrintCurrentTask();
        RestoreFigures();
    };
    run.failed = [this] { RestoreFigures(); };
    frame::RunPrint(*this, run);
}

void Form1::RestoreFigures()
{
    for (int k = 1; k <= build_.places; ++k) {
        const bool figure = k <= task_.GesamtZahl;
        Bild[k]->SetPicture(Pic(FigureStem(Bild[k]->Tag.toInt(), figure)));
    }
}

// ---- the sheets -------------------------------------------------------------------------

void Form1::printScene(int total, const QString& sum, const QString& left, const QString& right, double y0)
{
    vb::PrinterObject& P = vb::Printer();
    printAt(SumX, SumY + y0, sum);
    box(FrameLeft, FrameTop + y0, FrameRight, FrameBottom + y0, 3, vb::LineStyle::Box);
    P.PaintPicture(Bild15->Picture(), f(SignX), f(SignY + y0));
    box(PoleLeft, FrameBottom + y0, PoleRight, PoleBottom + y0, 1, vb::LineStyle::FilledBox);
    box(GroundLeft, GroundTop + y0, build_.groundRight, GroundBottom + y0, 1, vb::LineStyle::FilledBox);
    for (int k = 1; k <= build_.places && k <= total; ++k)
        P.PaintPicture(Bild[k]->Picture(), f(FigureLeft + FigureStep * (k - 1)), f(FigureTop + y0));
    printAt(PlusX, RowY + y0, QStringLiteral("+"));
    // The given part stands where its box would stand; the box takes the other part's place.
    const bool leftGiven = !left.isEmpty();
    printAt(leftGiven ? LeftPartX : RightPartX, RowY + y0, leftGiven ? left : right);
    const double* boxX = leftGiven ? RightBoxX : LeftBoxX;
    box(boxX[0], RowY + y0, boxX[1], BoxBottom + y0, 3, vb::LineStyle::Box);
}

void Form1::PrintCurrentTask()
{
    // As posed: the shown part's label, never an answer the child has typed.
    if (task_.ZeigeSeite == LeftShown)
        printScene(task_.GesamtZahl, Gesamt->Caption(), Links->Caption(), QString(), 0.0);
    else
        printScene(task_.GesamtZahl, Gesamt->Caption(), QString(), Rechts->Caption(), 0.0);
}

void Form1::PrintChosenTasks()
{
    int page = 1;
    for (int n = 1; n <= 4; ++n) {
        const ZerlegungsAufgabe& a = DruckAufgaben.at(n - 1);
        if (a.Summe == 0)
            continue;
        // Slots 3 and 4 belong to page 2 whatever page 1 holds.
        if (n >= 3 && page == 1) {
            vb::Printer().NewPage();
            page = 2;
        }
        const double y0 = n % 2 == 0 ? LowerHalf : 0.0;
        if (!a.Summand1.isEmpty())
            printScene(a.Summe, vb::NumStr(a.Summe), a.Summand1, QString(), y0);
        else
            printScene(a.Summe, vb::NumStr(a.Summe), QString(), a.Summand2, y0);
    }
}

}  // namespace bahnsteig
