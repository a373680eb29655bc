#pragma once
// Bahnsteig without its window: the build table of the two builds (totals up to 10 or 6), the
// draw of a decomposition task, the colouring rule for one figure and the print list's
// warnings.
#include "taskbag.h"

#include <QString>
#include <QStringList>

#include <array>

namespace bahnsteig {

constexpr int MaxPlaces = 10;
constexpr int Buttons = 9;

// What tells Bahnsteig10 from Bahnsteig6. Places in twips as the form is laid out.
struct Build {
    int range;                           // the largest total: 10 or 6
    const char* title;                   // message boxes and the caption's start
    const char* protocolTitle;
    int helpId;
    int places;                          // figure places Bild1..Bild<places>
    std::array<int, MaxPlaces> slotLeft;  // five, a gap, the rest
    int bandLeft, bandWidth;             // grey band behind the figures
    int edgeRight;                       // right end of the platform edge
    int signLeft, poleLeft;              // the stop sign and its pole
    int markLeft;                        // Richtig and Falsch
    bool whiteParts;                     // the part labels white with black digits
    int buttons;                         // answer buttons and digit keys "1".."<buttons>"
    int buttonWidth;
    std::array<int, 3> buttonRowTop;
    std::array<int, 3> buttonLeft;
    int colourTop;                       // the red and yellow colour buttons
    double groundRight;                  // worksheets: right end of the ground strip, cm
    // Bahnsteig6: any mouse button on the total ends painting before the right one opens the
    // menu; Bahnsteig10 ends it with a left click on the total.
    bool totalDownEndsPainting;

    // Pool of the totals' bag: totals 3..range.
    int totalsPool() const { return range - 2; }
};

const Build& Bahnsteig10();
const Build& Bahnsteig6();

// ---- tasks ------------------------------------------------------------------------------

constexpr int LeftShown = 1;    // ZeigeSeite: the first part stands in Links
constexpr int RightShown = 2;   // the second part stands in Rechts

struct Task {
    int GesamtZahl = 0;
    int LinksZahl = 0;
    int RechtsZahl = 0;
    int ZeigeSeite = LeftShown;
};

// The next task after `previous`: the total fixed by the menu (3..range) or drawn from
// `totals`, the first part drawn from `parts` (its cycle starts afresh when the total
// changes), a coin toss for total 3, and the other side shown than before.
Task DrawTask(const Task& previous, int menueZahl, frame::TaskBag& totals, frame::TaskBag& parts,
              const Build& build);
// The protocol text, first part first whichever part is shown: "7 = 3 + 4".
QString TaskText(const Task& t);

// ---- colouring aid ----------------------------------------------------------------------

// Tag values of the figure places.
constexpr int TagGrey = 0;      // a grey figure
constexpr int TagYellow = 5;    // painted yellow, or no figure beyond the total
constexpr int TagRed = 6;

constexpr int NoColour = 0;     // MalModus
constexpr int Red = 1;
constexpr int Yellow = 2;

// The picture stem of a place: the figure of its Tag, or no one beyond the total.
QString FigureStem(int tag, bool figure);

struct Paint {
    int tag;          // the place's Tag afterwards
    bool endsMode;    // the chosen colour is used up: back to no colour
};
// A click on a place with `tag` while `mode` is chosen: a grey figure takes the colour while
// its allowance (linksZahl for red, rechtsZahl for yellow) lasts; the allowance is counted down.
Paint PaintFigure(int tag, int mode, int& linksZahl, int& rechtsZahl);

// ---- print list -------------------------------------------------------------------------

// One chosen decomposition: Summe 0 for a slot not chosen, a summand "" for "leer".
struct ZerlegungsAufgabe {
    int Summe = 0;
    QString Summand1;
    QString Summand2;
};
using DruckAufgabenTable = std::array<ZerlegungsAufgabe, 4>;   // slots 1..4 at 0..3

// The warnings on one row, in order; empty when it is a well-formed task.
QStringList CheckRow(const ZerlegungsAufgabe& a);

}  // namespace bahnsteig
