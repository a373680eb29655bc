#pragma once
// What the counting programs share for their flash display: the speed buttons (slow,
// walking, fast) in their borderless frame, the display timer `Zeit`, whose tick hides the
// picture the child counts, and the short pauses around a task and its answers.
#include "controls.h"
#include "timer.h"

#include <array>
#include <functional>

namespace vb {
class Form;
}

namespace frame {

// The pictures of the flash display: the start form's buttons, which ask for it, and the speed
// buttons.
QStringList FlashDisplayPictures();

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
    // The program's part: shows or hides what the child counts.
    std::function<void(bool)> ShowPicture;

    void Speed_Click(int index);
    // A tick hides the picture. The timer keeps running, so every tick hides it again until
    // an answer or the next task stops it.
    void Zeit_Timer();
    // The pictures of the speed buttons; a missing one is a run-time error naming it.
    void LoadPictures();

    // The steps of the flash display. Each pause keeps `form` disabled and drops the child's
    // input; false when the program ended in it.
    // Before a task is set up: the picture hidden, the timer stopped, 500 ms.
    bool BeforeTask(vb::Form& form);
    // The task is set up: the picture shown until the first tick.
    void ShowTask();
    // A right answer: 1000 ms, then the picture stays.
    bool AfterRight(vb::Form& form);
    // A wrong answer: 1500 ms with the wrong mark, then the mark goes and the picture is
    // shown once more for one display time.
    bool AfterWrong(vb::Form& form, QWidget* wrongMark);

private:
    void showPicture(bool on);
    bool pause(vb::Form& form, int ms);
};

}  // namespace frame
