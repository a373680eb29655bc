#pragma once
// The build table of the Abteil programs: one row per deliverable, with what tells them
// apart (buses, seats, picture set, places on the form and on paper, display times, print
// list). Everything else - start-up, answers, next task, print list, worksheets - is the
// same code for every row.
#include "busgeometry.h"
#include "flashdisplay.h"
#include "mathform.h"
#include "tasks.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace abteil {

// An answer button: its number and place (twips).
struct AnswerButton {
    int value = 0;
    QRect place;
};

// Where a worksheet prints the number of persons (cm): x by the size of the number.
struct NumberPlace {
    double xUpToTen = 0;
    double xFromEleven = 0;
    double x(int n) const { return n <= 10 ? xUpToTen : xFromEleven; }
};

// The print list of seat patterns (twips).
struct PrintListLayout {
    int width = 0, height = 0;          // client size
    QRect heading;
    bool headingCentred = true;
    std::array<QPoint, 4> slotButton;   // "1." .. "4."
    std::array<QPoint, 4> slotFrame;    // "Bus 1" .. "Bus 4"
    QSize frameSize;
    QPoint ok;
};

struct AbteilBuild {
    // ---- program ----
    frame::ProgramConfig program;
    QString title;                    // application title, caption of message boxes
    QSize formSize;                   // client size, twips
    // ---- scene ----
    int buses = 2;
    QString busPicture;               // stem of the bus picture
    std::array<QRect, 2> busPlace;    // twips
    std::vector<int> seats;           // the seats the scene uses, of 1..20
    kq::BusGeometry geometry = kq::SmallBus;   // the seats' places in the bus picture
    QRect startText;
    QRect ergebnis;
    QPoint marks;                     // Richtig and Falsch
    QRect neues;
    QRect endeKnopf;
    // ---- answers ----
    std::vector<AnswerButton> answers;
    double answerFont = 18;
    int highestKey = 9;               // digit keys "1".."highestKey"; "1" then "0" for 10 when 9
    // ---- flash display ----
    frame::FlashTimes times;
    QPoint speedControl;              // twips
    // ---- worksheets ----
    std::array<double, 2> busPrintLeft{};   // cm
    double numberBelowBus = 0;               // cm from the top of the buses
    NumberPlace currentNumber;
    NumberPlace chosenNumber;
    PrintListLayout printList;
    // ---- tasks ----
    std::function<std::unique_ptr<TaskSource>()> makeTasks;

    // Seat k's place in a bus: its column 0..4 and row 0..1.
    int column(int k) const { return (k - 1) % 5; }
    int row(int k) const { return ((k - 1) % 10) / 5; }
    // The bus 0..1 of seat k.
    int bus(int k) const { return (k - 1) / 10; }
    // Seat k shows the pictures of place m of its bus: seat 11 those of seat 1.
    int place(int k) const { return (k - 1) % 10 + 1; }
    // Seat k's top-left corner in its bus picture, pixels.
    int seatX(int k) const { return geometry.SeatLeftOf(place(k)); }
    int seatY(int k) const { return geometry.SeatTopOf(place(k)); }
};

const AbteilBuild& Abteil20();
const AbteilBuild& Abteil10();
const AbteilBuild& Abteil6();

}  // namespace abteil
