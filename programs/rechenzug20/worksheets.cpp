// The two worksheets of Rechenzug20: the chosen tasks of the print list, two bus scenes a
// page, and the task on the screen as it was posed. Both draw the pictures that the scene's
// picture boxes hold, in centimetres on A4 portrait; the run around them is the frame's.
#include "form1.h"

#include "busworksheets.h"
#include "picture.h"

namespace rechenzug20 {

using frame::PrintPicture;

namespace {

constexpr double BusLeft[2] = {2.0, 10.0};

int seatNumber(int i) { return (i - 1) % 10 + 1; }

// Top-left of seat i (1..20) on paper; the screen's seat places inside the bus, scaled.
double seatX(int i) { return BusLeft[i > 10 ? 1 : 0] + SeatLeft[(seatNumber(i) - 1) % 5] * CmPerPixel; }
double seatY(int i, double y0) { return y0 + (seatNumber(i) <= 5 ? SeatTopRow : SeatBottomRow) * CmPerPixel; }
double placeX(int j) { return 3.0 + 1.2 * (j - 1); }

}  // namespace

frame::BusWorksheet Form1::Worksheet()
{
    frame::BusWorksheet sheet;
    sheet.chosenPictures = [this] { LoadChosenTaskPictures(); };
    sheet.task = [this](int a, const QString& sign, int b, double y0) { printScene(a, sign, b, y0); };
    sheet.current = [this] { PrintCurrentScene(); };
    return sheet;
}

void Form1::Drucken_Click() { frame::PrintBusWorksheet(*this, view_, Worksheet()); }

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
    PrintPicture(Bus->Picture(), BusLeft[0], y0);
    for (int i = 1; i <= 10; ++i)
        if (a >= i)
            PrintPicture(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    PrintPicture(Bus2->Picture(), BusLeft[1], y0);
    for (int i = 11; i <= 20; ++i)
        if (a >= i)
            PrintPicture(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    for (int j = 1; j <= Places; ++j)
        if (b >= j)
            PrintPicture((sign == QLatin1String("+") ? Männle[j] : MännleTmp[j])->Picture(), placeX(j),
                         y0 + frame::PersonsDown);
    frame::PrintEquation(a, sign, b, y0);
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

    const double y0 = frame::TaskTop[0];
    PrintPicture(Bus->Picture(), BusLeft[0], y0);
    for (int i = 1; i <= 10; ++i)
        PrintPicture(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    PrintPicture(Bus2->Picture(), BusLeft[1], y0);
    for (int i = 11; i <= 20; ++i)
        PrintPicture(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    for (int j = 1; j <= Places; ++j)
        PrintPicture(Männle[j]->Picture(), placeX(j), y0 + frame::PersonsDown);
    const QString sign = Rechenart == Addition ? QStringLiteral("+") : Rechenart == Subtraction ? QStringLiteral("-") : QString();
    frame::PrintEquation(Zahl1, sign, Zahl2, y0);
}

}  // namespace rechenzug20
