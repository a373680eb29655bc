/*
 * Runs one print job for a form. The printer must hold A4 paper; then it takes centimetres, the
 * colour and quality from G() and the run's orientation. Next the pages callback draws the pages
 * and the document is ended. A QPointer tells whether the form survived the callbacks. Any VbError
 * kills the document, restores the orientation and shows the print error.
 */
#include "printrun.h"

#include "app.h"
#include "form.h"
#include "ruvorglobal.h"
#include "vberror.h"

#include <QPointer>

namespace frame {

const QString kPrintError = QStringLiteral("Fehler beim Ausdruck!");
const QString kPaperError =
    QStringLiteral("Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!");
const QString kOrientationError =
    QStringLiteral("Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!");
const QString kLandscapeError =
    QStringLiteral("Fehler beim Ausdruck! Probleme beim Umstellen von Hoch- auf Querformat!");

namespace {

// Restores an orientation without letting a second error escape, so a failure path can still
// finish its clean-up.
void giveBack(vb::PrinterObject& P, int orientation)
{
    try {
        P.SetOrientation(orientation);
    } catch (const vb::VbError&) {
    }
}

}  // namespace

bool RunPrint(vb::Form& form, const PrintRun& run)
{
    vb::PrinterObject& P = vb::Printer();
    QPointer<vb::Form> self(&form);
    int saved = 0;
    bool switched = false;
    bool busy = false;
    const QString& orientationError =
        run.orientation == vb::OrientLandscape ? kLandscapeError : kOrientationError;
    try {
        if (P.PaperSize() != vb::PaperA4) {
            vb::MsgBox(kPaperError);
            return false;
        }
        P.SetScaleMode(vb::ScaleCentimetres);
        P.SetColorMode(G().DruckFarbe);
        P.SetPrintQuality(G().DruckQualitaet);
        // Read before the switch so that both the success path and the failure path can give the
        // printer its former orientation back.
        saved = P.Orientation();
        const auto refused = [&] {
            if (run.busy)
                run.busy(false);
            vb::MsgBox(orientationError);
            return false;
        };
        try {
            P.SetOrientation(run.orientation);
        } catch (const vb::VbError&) {
            return refused();
        }
        switched = true;
        // Reading the value back treats an orientation that did not take as a refusal, after the
        // saved one is restored.
        if (P.Orientation() != run.orientation) {
            giveBack(P, saved);
            return refused();
        }

        form.setEnabled(false);
        busy = true;
        if (run.busy)
            run.busy(true);
        run.pages();
        P.EndDoc();
        // The pages callback can destroy the form; self is then null and neither the busy callback
        // nor the form is touched.
        if (run.busy && self)
            run.busy(false);
        busy = false;
        if (self)
            form.setEnabled(true);
    } catch (const vb::VbError&) {
        // Nothing of a failed run reaches the paper or the next run; the child gets the scene
        // back and the printer its orientation.
        P.KillDoc();
        if (self) {
            if (run.failed)
                run.failed();
            if (busy && run.busy)
                run.busy(false);
            form.setEnabled(true);
        }
        if (switched)
            giveBack(P, saved);
        vb::MsgBox(kPrintError);
        return false;
    }
    // A failure to restore the orientation after a job that went out only shows a message; the
    // result stays true.
    try {
        P.SetOrientation(saved);
    } catch (const vb::VbError&) {
        vb::MsgBox(orientationError);
    }
    return true;
}

}  // namespace frame
