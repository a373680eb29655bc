#include "flashdisplay.h"

#include "picture.h"
#include "ruvorglobal.h"

namespace frame {

namespace {

const std::array<const char*, 3> kPictures = {"Langsam.png", "Mittel.png", "Schnell.png"};
const std::array<const char*, 3> kTips = {"langsam", "mittel", "schnell"};

}  // namespace

SpeedControl::SpeedControl(QWidget* parent, int left, int top, const FlashTimes& times) : QWidget(parent)
{
    vb::PlaceTwips(this, left, top, 2310, 915);
    for (int i = 0; i < 3; ++i) {
        Speed[i] = new vb::OptionButton(this);
        vb::PlaceTwips(Speed[i], 765 * i, 60, 735, 735);
        Speed[i]->Index = i;
        Speed[i]->Tag = QString::number(times.speedTags[i]);
        Speed[i]->setToolTip(QString::fromUtf8(kTips[i]));
        Speed[i]->Click = [this, i] { Speed_Click(i); };
    }
    // Selected at start, although the timer starts with an interval of its own.
    Speed[0]->setChecked(true);
    Zeit = new vb::Timer(this);
    Zeit->SetEnabled(false);
    Zeit->SetInterval(times.startInterval);
    Zeit->Tick = [this] {
        if (Zeit_Timer)
            Zeit_Timer();
    };
    show();
}

void SpeedControl::Speed_Click(int index)
{
    Zeit->SetInterval(Speed[index]->Tag.toInt());
}

void SpeedControl::LoadPictures()
{
    for (int i = 0; i < 3; ++i)
        Speed[i]->SetPicture(vb::LoadNamedPicture(QString::fromUtf8(kPictures[i]), ApplicationPath()));
}

}  // namespace frame
