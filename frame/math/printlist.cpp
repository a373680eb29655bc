/*
 * Builds the four-row print list and keeps each row's choices in G().Druck as they are made, not
 * only at OK. Each row fills left to right: a toggle, the first number, the operator, then the
 * second number, the later lists enabled by the earlier choices. Form_Load puts stored rows back
 * into the lists, rangeCheck warns about a task outside the limits, and OK clears unticked rows
 * and re-checks the rest before unloading. UsePrintList installs a factory in the globals that
 * makes a fresh form with the given limits and shows it modally.
 */
#include "printlist.h"

#include "app.h"
#include "ruvorglobal.h"

namespace frame {

namespace {

// Index 0 is unused so rows index from 1; rows stand 960 twips apart.
constexpr int RowTop[DruckAuswahl::Rows + 1] = {0, 1200, 2160, 3120, 4080};

// Row 1..4 maps to slot index 0..3; at() throws for any other row.
PrintSlot& slot(int row) { return G().Druck.at(row - 1); }

}  // namespace

DruckAuswahl::DruckAuswahl(PrintListLimits limits) : vb::Form(QStringLiteral("DruckAuswahl")), limits_(limits)
{
    SetCaption(QStringLiteral("Druckliste"));
    SetBorder(vb::Border::Sizable);
    SetControlBox(false);
    SetMinButton(false);
    SetInnerSize(6105, 6105);
    QWidget* c = Client();

    Label1 = new vb::Label(c, QStringLiteral("Bitte wählen Sie maximal 4 Aufgaben aus, die Sie drucken möchten:"));
    vb::PlaceTwips(Label1, 240, 240, 5415, 495);
    Label1->setFont(vb::ArialFont(11.25, true));
    Label1->setWordWrap(true);

    const QFont big = vb::ArialFont(21.75);
    for (int row = 1; row <= Rows; ++row) {
        const int y = RowTop[row];
        Check[row] = new ToggleButton(c, QStringLiteral("%1.").arg(row));
        vb::PlaceTwips(Check[row], 480, y, 735, 615);
        Check[row]->setFont(big);
        Check[row]->setToolTip(QStringLiteral("Aufgabe anwählen"));
        Check[row]->Click = [this, row] { Check_Click(row); };

        Links[row] = new vb::ComboBox(c);
        vb::PlaceTwips(Links[row], 1680, y, 1215, 615);
        // Entries 0..maxFirst, so a list index is the number itself.
        for (int n = 0; n <= limits_.maxFirst; ++n)
            Links[row]->addItem(QString::number(n));
        Links[row]->Click = [this, row] { Links_Click(row); };

        Mitte[row] = new vb::ComboBox(c);
        vb::PlaceTwips(Mitte[row], 3120, y, 855, 615);
        Mitte[row]->addItems({QStringLiteral("+"), QStringLiteral("-")});
        // Operator and second number start disabled; Links_Click and Mitte_Click enable them in
        // turn.
        Mitte[row]->setEnabled(false);
        Mitte[row]->Click = [this, row] { Mitte_Click(row); };

        Rechts[row] = new vb::ComboBox(c);
        vb::PlaceTwips(Rechts[row], 4200, y, 1215, 615);
        // Entries start at 1, so the number is list index + 1, as Rechts_Click stores and
        // Form_Load subtracts.
        for (int n = 1; n <= limits_.maxSecond; ++n)
            Rechts[row]->addItem(QString::number(n));
        Rechts[row]->setEnabled(false);
        Rechts[row]->Click = [this, row] { Rechts_Click(row); };

        for (vb::ComboBox* list : {Links[row], Mitte[row], Rechts[row]}) {
            list->setFont(big);
            list->setCurrentIndex(-1);   // no entry chosen at design
        }
    }

    Command1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Command1, 1920, 5280, 2295, 495);
    Command1->Click = [this] { Command1_Click(); };
    SetDefaultButton(Command1);
}

