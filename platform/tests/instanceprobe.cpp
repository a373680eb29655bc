// A program start as far as its single-instance test, and the programs of another user of the
// machine that meet it.
// Usage:
//   instanceprobe KEY        prints "ready", reads a moment (ns of the real-time clock) from
//                            stdin and tests at that moment, so that several probes test at the
//                            same instant; prints "first" or "second" and keeps its place until
//                            stdin closes.
//   instanceprobe fdsfull KEY   the test with file descriptors for the lock file but not for
//                            the socket; prints "first" or "second", then ends.
//   instanceprobe activate KEY   a second start: prints "second" and asks the first instance
//                            to come forward (or prints "first" and ends).
//   instanceprobe squat NAME UID   as user UID, listens on NAME in the abstract namespace;
//                            prints "ready"; once stdin closes, "heard" for every connection
//                            that wrote.
//   instanceprobe knock NAME UID   as user UID, asks the first instance on NAME to come
//                            forward; prints "refused" when it closes the connection, else
//                            "heard".
#include "singleinstance.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QWidget>  // the window the first one would bring forward

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void Say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

bool BecomeUser(const char* uid)
{
    const auto id = static_cast<uid_t>(std::atoi(uid));
    return ::setgroups(0, nullptr) == 0 && ::setgid(id) == 0 && ::setuid(id) == 0;
}

// Runs until stdin closes.
int UntilStdinCloses(QCoreApplication& app)
{
    QSocketNotifier in(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&in, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    return app.exec();
}

int Squat(QCoreApplication& app, const QString& name)
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server.listen(name))
        return 1;
    Say("ready");
    const int code = UntilStdinCloses(app);
    // What came meanwhile, read or not.
    while (QLocalSocket* s = server.nextPendingConnection()) {
        if (s->bytesAvailable() > 0 || s->waitForReadyRead(200))
            Say("heard");
    }
    return code;
}

int Knock(const QString& name)
{
    QLocalSocket s;
    s.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    s.connectToServer(name);
    if (!s.waitForConnected(5000))
        return 1;
    s.write("activate\n");
    s.waitForBytesWritten(5000);
    // A server that closes the connection at once may have closed it before the write was done:
    // that too is a refusal.
    const bool closed = s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(5000);
    Say(closed ? "refused" : "heard");
    return 0;
}

// Every descriptor below the limit in use, but one for the lock file.
void OneDescriptorLeft()
{
    int fd = -1;
    int highest = 0;
    for (int i = 0; i < 1024; ++i) {
        if (::fcntl(i, F_GETFD) != -1)
            highest = i;
    }
    while ((fd = ::open("/dev/null", O_RDONLY)) >= 0 && fd < highest) {
    }
    const rlimit limit{static_cast<rlim_t>(fd + 2), static_cast<rlim_t>(fd + 2)};
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "squat") == 0)
        return BecomeUser(argv[3]) ? Squat(app, QString::fromLatin1(argv[2])) : 3;
    if (argc == 4 && std::strcmp(argv[1], "knock") == 0)
        return BecomeUser(argv[3]) ? Knock(QString::fromLatin1(argv[2])) : 3;
    if (argc == 3 && std::strcmp(argv[1], "fdsfull") == 0) {
        vb::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
        OneDescriptorLeft();
        Say(instance.OtherRunning() ? "second" : "first");
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "activate") == 0) {
        vb::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
        if (!instance.OtherRunning()) {
            Say("first");
            return 0;
        }
        Say("second");
        instance.ActivateOther();
        return 0;
    }
    if (argc != 2)
        return 2;
    vb::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    Say("ready");
    long long moment = 0;
    if (std::scanf("%lld", &moment) != 1)
        return 1;
    const timespec at{static_cast<time_t>(moment / 1000000000), static_cast<long>(moment % 1000000000)};
    while (::clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
    Say(instance.OtherRunning() ? "second" : "first");
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}
