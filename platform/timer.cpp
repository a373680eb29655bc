/*
 * Keeps a process-wide list of live timers and drives each one from a QTimer, or, on a replaced
 * clock, from a due time that NextDueTimer hands to the test clock. Interval and enable changes go
 * through restart, which stops the QTimer, clears the due time and starts again only while
 * running. Fire schedules the next tick before running Tick under Guard.
 */
#include "timer.h"

#include "app.h"

#include <QPointer>

#include <vector>

namespace vb {

namespace {

std::vector<Timer*>& timers()
{
    static std::vector<Timer*> all;
    return all;
}

}  // namespace

Timer::Timer(QObject* parent) : QObject(parent)
{
    timers().push_back(this);
    connect(&real_, &QTimer::timeout, this, &Timer::Fire);
}

Timer::~Timer()
{
    std::erase(timers(), this);
}

void Timer::SetInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

void Timer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

void Timer::restart()
{
    real_.stop();
    due_ = -1;
    if (!Running())
        return;
    if (ClockReplaced())
        due_ = NowMs() + interval_;
    else
        real_.start(interval_);
}

void Timer::Fire()
{
    if (!Running() || Ending())
        return;
    due_ = NowMs() + interval_;
    // A tick that is still running (its handler opened a box) lets the next one pass.
    if (firing_ || !Tick)
        return;
    // Tick may destroy this timer, and QPointer tells whether firing_ can still be reset.
    QPointer<Timer> self(this);
    firing_ = true;
    Guard(Tick);
    if (self)
        firing_ = false;
}

Timer* NextDueTimer()
{
    Timer* next = nullptr;
    for (Timer* t : timers())
        if (t->DueMs() >= 0 && (!next || t->DueMs() < next->DueMs()))
            next = t;
    return next;
}

}  // namespace vb