void DruckAuswahl::Form_Load()
{
    if (TopmostRule())
        SetTopmost(true);
    CentreOnScreen();
    // Rows confirmed earlier in this print run come back as they were, through their handlers.
    for (int row = 1; row <= Rows; ++row) {
        const PrintSlot s = slot(row);
        // Only rows with an operator stored come back; a cleared slot has an empty Mitte.
        if (s.Mitte.isEmpty())
            continue;
        Links[row]->SetListIndex(s.Links);
        // A stored second number is at least 1, so 0 means none was chosen.
        if (s.Rechts != 0)
            Rechts[row]->SetListIndex(s.Rechts - 1);
        // "+" is entry 0 and "-" entry 1, as the constructor adds them.
        Mitte[row]->SetListIndex(s.Mitte == QLatin1String("+") ? 0 : 1);
        Check[row]->SetValue(1);
    }
}

void DruckAuswahl::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The list has no close box: OK is the way out, where its tasks are checked.
    if (unloadMode == vb::FormControlMenu)
        cancel = -1;
}

// False after a warning. The program may have ended while the warning was open, and this
// form with it: callers ask vb::Ending() before they go on.
bool DruckAuswahl::rangeCheck(int row)
{
    const PrintSlot& s = slot(row);
    // Example with maxSum 20: 15 + 8 = 23 warns; with "-", 3 - 5 warns.
    if (s.Mitte == QLatin1String("+") && s.Links + s.Rechts > limits_.maxSum) {
        vb::MsgBox(QStringLiteral("Fehler in der Aufgabe! Ergebnis darf nicht >%1 sein!").arg(limits_.maxSum));
        return false;
    }
    if (s.Mitte == QLatin1String("-") && s.Links - s.Rechts < 0) {
        vb::MsgBox(QStringLiteral("Fehler in der Aufgabe! Ergebnis darf nicht <0 sein!"));
        return false;
    }
    return true;
}

void DruckAuswahl::Check_Click(int row)
{
    // A ticked row offers deselection, an unticked one selection.
    Check[row]->setToolTip(Check[row]->Value() == 1 ? QStringLiteral("Aufgabe abwählen")
                                                    : QStringLiteral("Aufgabe anwählen"));
}

void DruckAuswahl::Links_Click(int row)
{
    // Picking a first number also ticks the row.
    Check[row]->SetValue(1);
    slot(row).Links = Links[row]->ListIndex();
    // A warning does not undo the choice: unless the program ended, the operator list is enabled
    // anyway.
    if (Rechts[row]->isEnabled() && !rangeCheck(row) && vb::Ending())
        return;
    Mitte[row]->setEnabled(true);
}

void DruckAuswahl::Mitte_Click(int row)
{
    slot(row).Mitte = Mitte[row]->ListIndex() == 0 ? QStringLiteral("+") : QStringLiteral("-");
    if (Rechts[row]->isEnabled() && !rangeCheck(row) && vb::Ending())
        return;
    Rechts[row]->setEnabled(true);
}

void DruckAuswahl::Rechts_Click(int row)
{
    slot(row).Rechts = Rechts[row]->ListIndex() + 1;
    // The result is ignored; the slot keeps the value and OK checks it again.
    rangeCheck(row);
}

void DruckAuswahl::Command1_Click()
{
    bool any = false;
    for (int row = 1; row <= Rows; ++row) {
        // Cleared slots have an empty Mitte, so rangeCheck passes them even when their second list
        // is still enabled.
        if (Check[row]->Value() == 0)
            slot(row) = {};
        else
            any = true;
    }
    // With nothing ticked the warning is shown, yet the form still goes on to close.
    if (!any) {
        vb::MsgBox(QStringLiteral("Sie haben nichts ausgewählt!"));
        if (vb::Ending())
            return;
    }
    for (int row = 1; row <= Rows; ++row) {
        // The first failing row keeps the form open; rows whose second list was never enabled are
        // not checked.
        if (Rechts[row]->isEnabled() && !rangeCheck(row))
            return;
    }
    Unload();
}

void UsePrintList(PrintListLimits limits)
{
    // The limits are captured by value; each call opens a new list.
    G().ShowDruckAuswahl = [limits] {
        auto* list = new DruckAuswahl(limits);
        list->ShowModal();
    };
}

}  // namespace frame
