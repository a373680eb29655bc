#pragma once
// For the start-up benchmark only: with KQ_BENCH_FIRSTPAINT set, the program prints one line
// "firstpaint" on stdout once its main window (or, watching the application, its first
// window) has painted its first frame.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace kq {

inline void ReportFirstPaint(QObject* window)
{
    if (!qEnvironmentVariableIsSet("KQ_BENCH_FIRSTPAINT"))
        return;
    struct Watch : QObject {
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && !seen) {
                seen = true;
                // The children paint in the same pass: the frame is complete once the loop
                // comes round again.
                QTimer::singleShot(0, [] {
                    std::fputs("firstpaint\n", stdout);
                    std::fflush(stdout);
                });
            }
            return false;
        }
        bool seen = false;
    };
    window->installEventFilter(new Watch(window));
}

}  // namespace kq
