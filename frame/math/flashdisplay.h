#pragma once
// What the counting programs share for their flash display: the speed buttons (slow,
// walking, fast) in their borderless frame and the display timer `Zeit`, whose tick hides
// the picture the child counts.
#include "controls.h"
#include "timer.h"

#include <array>
#include <functional>

namespace frame {

struct FlashTimes {
    std::array<int, 3> speedTags{};   // ms a picture is shown after Speed(0), (1), (2)
    int startInterval = 0;            // ms before any speed button is clicked
};

class SpeedControl : public QWidget {
    Q_OBJECT
public:
    // Placed at (left, top) twips; the speed buttons' pictures come from the program folder.
    SpeedControl(QWidget* parent, int left, int top, const FlashTimes& times);

    std::array<vb::OptionButton*, 3> Speed{};
    vb::Timer* Zeit;
    // The program's part of the tick: it hides what the child counts. The timer keeps
    // running; the program stops and starts it.
    std::function<void()> Zeit_Timer;

    void Speed_Click(int index);
    // The pictures of the speed buttons; a missing one is a run-time error naming it.
    void LoadPictures();
};

}  // namespace frame
