/*
 * Builds the three speed buttons and the display timer, and sequences the flash display around a
 * task. BeforeTask hides the picture and pauses, ShowTask starts the timer and shows it, each tick
 * hides it, and AfterRight and AfterWrong stop the timer before pausing. Showing goes through the
 * program's ShowPicture callback, and each pause reports whether the form survived it.
 */
#include "flashdisplay.h"

#include "app.h"
#include "form.h"
#include "picture.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"

#include <QPointer>

namespace frame {

namespace {

// Indexed alike with Speed and kTips.
const std::array<const char*, 3> kPictures = {"Langsam.png", "Mittel.png", "Schnell.png"};
const std::array<const char*, 3> kTips = {"langsam", "mittel", "schnell"};

constexpr int PauseBeforeTask = 500;
constexpr int PauseAfterRight = 1000;
constexpr int PauseAfterWrong = 1500;

}  // namespace

QStringList FlashDisplayPictures()
{
    QStringList names{LangPicture, KurzPicture};
    for (const char* name : kPictures)
        names << QString::fromUtf8(name);
    return names;
}

SpeedControl::SpeedControl(QWidget* parent, int left, int top, const FlashTimes& times) : QWidget(parent)
{
    vb::PlaceTwips(this, left, top, 2310, 915);
    for (int i = 0; i < 3; ++i) {
        Speed[i] = new vb::OptionButton(this);
        // The buttons stand 765 twips apart and are 735 wide, leaving 30 twips between; the third
        // starts at 1530.
        vb::PlaceTwips(Speed[i], 765 * i, 60, 735, 735);
        Speed[i]->Index = i;
        // The interval is kept as text in Tag and read back by Speed_Click.
        Speed[i]->Tag = QString::number(times.speedTags[i]);
        Speed[i]->setToolTip(QString::fromUtf8(kTips[i]));
        Speed[i]->Click = [this, i] { Speed_Click(i); };
    }
    // Selected at start, although the timer starts with an interval of its own.
    Speed[0]->setChecked(true);
    Zeit = new vb::Timer(this);
    Zeit->SetEnabled(false);
    Zeit->SetInterval(times.startInterval);
    Zeit->Tick = [this] { Zeit_Timer(); };
    show();
}

void SpeedControl::Speed_Click(int index)
{
    // Only the interval changes; whether the timer runs stays as it was.
    Zeit->SetInterval(Speed[index]->Tag.toInt());
}

void SpeedControl::Zeit_Timer()
{
    showPicture(false);
}

void SpeedControl::LoadPictures()
{
    for (int i = 0; i < 3; ++i)
        Speed[i]->SetPicture(vb::LoadNamedPicture(QString::fromUtf8(kPictures[i]), ApplicationPath()));
}

void SpeedControl::showPicture(bool on)
{
    // Without a callback, showing and hiding do nothing.
    if (ShowPicture)
        ShowPicture(on);
}

bool SpeedControl::pause(vb::Form& form, int ms)
{
    // Disabled as the old forms were: no input, but the buttons keep their look, so the
    // child sees no grey flicker at every task.
    QPointer<vb::Form> self(&form);
    form.SetEnabled(false);
    vb::Pause(ms);
    if (vb::Ending() || !self)
        return false;
    form.SetEnabled(true);
    return true;
}

bool SpeedControl::BeforeTask(vb::Form& form)
{
    showPicture(false);
    // The timer is stopped before the pause, so no tick hides anything during it.
    Zeit->SetEnabled(false);
    return pause(form, PauseBeforeTask);
}

void SpeedControl::ShowTask()
{
    Zeit->SetEnabled(true);
    showPicture(true);
}

bool SpeedControl::AfterRight(vb::Form& form)
{
    Zeit->SetEnabled(false);
    if (!pause(form, PauseAfterRight))
        return false;
    showPicture(true);
    return true;
}

bool SpeedControl::AfterWrong(vb::Form& form, QWidget* wrongMark)
{
    Zeit->SetEnabled(false);
    // The mark is guarded the same way, since it may be deleted during the pause.
    QPointer<QWidget> mark(wrongMark);
    if (!pause(form, PauseAfterWrong))
        return false;
    if (mark)
        mark->hide();
    // Restarting the timer shows the picture for one more display interval.
    ShowTask();
    return true;
}

}  // namespace frame
