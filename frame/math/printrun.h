#pragma once
// The steps every worksheet print shares once the print-quality dialog has been answered:
// the A4 check, centimetres, the dialog's colour and quality, the orientation, the form
// disabled while the pages are drawn, the end of the job and the orientation given back. A run
// that fails on the way is thrown away whole, the scene put back and the teacher told.
#include "printer.h"

#include <functional>

namespace vb {
class Form;
}

namespace frame {

struct PrintRun {
    std::function<void()> pages;      // draws every page, NewPage between them; no EndDoc
    std::function<void()> failed;     // puts the scene on the screen back after a failure
    std::function<void(bool)> busy;   // true before the pages; false after them or a failure
    int orientation = vb::OrientPortrait;
};

// True when the job went out.
bool RunPrint(vb::Form& form, const PrintRun& run);

extern const QString kPrintError;        // "Fehler beim Ausdruck!"
extern const QString kPaperError;
extern const QString kOrientationError;   // portrait refused
extern const QString kLandscapeError;     // landscape refused

}  // namespace frame
