#pragma once
// Kraut's rules without a window: which of the eleven dandelions stand on the meadow, how many
// the vase holds, and what a press and a drop do to them. Between two drags the flowers off
// the meadow are the ones in the vase: their number is VasenZahl.
#include <array>

namespace kraut {

constexpr int Flowers = 11;
constexpr int VaseFull = 6;
constexpr int Targets = 6;     // MaxZahl: the targets 1..6 are the task numbers of the bag

// What a drag carries: a flower of the meadow (1..11), or one taken out of the vase.
constexpr int FromVase = 0;

class Scene {
public:
    Scene() { Clear(); }

    // Every flower on the meadow, the vase empty.
    void Clear();
    bool OnMeadow(int flower) const { return flower >= 1 && flower <= Flowers && meadow_[flower]; }
    int VasenZahl() const { return vase_; }
    int OffMeadow() const;

    // A press on a flower of the meadow: it is carried off. False for a flower not there.
    bool LiftFlower(int flower);
    // A press on the vase takes a flower out, unless the vase is empty or the task solved.
    bool LiftFromVase(bool solved);

    // The drops, with what the drag carries. On the vase: a carried flower goes in unless the
    // vase is full or the task solved; true when the vase took a flower of the meadow.
    bool DropOnVase(int carried, bool solved);
    // On the meadow or a flower standing on it: a carried flower goes home; one out of the
    // vase is the lowest-numbered flower off the meadow, which goes home to its own place.
    void DropOnMeadow(int carried);
    // Anywhere else, or nowhere: whatever was carried goes back where it came from.
    void DropElsewhere(int carried);

private:
    std::array<bool, Flowers + 1> meadow_{};
    int vase_ = 0;
};

}  // namespace kraut
