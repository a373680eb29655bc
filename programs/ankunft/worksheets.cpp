// Ankunft's one worksheet set: page 1 a row of ten figures to cut out, then buses holding
// 0, 1, ... 10 seated figures with the number beside each, three buses a page, four pages.
// The scene's picture boxes hold the print pictures while the pages are drawn.
#include "form1.h"

#include "busgeometry.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"

namespace ankunft {

namespace {

// The run prints four pages, and the caption says so.
const QString kAlleCaption = QStringLiteral("10 Figuren + Bus       (0 bis 10), 4 Seiten");

constexpr double RowLeft = 3.0;      // the row of figures on page 1
constexpr double RowStep = 1.5;
constexpr double RowTop = 2.0;
constexpr double BusLeft = 3.0;
constexpr double BusTop[3] = {6.0, 14.0, 22.0};   // three buses a page
constexpr double NumberLeft = 16.0;
constexpr double NumberDown = 1.8;   // below the bus's top edge

// Positions are worked out in double and handed over in single precision.
void paint(const QPixmap& picture, double x, double y)
{
    vb::Printer().PaintPicture(picture, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

void Form1::Drucken_Click()
{
    ReleaseCursor();
    // There is no print of the task on the screen: the same four pages every time.
    if (!frame::AskPrintAllOnly(*this, kAlleCaption))
        return;

    frame::PrintRun run;
    run.pages = [this] { printPages(); };
    run.failed = [this] { RestoreScenePictures(); };
    frame::RunPrint(*this, run);
}

void Form1::printPages()
{
    vb::PrinterObject& P = vb::Printer();
    P.SetFontName(QStringLiteral("Arial"));
    P.SetFontSize(44);
    P.SetFontBold(true);
    const QPixmap& figure = PicFile(QStringLiteral("Mrot.drk"));
    for (int j = 1; j <= Places; ++j)
        Männle[j]->SetPicture(figure);
    for (int i = 1; i <= Seats; ++i)
        Bild[i]->SetPicture(Pic(QStringLiteral("M%1").arg(i)));

    for (int k = 1; k <= Places; ++k)
        paint(Männle[k]->Picture(), RowLeft + RowStep * (k - 1), RowTop);
    for (int n = 0; n <= Seats; ++n) {
        if (n > 0 && n % 3 == 0)
            P.NewPage();
        MDruck(n, BusTop[n % 3]);
    }
    RestoreScenePictures();
}

void Form1::MDruck(int MAnzahl, double MK)
{
    const kq::BusGeometry& bus = kq::LargeBus;
    paint(Bus->Picture(), BusLeft, MK);
    // The first MAnzahl seats: the upper row from the left, then the lower row.
    for (int k = 1; k <= Seats; ++k)
        if (MAnzahl > k - 1)
            paint(Bild[k]->Picture(), BusLeft + bus.SeatLeftOf(k) * kq::CmPerScreenPixel,
                  MK + bus.SeatTopOf(k) * kq::CmPerScreenPixel);
    vb::PrinterObject& P = vb::Printer();
    P.SetCurrentX(static_cast<float>(NumberLeft));
    P.SetCurrentY(static_cast<float>(MK + NumberDown));
    P.Print(MAnzahl);
}

}  // namespace ankunft
