#pragma once
// The timer control: ticks every Interval milliseconds while enabled, also while a modal form
// or a message box is open. It runs on the layer's clock: with a clock that tests put in,
// nothing ticks until the test moves the time on (FireDueTimers through the fake clock).
#include <QObject>
#include <QTimer>

#include <functional>

namespace vb {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    int Interval() const { return interval_; }
    // A new interval starts the count anew; 0 stops the timer.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling a stopped timer starts the count anew.
    void SetEnabled(bool on);
    bool Running() const { return enabled_ && interval_ > 0; }

    // The Timer event, run inside the layer's guard.
    std::function<void()> Tick;

    // On a replaced clock: the time (NowMs) of the next tick; -1 when the timer does not run.
    qint64 DueMs() const { return Running() ? due_ : -1; }
    // Runs one tick now and schedules the next.
    void Fire();

private:
    void restart();

    QTimer real_;
    int interval_ = 0;
    bool enabled_ = true;
    bool firing_ = false;
    qint64 due_ = -1;
};

// On a replaced clock: the running timer that falls due first (the older one on a tie), or
// nullptr.
Timer* NextDueTimer();

}  // namespace vb
