// Start-up benchmark: time from process start to the first painted frame of Rechenzug20
// against a bare Qt window of the same size, median of 20 runs each, and the peak memory
// (VmHWM) of both. Run by hand, e.g. QT_QPA_PLATFORM=offscreen bench/bench_startup.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    long hwmKb = 0;
};

long peakKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool runOnce(const QString& program, const QString& dataHome, Run& run)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KQ_BENCH_FIRSTPAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // The single-instance socket lies there too: an open Rechenzug20 elsewhere does not count.
    env.insert(QStringLiteral("TMPDIR"), dataHome);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    p.start(program, {});
    QByteArray out;
    while (!out.contains("firstpaint")) {
        if (!p.waitForReadyRead(10000)) {
            std::fprintf(stderr, "%s: no first frame\n%s\n", qPrintable(program),
                         p.readAllStandardError().constData());
            p.kill();
            p.waitForFinished();
            return false;
        }
        out += p.readAllStandardOutput();
    }
    run.ms = timer.nsecsElapsed() / 1e6;
    run.hwmKb = peakKb(p.processId());
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = 20;
    QTemporaryDir data;
    struct Subject {
        const char* name;
        QString program;
        std::vector<double> ms;
        long hwmKb = 0;
    };
    Subject subjects[] = {{"bare window", QStringLiteral(BENCH_BARE), {}, 0},
                          {"Rechenzug20", QStringLiteral(BENCH_PROGRAM), {}, 0}};
    // Alternating runs, so a warming cache or a busy machine treats both alike.
    for (int i = 0; i < runs; ++i) {
        for (Subject& s : subjects) {
            Run r;
            if (!runOnce(s.program, data.path(), r))
                return 1;
            s.ms.push_back(r.ms);
            s.hwmKb = std::max(s.hwmKb, r.hwmKb);
        }
    }
    const double bare = median(subjects[0].ms);
    const double prog = median(subjects[1].ms);
    std::printf("platform: %s, %d runs each\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    for (const Subject& s : subjects)
        std::printf("%-12s first frame median %7.1f ms (min %.1f, max %.1f)   peak memory %6.1f MB\n",
                    s.name, median(s.ms), *std::min_element(s.ms.begin(), s.ms.end()),
                    *std::max_element(s.ms.begin(), s.ms.end()), s.hwmKb / 1024.0);
    const double ratio = prog / bare;
    const double extraMb = (subjects[1].hwmKb - subjects[0].hwmKb) / 1024.0;
    std::printf("ratio %.2f (target <= 1.3)   memory above the bare window %.1f MB (target <= 15)\n",
                ratio, extraMb);
    return 0;
}
