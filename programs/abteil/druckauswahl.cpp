/*
 * Runs the print list where the teacher picks up to four seat patterns for worksheets. The
 * patterns live in a static table of four slots, reached through DruckMuster, which outlasts the
 * form. Form_Load puts back the slots marked chosen, and box clicks copy the ticked seats into
 * their slot. OK then settles each slot's chosen flag and seat count before the form unloads.
 */
#include "druckauswahl.h"

#include "app.h"
#include "ruvorglobal.h"

namespace abteil {

namespace {

std::array<SitzMuster, Slots>& slotTable()
{
    // Built once with default values: every seat flag, chosen flag and count starts at 0.
    static std::array<SitzMuster, Slots> table;
    return table;
}

// A seat box inside its frame, twips: the left bus's rows, then the right bus's.
constexpr int BoxSize = 255;
// BoxTop is indexed by the seat's row, BoxLeft by its bus, and BoxStep is multiplied by its
// column: seat 13 (bus 1, column 2, row 0) sits at 2160, 360.
constexpr int BoxTop[2] = {360, 600};
constexpr int BoxLeft[2] = {240, 1680};
constexpr int BoxStep = 240;

}  // namespace

// Slots count from 1; at() throws std::out_of_range for a slot outside 1..4.
SitzMuster& DruckMuster(int slot) { return slotTable().at(slot - 1); }

// Assigning an empty array sets every field of the four slots back to 0.
void ClearDruckMuster() { slotTable() = {}; }

DruckAuswahl::DruckAuswahl(const AbteilBuild& build) : vb::Form(QStringLiteral("DruckAuswahl")), build_(build)
{
    const PrintListLayout& l = build_.printList;
    SetCaption(QStringLiteral("Druckliste"));
    SetBorder(vb::Border::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetInnerSize(l.width, l.height);
    QWidget* c = Client();

    Label1 = new vb::Label(c, QStringLiteral("Bitte wählen Sie maximal 4 Aufgaben aus, die Sie drucken möchten:"));
    vb::PlaceTwips(Label1, l.heading.x(), l.heading.y(), l.heading.width(), l.heading.height());
    Label1->setFont(vb::ArialFont(11.25, true));
    Label1->SetCentred(l.headingCentred);

    const QFont big = vb::ArialFont(21.75);
    for (int s = 1; s <= Slots; ++s) {
        Check[s] = new frame::ToggleButton(c, QStringLiteral("%1.").arg(s));
        vb::PlaceTwips(Check[s], l.slotButton[s - 1].x(), l.slotButton[s - 1].y(), 735, 615);
        Check[s]->setFont(big);
        Check[s]->setToolTip(QStringLiteral("Aufgabe anwählen"));
        Check[s]->Click = [this, s] { Check_Click(s); };

        BusFrame[s] = new vb::Frame(c, QStringLiteral("Bus %1").arg(s));
        vb::PlaceTwips(BusFrame[s], l.slotFrame[s - 1].x(), l.slotFrame[s - 1].y(), l.frameSize.width(),
                       l.frameSize.height());
        // Boxes are made for the build's seats only, so CheckBus[s][k] is null for other seats;
        // the loops in this file therefore go through build_.seats.
        for (const int k : build_.seats) {
            auto* box = new vb::CheckBox(BusFrame[s]);
            vb::PlaceTwips(box, BoxLeft[build_.bus(k)] + BoxStep * build_.column(k), BoxTop[build_.row(k)],
                           BoxSize, BoxSize);
            box->Index = k - 1;
            // A box click passes only its slot; CheckBus_Click rereads each of that slot's boxes.
            box->Click = [this, s] { CheckBus_Click(s); };
            CheckBus[s][k] = box;
        }
    }

    Command1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Command1, l.ok.x(), l.ok.y(), 2295, 495);
    Command1->Click = [this] { Command1_Click(); };
    SetDefaultButton(Command1);
}

void DruckAuswahl::Form_Load()
{
    if (frame::TopmostRule())
        SetTopmost(true);
    CentreOnScreen();
    // geladen_ stays false while stored patterns are set into the boxes, so CheckBus_Click ignores
    // any click these values raise and does not rewrite the stored seats partway through.
    geladen_ = false;
    for (int s = 1; s <= Slots; ++s) {
        const SitzMuster& m = DruckMuster(s);
        // Only slots marked chosen are put back; the others keep unticked boxes and a released
        // button.
        if (m.Gewaehlt != -1)
            continue;
        for (const int k : build_.seats)
            CheckBus[s][k]->SetValue(m.Sitz[k] == -1 ? 1 : 0);
        Check[s]->SetValue(1);
    }
    geladen_ = true;
}

void DruckAuswahl::Form_QueryUnload(int& cancel, int unloadMode)
{
    // No close box: OK is the way out, where the slots are taken over.
    if (unloadMode == vb::FormControlMenu)
        cancel = -1;
}

void DruckAuswahl::Check_Click(int slot)
{
    Check[slot]->setToolTip(Check[slot]->Value() == 1 ? QStringLiteral("Aufgabe abwählen")
                                                      : QStringLiteral("Aufgabe anwählen"));
    // The flag is set on pressing and on releasing alike; Command1_Click sets it to 0 for a
    // released button.
    DruckMuster(slot).Gewaehlt = -1;
}

void DruckAuswahl::CheckBus_Click(int slot)
{
    if (!geladen_)
        return;
    // Ticking or clearing a seat box marks its slot for printing and copies that slot's boxes at
    // once.
    Check[slot]->SetValue(1);
    copySeats(slot);
}

void DruckAuswahl::copySeats(int slot)
{
    SitzMuster& m = DruckMuster(slot);
    for (const int k : build_.seats)
        m.Sitz[k] = CheckBus[slot][k]->Value() == 1 ? -1 : 0;
}

int DruckAuswahl::checkedSeats(int slot) const
{
    int n = 0;
    for (const int k : build_.seats)
        n += CheckBus[slot][k]->Value();
    return n;
}

void DruckAuswahl::Command1_Click()
{
    bool any = false;
    for (int s = 1; s <= Slots; ++s) {
        SitzMuster& m = DruckMuster(s);
        if (Check[s]->Value() == 0) {
            m.Gewaehlt = 0;
        } else {
            any = true;
            // A slot chosen by its button alone prints what its boxes show, with the
            // number that goes with them.
            copySeats(s);
        }
        // The count is taken for unchosen slots too, from whatever their boxes show.
        m.SitzAnzahl = checkedSeats(s);
    }
    // With nothing chosen the message appears, and the list still closes unless the program is
    // ending.
    if (!any) {
        vb::MsgBox(QStringLiteral("Sie haben nichts ausgewählt!"));
        if (vb::Ending())
            return;
    }
    Unload();
}

}  // namespace abteil
