#pragma once
// The worksheets of the bus programs (Rechenzug 20, 10 and 6), printed from the teacher menu:
// up to four tasks of the print list, two a page, or the task on the screen as it was posed.
// The programs draw their own bus scenes; this holds the run around them, the order of the
// tasks on the pages and the equation with its answer box.
#include "printlist.h"

#include <QPixmap>

#include <functional>

namespace frame {

class MathForm;
class SceneView;

// Where a task's bus stands on the page: the upper and the lower half.
constexpr double TaskTop[2] = {2.5, 15.5};
// Below the top of a task's bus: the persons of the second number and the equation.
constexpr double PersonsDown = 6.0;
constexpr double EquationDown = 9.5;

struct BusWorksheet {
    // The print pictures of the chosen tasks into the scene's boxes, once a run.
    std::function<void()> chosenPictures;
    // One chosen task, the top of its bus y0 cm down the page.
    std::function<void(int a, const QString& sign, int b, double y0)> task;
    // The task on the screen as it was posed, its bus in the upper half of one page.
    std::function<void()> current;
};

// Teacher menu "Drucken": the list starts empty, the print-quality dialog with "Ausgewählte
// Aufgaben" and the print list (UsePrintList), the print run (A4, portrait, the form disabled, a failed run
// thrown away) in Arial 33 bold with one of the two sheets; afterwards, also after a failure,
// every seat and place shows the screen picture of its Tag again.
void PrintBusWorksheet(MathForm& form, SceneView& view, const BusWorksheet& sheet);

// The print pictures of the chosen tasks, then the tasks of the print list: slots 1 and 2 on
// page 1, slots 3 and 4 on page 2.
void PrintChosenTasks(const BusWorksheet& sheet);

// The equation of a task whose bus stands y0 cm down the page: a, the sign, b and "=", then
// the empty answer box.
void PrintEquation(int a, const QString& sign, int b, double y0);

// A picture at its own size, its top left corner at x, y cm.
void PrintPicture(const QPixmap& picture, double x, double y);

}  // namespace frame
