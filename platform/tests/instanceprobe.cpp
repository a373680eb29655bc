// A program start as far as its single-instance test: prints "ready", reads a moment (ns of the
// real-time clock) from stdin and tests at that moment, so that several probes test at the same
// instant; prints "first" or "second" and keeps its place until stdin closes.
// Usage: instanceprobe KEY
#include "singleinstance.h"

#include <QCoreApplication>
#include <QWidget>  // the window the first one would bring forward

#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    vb::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    std::puts("ready");
    std::fflush(stdout);
    long long moment = 0;
    if (std::scanf("%lld", &moment) != 1)
        return 1;
    const timespec at{static_cast<time_t>(moment / 1000000000), static_cast<long>(moment % 1000000000)};
    while (::clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
    std::puts(instance.OtherRunning() ? "second" : "first");
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}
