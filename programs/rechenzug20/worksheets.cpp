// The two worksheets of Rechenzug20 and their print run: the chosen tasks of the print list,
// two bus scenes a page, and the task on the screen as it was posed. Both draw the pictures
// that the scene's picture boxes hold, in centimetres on A4 portrait.
#include "form1.h"

#include "picture.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"

namespace rechenzug20 {

using frame::G;

namespace {

constexpr double BusLeft[2] = {2.0, 10.0};
constexpr double BusTop = 2.5;
constexpr double PlacesTop = 8.5;
constexpr double EquationTop = 12.0;
constexpr double LowerHalf = 13.0;

int seatNumber(int i) { return (i - 1) % 10 + 1; }

// Top-left of seat i (1..20) on paper; the screen's seat places inside the bus, scaled.
double seatX(int i) { return BusLeft[i > 10 ? 1 : 0] + SeatLeft[(seatNumber(i) - 1) % 5] * CmPerPixel; }
double seatY(int i, double y0) { return BusTop + y0 + (seatNumber(i) <= 5 ? SeatTopRow : SeatBottomRow) * CmPerPixel; }
double placeX(int j) { return 3.0 + 1.2 * (j - 1); }

// Positions are worked out in double and handed over in single precision.
void paint(const QPixmap& picture, double x, double y)
{
    vb::Printer().PaintPicture(picture, static_cast<float>(x), static_cast<float>(y));
}

void printAt(double x, double y, const std::function<void(vb::PrinterObject&)>& print)
{
    vb::PrinterObject& P = vb::Printer();
    P.SetCurrentY(static_cast<float>(y));
    P.SetCurrentX(static_cast<float>(x));
    print(P);
}

}  // namespace

void Form1::printEquation(int a, const QString& sign, int b, double y0)
{
    const double y = EquationTop + y0;
    printAt(3.0, y, [a](vb::PrinterObject& P) { P.Print(a); });
    if (!sign.isEmpty())
        printAt(a <= 9 ? 4.7 : 5.2, y, [&sign](vb::PrinterObject& P) { P.Print(sign); });
    printAt(6.0, y, [b](vb::PrinterObject& P) { P.Print(b); });
    printAt(b <= 9 ? 7.7 : 8.2, y, [](vb::PrinterObject& P) { P.Print(QStringLiteral("=")); });

    // The empty answer box, its top level with the text.
    vb::PrinterObject& P = vb::Printer();
    P.SetDrawWidth(3);
    P.Line(9.4f, static_cast<float>(y), 11.0f, static_cast<float>(13.4 + y0), QColor(Qt::black), vb::LineStyle::Box);
    P.SetDrawWidth(1);
}

// ---- the print run ----------------------------------------------------------------------

void Form1::Drucken_Click()
{
    auto& g = G();
    // Each run starts with an empty list: no task or number of an earlier run is printed.
    for (frame::PrintSlot& slot : g.Druck)
        slot = {};
    if (!frame::AskPrintWithList(*this))
        return;

    frame::PrintRun run;
    run.pages = [this, &g] {
        vb::PrinterObject& P = vb::Printer();
        P.SetFontName(QStringLiteral("Arial"));
        P.SetFontSize(33);
        P.SetFontBold(true);
        if (g.DruckAlle) {
            LoadChosenTaskPictures();
            PrintChosenTasks();
        } else {
            PrintCurrentScene();
        }
        RestoreScenePictures();
    };
    run.failed = [this] { RestoreScenePictures(); };
    frame::RunPrint(*this, run);
}

void Form1::RestoreScenePictures()
{
    view_.RestorePictures();
}

// ---- chosen tasks -----------------------------------------------------------------------

void Form1::LoadChosenTaskPictures()
{
    const QPixmap minus = vb::LoadNamedPicture(QStringLiteral("Mminus2.drk"));
    for (int j = 1; j <= Places; ++j)
        MännleTmp[j]->SetPicture(minus);
    for (int i = 1; i <= Seats; ++i)
        Bild[i]->SetPicture(Pic(QStringLiteral("M%1").arg(seatNumber(i))));
    const QPixmap standing = vb::LoadNamedPicture(QStringLiteral("Mrot2.drk"));
    for (int j = 1; j <= Places; ++j)
        Männle[j]->SetPicture(standing);
}

void Form1::printScene(int a, const QString& sign, int b, double y0)
{
    // Seats after their bus, so a seated person covers the bus picture.
    paint(Bus->Picture(), BusLeft[0], BusTop + y0);
    for (int i = 1; i <= 10; ++i)
        if (a >= i)
            paint(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    paint(Bus2->Picture(), BusLeft[1], BusTop + y0);
    for (int i = 11; i <= 20; ++i)
        if (a >= i)
            paint(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    for (int j = 1; j <= Places; ++j)
        if (b >= j)
            paint((sign == QLatin1String("+") ? Männle[j] : MännleTmp[j])->Picture(), placeX(j), PlacesTop + y0);
    printEquation(a, sign, b, y0);
}

void Form1::PrintChosenTasks()
{
    const auto& d = G().Druck;
    int page = 1;
    if (!d[0].Mitte.isEmpty())
        printScene(d[0].Links, d[0].Mitte, d[0].Rechts, 0.0);
    if (!d[1].Mitte.isEmpty())
        printScene(d[1].Links, d[1].Mitte, d[1].Rechts, LowerHalf);
    // Slots 3 and 4 belong to page 2 whatever page 1 holds.
    if (!d[2].Mitte.isEmpty()) {
        vb::Printer().NewPage();
        page = 2;
        printScene(d[2].Links, d[2].Mitte, d[2].Rechts, 0.0);
    }
    if (!d[3].Mitte.isEmpty()) {
        if (page == 1)
            vb::Printer().NewPage();
        printScene(d[3].Links, d[3].Mitte, d[3].Rechts, LowerHalf);
    }
}

// ---- the current scene ------------------------------------------------------------------

void Form1::PrintCurrentScene()
{
    // The posed scene, not the child's drags: seats and standing persons from the scene
    // string, crossed-out persons from the frames of the places.
    for (int i = 1; i <= Seats; ++i)
        Bild[i]->SetPicture(Pic(QStringLiteral("B%1").arg(seatNumber(i))));
    for (int j = 1; j <= Places; ++j)
        Männle[j]->SetPicture(PicFile(QStringLiteral("Mleer2.drk")));
    const auto taken = [this](int position) { return AufgabenCode.mid(position - 1, 1) == QLatin1String("1"); };
    bool seat[Seats + 1] = {};
    bool person[Places + 1] = {};
    for (int i = 1; i <= Seats; ++i)
        seat[i] = taken(i <= 10 ? i : i + 1);
    for (int j = 1; j <= Places; ++j)
        person[j] = taken(22 + j);
    for (int i = 1; i <= Seats; ++i)
        if (seat[i])
            Bild[i]->SetPicture(Pic(QStringLiteral("M%1").arg(seatNumber(i))));
    for (int j = 1; j <= Places; ++j)
        if (person[j])
            Männle[j]->SetPicture(PicFile(QStringLiteral("Mrot2.drk")));
    for (int j = 1; j <= Places; ++j)
        if (Männle[j]->Border())
            Männle[j]->SetPicture(PicFile(QStringLiteral("Mminus2.drk")));

    paint(Bus->Picture(), BusLeft[0], BusTop);
    for (int i = 1; i <= 10; ++i)
        paint(Bild[i]->Picture(), seatX(i), seatY(i, 0.0));
    paint(Bus2->Picture(), BusLeft[1], BusTop);
    for (int i = 11; i <= 20; ++i)
        paint(Bild[i]->Picture(), seatX(i), seatY(i, 0.0));
    for (int j = 1; j <= Places; ++j)
        paint(Männle[j]->Picture(), placeX(j), PlacesTop);
    const QString sign = Rechenart == Addition ? QStringLiteral("+") : Rechenart == Subtraction ? QStringLiteral("-") : QString();
    printEquation(Zahl1, sign, Zahl2, 0.0);
}

}  // namespace rechenzug20
