#pragma once
// State shared by the start-up, the common main-form handlers, the dialogs, the protocol
// writer and each program's own scene and print code. Wide ints everywhere: counts and
// sizes never overflow 16 bits here.
#include "vberror.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace vb {
class Form;
}

namespace frame {

struct PrintSlot {
    int Links = 0;       // first number
    QString Mitte;       // "+" or "-"; empty while the slot is not chosen
    int Rechts = 0;      // second number
};

struct RuvorGlobals {
    QString FamilyFolder;
    int OptFarbtiefe = 0;
    int OptHGrund = 0;
    int OptHGrund2 = 0;
    int OptTVis = 0;
    int OptVollbild = 0;
    int OptProto = 0;
    int OptFehlerWeiter = 0;
    int OptProtSave = 0;
    int FixedMode = 0;
    int ErlaubteFehler = 0;
    QString SchuelerName;
    int AufgabenZahl = 0;
    int FehlerZahl = 0;
    int AufgabeFalsch = 0;
    QPointer<vb::Form> Form1Owner;
    QString BildEndung;
    int DruckArt = 0;
    int DruckQualitaet = 0;
    int DruckFarbe = 0;
    int DruckOK = 0;
    int DruckAlle = 0;
    std::array<PrintSlot, 4> Druck;   // the print list's four slots

    // The program's main form and what the dialogs need of it.
    QPointer<vb::Form> MainForm;
    std::function<void()> ShowDruckAuswahl;   // opens the program's print list, if it has one
    QString HelpFile;                         // chosen at start-up

    // The start-up has checked the program's pictures. Before, while the main form is made
    // and no handler can name a file, a frame picture that fails is kept for the check to
    // raise; after it, the failure raises at once.
    bool PicturesChecked = false;
    std::optional<vb::VbError> FramePictureFailure;
};

RuvorGlobals& G();
void ResetGlobals();

// Program folder without a trailing separator.
QString ApplicationPath();
// The per-user application-data folder, created when asked; the home folder stands in when
// none can be had.
QString GetSpecialFolder(bool create);
// Always true here: the HTML help road is taken.
bool IsWindows6OrLater();
bool IsFormLoaded(const QString& name);

// The topmost rule of the main form and its dialogs: started by a launcher, OptHGrund2 on,
// OptHGrund and OptTVis off.
bool TopmostRule();
// The game's stricter rule: the whole command text is "Q".
bool TopmostRuleBareQ();
// Command text begins with "Q": a launcher started the program.
bool StartedByLauncher();

// An end button: unloads the form that holds it, then the main form (whose unload handler
// may start the launcher), then ends the program.
void EndProgram(vb::Form& holder);

}  // namespace frame
