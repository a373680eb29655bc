// The two worksheets of Rechenzug10 and Rechenzug6: up to four chosen tasks of the print list,
// two a page, and the task on the screen as it was posed. Both draw the pictures that the
// scene's picture boxes hold, in centimetres on A4 portrait; the run around them is the frame's.
#include "form1.h"

#include "busgeometry.h"
#include "busworksheets.h"
#include "picture.h"

namespace rechenzug10 {

using frame::PrintPicture;

namespace {

constexpr double BusLeft = 3.0;
constexpr double PersonStep = 1.5;   // the persons below the bus, left to right

// Top-left of seat i on paper: its place inside the bus on the screen, scaled.
double seatX(int i) { return BusLeft + kq::LargeBus.SeatLeftOf(i) * kq::CmPerScreenPixel; }
double seatY(int i, double y0) { return y0 + kq::LargeBus.SeatTopOf(i) * kq::CmPerScreenPixel; }
double personX(int j) { return BusLeft + PersonStep * (j - 1); }

}  // namespace

void Form1::Drucken_Click()
{
    frame::BusWorksheet sheet;
    sheet.chosenPictures = [this] { LoadChosenTaskPictures(); };
    sheet.task = [this](int a, const QString& sign, int b, double y0) { PrintTask(a, sign, b, y0); };
    sheet.current = [this] { PrintCurrentScene(); };
    frame::PrintBusWorksheet(*this, view_, sheet);
}

// ---- chosen tasks -----------------------------------------------------------------------

void Form1::LoadChosenTaskPictures()
{
    // The print pictures are read at every run: one that went missing is told at once.
    const QPixmap waiting = vb::LoadNamedPicture(QStringLiteral("Mrot.drk"));
    for (int j = 1; j <= Places; ++j)
        Männle[j]->SetPicture(waiting);
    const QPixmap gone = vb::LoadNamedPicture(QStringLiteral("Mminus.drk"));
    for (int j = 1; j <= Places; ++j)
        MännleA[j]->SetPicture(gone);
    for (int i : build_.seats)
        Bild[i]->SetPicture(Pic(frame::SceneView::SeatStem(i, true)));
}

void Form1::PrintTask(int a, const QString& sign, int b, double y0)
{
    // Seats after the bus, so a seated person covers the bus picture; the first a seats of
    // the build, the upper row first.
    PrintPicture(Bus->Picture(), BusLeft, y0);
    for (int k = 0; k < static_cast<int>(build_.seats.size()) && k < a; ++k) {
        const int i = build_.seats[k];
        PrintPicture(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    }
    for (int j = 1; j <= Places && j <= b; ++j)
        PrintPicture((sign == QLatin1String("+") ? Männle[j] : MännleA[j])->Picture(), personX(j),
                     y0 + frame::PersonsDown);
    frame::PrintEquation(a, sign, b, y0);
}

// ---- the current scene ------------------------------------------------------------------

void Form1::PrintCurrentScene()
{
    // The task as it was posed, not as the child moved it: seats and waiting persons from
    // the task string, crossed-out persons from the frames of the places.
    const TaskCode code = ParseTask(TaskString);
    const QPixmap empty = vb::LoadNamedPicture(QStringLiteral("Mleer.drk"));
    const QPixmap waiting = vb::LoadNamedPicture(QStringLiteral("Mrot.drk"));
    const QPixmap gone = vb::LoadNamedPicture(QStringLiteral("Mminus.drk"));
    for (int i : build_.seats)
        Bild[i]->SetPicture(Pic(frame::SceneView::SeatStem(i, code.seat[i])));
    for (int j = 1; j <= Places; ++j)
        Männle[j]->SetPicture(Männle[j]->Border() ? gone : code.place[j] ? waiting : empty);

    const double y0 = frame::TaskTop[0];
    PrintPicture(Bus->Picture(), BusLeft, y0);
    for (int i : build_.seats)
        PrintPicture(Bild[i]->Picture(), seatX(i), seatY(i, y0));
    for (int j = 1; j <= Places; ++j)
        PrintPicture(Männle[j]->Picture(), personX(j), y0 + frame::PersonsDown);
    frame::PrintEquation(OperandA, AddMode == Addition ? QStringLiteral("+") : QStringLiteral("-"), OperandB, y0);
}

}  // namespace rechenzug10
