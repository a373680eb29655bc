// Nuss2's worksheets: blocks of two fruit pictures with an empty box under each for its count
// and an empty circle between them for the sign; the chosen comparisons four a page in the
// fruit kind of the print list, or the comparison on the screen alone.
#include "form1.h"

#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"

namespace nuss2 {

using frame::G;

namespace {

// Centimetres from the top of a block: pictures at their own size, at most 5 x 3 cm.
constexpr double LeftPictureX = 3.0;
constexpr double RightPictureX = 8.0;
constexpr double BoxTop = 3.0;
constexpr double BoxBottom = 4.4;
constexpr double LeftBox[2] = {4.2, 5.8};
constexpr double RightBox[2] = {9.2, 10.8};
constexpr double CircleX = 7.5;
constexpr double CircleDown = 3.7;
constexpr double CircleRadius = 0.7;
constexpr int PerPage = 4;
constexpr double BlockTop[PerPage] = {2.0, 8.0, 14.0, 20.0};
constexpr double CurrentTop = 3.0;

float cm(double v) { return static_cast<float>(v); }

void printBlock(const QPixmap& left, const QPixmap& right, double y)
{
    vb::PrinterObject& P = vb::Printer();
    P.PaintPicture(left, cm(LeftPictureX), cm(y));
    P.PaintPicture(right, cm(RightPictureX), cm(y));
    P.SetDrawWidth(3);
    P.Line(cm(LeftBox[0]), cm(y + BoxTop), cm(LeftBox[1]), cm(y + BoxBottom), QColor(Qt::black), vb::LineStyle::Box);
    P.Circle(cm(CircleX), cm(y + CircleDown), cm(CircleRadius), QColor(Qt::black));
    P.Line(cm(RightBox[0]), cm(y + BoxTop), cm(RightBox[1]), cm(y + BoxBottom), QColor(Qt::black), vb::LineStyle::Box);
    P.SetDrawWidth(1);
}

}  // namespace

void Form1::Drucken_Click()
{
    // Each run starts with an empty list: no comparison of an earlier run is printed.
    Druck.StartRun();
    if (!frame::AskPrintWithList(*this))
        return;
    frame::PrintRun run;
    run.pages = [this] {
        if (G().DruckAlle)
            printChosen();
        else
            printCurrent();
    };
    frame::RunPrint(*this, run);
}

void Form1::printChosen()
{
    // One kind for the whole run, whatever kind the task table gives these counts.
    const QString word = KindStem(Druck.DruckAufgaben[PrintChoice::Kind]);
    for (int k = 1; k <= MaxChosen; ++k) {
        const int code = Druck.DruckAufgaben[k];
        if (code <= 0)
            continue;
        if (k == PerPage + 1)
            vb::Printer().NewPage();
        const QString digits = QString::number(code);
        biltmp1->SetPicture(PicFile(word + digits.front() + G().BildEndung));
        Biltmp2->SetPicture(PicFile(word + digits.back() + G().BildEndung));
        printBlock(biltmp1->Picture(), Biltmp2->Picture(), BlockTop[(k - 1) % PerPage]);
    }
}

void Form1::printCurrent()
{
    // The pictures on the screen, never the counts or the sign the child has entered.
    printBlock(Anzeige1->Picture(), Anzeige2->Picture(), CurrentTop);
}

}  // namespace nuss2
