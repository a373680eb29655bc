// The worksheets of the Abteil programs: the scene on the screen, or up to four seat patterns
// of the print list, two to a page. Buses and seats are drawn from the scene's picture boxes
// at their own size, in centimetres on A4 portrait; under them the number of persons.
#include "druckauswahl.h"
#include "form1.h"

#include "app.h"
#include "picture.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"

#include <QPointer>

namespace abteil {

using frame::G;

namespace {

constexpr double UpperHalf = 2.5;
constexpr double LowerHalf = 15.0;
constexpr double FontSize = 66;

// Positions are worked out in double and handed over in single precision.
void paint(const QPixmap& picture, double x, double y)
{
    vb::Printer().PaintPicture(picture, static_cast<float>(x), static_cast<float>(y));
}

// A number in the print form " 15 ", its top-left corner at (x, y).
void printNumber(int n, double x, double y)
{
    vb::PrinterObject& P = vb::Printer();
    P.SetCurrentY(static_cast<float>(y));
    P.SetCurrentX(static_cast<float>(x));
    P.Print(n);
}

}  // namespace

void Form1::Drucken_Click()
{
    auto& g = G();
    QPointer<Form1> self(this);
    // Each run starts with an empty list: no seat or number of an earlier run is printed.
    ClearDruckMuster();

    if (!frame::AskPrintWithList(*this))
        return;

    frame::PrintRun run;
    run.pages = [this, &g] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(FontSize);
        P.SetFontBold(true);
        if (g.DruckAlle) {
            PrintChosenSheets();
            RestoreSeats();
        } else {
            PrintCurrentSheet();
        }
    };
    // A failed run leaves the child the scene it was counting.
    run.failed = [self] {
        if (self)
            self->RestoreSeats();
    };
    frame::RunPrint(*this, run);
}

void Form1::paintSeat(int k, double x0, double y0)
{
    paint(Bild[k]->Picture(), x0 + kq::CmPerScreenPixel * build_.seatX(k), y0 + kq::CmPerScreenPixel * build_.seatY(k));
}

void Form1::PrintCurrentSheet()
{
    // Every seat as the screen shows it, also while the flash display hides the buses.
    for (int b = 0; b < build_.buses; ++b) {
        const double x0 = build_.busPrintLeft[b];
        paint(BusBox[b]->Picture(), x0, UpperHalf);
        for (const int k : build_.seats) {
            if (build_.bus(k) == b)
                paintSeat(k, x0, UpperHalf);
        }
    }
    printNumber(PersonenZahl, build_.currentNumber.x(PersonenZahl), UpperHalf + build_.numberBelowBus);
}

void Form1::PrintChosenSheets()
{
    // The person pictures come from their files now: the seats hold them while the sheets
    // are drawn, and the restore puts the scene back.
    for (const int k : build_.seats)
        Bild[k]->SetPicture(vb::LoadNamedPicture(seatStem(k, true) + QLatin1Char('.') + G().BildEndung));
    int page = 1;
    for (int s = 1; s <= Slots; ++s) {
        const SitzMuster& m = DruckMuster(s);
        if (m.Gewaehlt != -1)
            continue;
        // Slots 3 and 4 belong to the second page, even when the first stays blank.
        if (s >= 3 && page == 1) {
            vb::Printer().NewPage();
            page = 2;
        }
        const double y0 = s % 2 == 1 ? UpperHalf : LowerHalf;
        for (int b = 0; b < build_.buses; ++b)
            paint(BusBox[b]->Picture(), build_.busPrintLeft[b], y0);
        for (const int k : build_.seats) {
            if (m.Sitz[k] == -1)
                paintSeat(k, build_.busPrintLeft[build_.bus(k)], y0);
        }
        printNumber(m.SitzAnzahl, build_.chosenNumber.x(m.SitzAnzahl), y0 + build_.numberBelowBus);
    }
}

void Form1::RestoreSeats()
{
    for (const int k : build_.seats)
        Bild[k]->SetPicture(Pic(seatStem(k, Bild[k]->Tag.toInt() != 0)));
}

}  // namespace abteil
