#pragma once
// The print list "Druckliste" of the Abteil programs: up to four seat patterns for a
// worksheet, each a slot button and a frame of seat boxes laid out like the buses. What the
// teacher ticks goes into the program-wide slot table DruckMuster. Opened by the
// print-quality dialog.
#include "build.h"
#include "controls.h"
#include "form.h"
#include "togglebutton.h"

#include <array>

namespace abteil {

// One chosen seat pattern. Flags hold -1 (true) or 0.
struct SitzMuster {
    std::array<int, MaxSeats + 1> Sitz{};   // seats 1..20: -1 a person sits there
    int Gewaehlt = 0;                       // -1: the slot is printed
    int SitzAnzahl = 0;                     // the number the sheet prints
};

constexpr int Slots = 4;
// The four slots, 1..4, for the life of the program.
SitzMuster& DruckMuster(int slot);
// Every slot empty: no seat, no number, not chosen.
void ClearDruckMuster();

class DruckAuswahl : public vb::Form {
    Q_OBJECT
public:
    explicit DruckAuswahl(const AbteilBuild& build);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    vb::Label* Label1;
    std::array<frame::ToggleButton*, Slots + 1> Check{};   // 1..4
    std::array<vb::Frame*, Slots + 1> BusFrame{};          // "Bus 1" .. "Bus 4"
    // Seat boxes of each slot by seat number; the build's seats only.
    std::array<std::array<vb::CheckBox*, MaxSeats + 1>, Slots + 1> CheckBus{};
    vb::CommandButton* Command1;

    void Check_Click(int slot);
    void CheckBus_Click(int slot);
    void Command1_Click();

private:
    // The slot's seat boxes into its seat flags.
    void copySeats(int slot);
    int checkedSeats(int slot) const;

    const AbteilBuild& build_;
    bool geladen_ = false;   // the load has put the chosen slots back
};

}  // namespace abteil
