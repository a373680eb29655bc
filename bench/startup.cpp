// Start-up benchmark: time from process start to the first painted frame of every staged
// program against two yardsticks, a bare Qt window and a window with one label and one button
// in the suite's font; alternating runs, median and minimum, and the peak memory (VmHWM).
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_startup [runs] [name filter] [stage]
// [before stage] (another stage, e.g. an older build's, measures it against the same
// yardsticks; with a stage to compare, both run in the same alternating rounds and the table
// gives them side by side)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    // The single-instance lock lies there too: a copy open elsewhere does not count.
    env.insert(QStringLiteral("TMPDIR"), dataHome);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // Programs find their pictures in the current folder, as the launcher starts them.
    p.setWorkingDirectory(QFileInfo(program).absolutePath());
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

struct Subject {
    QString name;
    QString program;
    std::vector<double> ms;
    long hwmKb = 0;
};

// Every executable of the stage: the launcher, the network options editor and the programs
// of Ruvor/ and Lese/.
std::vector<Subject> stagedPrograms(const QString& stage, const QString& filter)
{
    std::vector<Subject> found;
    QStringList paths;
    for (const QString& top : {QStringLiteral("leitstand_g"), QStringLiteral("Netzpult")})
        paths << QDir(stage).filePath(top);
    for (const QString& family : {QStringLiteral("Ruvor"), QStringLiteral("Lese")}) {
        QDir dir(QDir(stage).filePath(family));
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name))
            paths << f.absoluteFilePath();
    }
    for (const QString& path : paths) {
        const QFileInfo f(path);
        if (!f.isFile() || !f.isExecutable())
            continue;
        const QString name = QDir(stage).relativeFilePath(path);
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive))
            found.push_back({name, f.absoluteFilePath(), {}, 0});
    }
    return found;
}

Subject* sameProgram(std::vector<Subject>& subjects, const QString& name)
{
    const auto it = std::find_if(subjects.begin(), subjects.end(), [&](const Subject& s) { return s.name == name; });
    return it == subjects.end() ? nullptr : &*it;
}

void printOne(const std::vector<Subject>& subjects)
{
    const double bare = median(subjects[0].ms);
    const double labelled = median(subjects[1].ms);
    const long labelledKb = subjects[1].hwmKb;
    std::printf("| program | first frame median | minimum | against bare | against label and button | peak memory | above label and button |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Subject& s : subjects) {
        const double m = median(s.ms);
        std::printf("| %s | %.1f ms | %.1f ms | %.2f | %.2f | %.1f MB | %+.1f MB |\n", qPrintable(s.name), m,
                    *std::min_element(s.ms.begin(), s.ms.end()), m / bare, m / labelled,
                    s.hwmKb / 1024.0, (s.hwmKb - labelledKb) / 1024.0);
    }
}

// The yardsticks once, then each program of the stage beside the same program of the stage
// before (a program only one of them has stands alone).
void printSideBySide(const std::vector<Subject>& subjects, std::vector<Subject>& before)
{
    const double labelled = median(subjects[1].ms);
    std::printf("label and button: %.1f ms (bare window %.1f ms)\n\n", labelled, median(subjects[0].ms));
    std::printf("| program | before: median | after: median | change | before: against label and button | after: against label and button | before: peak memory | after: peak memory |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 2; i < subjects.size(); ++i) {
        const Subject& a = subjects[i];
        const Subject* b = sameProgram(before, a.name);
        const double m = median(a.ms);
        if (!b) {
            std::printf("| %s | - | %.1f ms | - | - | %.2f | - | %.1f MB |\n", qPrintable(a.name), m, m / labelled,
                        a.hwmKb / 1024.0);
            continue;
        }
        const double mb = median(b->ms);
        std::printf("| %s | %.1f ms | %.1f ms | %+.1f %% | %.2f | %.2f | %.1f MB | %.1f MB |\n", qPrintable(a.name), mb,
                    m, (m / mb - 1) * 100, mb / labelled, m / labelled, b->hwmKb / 1024.0, a.hwmKb / 1024.0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 15;
    const QString filter = args.size() > 2 ? args[2] : QString();
    const QString stage = args.size() > 3 && !args[3].isEmpty() ? args[3] : QStringLiteral(BENCH_STAGE);
    const QString beforeStage = args.size() > 4 ? args[4] : QString();

    QTemporaryDir data;
    std::vector<Subject> subjects = {{QStringLiteral("bare window"), QStringLiteral(BENCH_BARE), {}, 0},
                                     {QStringLiteral("label and button"), QStringLiteral(BENCH_LABELLED), {}, 0}};
    for (Subject& s : stagedPrograms(stage, filter))
        subjects.push_back(std::move(s));
    std::vector<Subject> before;
    if (!beforeStage.isEmpty())
        before = stagedPrograms(beforeStage, filter);
    // Alternating runs, so a warming cache or a busy machine treats every subject alike; a
    // program of the stage before runs right after the same program of this stage.
    for (int i = 0; i < runs; ++i) {
        for (Subject& s : subjects) {
            for (Subject* t : {&s, sameProgram(before, s.name)}) {
                if (!t)
                    continue;
                Run r;
                if (!runOnce(t->program, data.path(), r))
                    return 1;
                t->ms.push_back(r.ms);
                t->hwmKb = std::max(t->hwmKb, r.hwmKb);
            }
        }
    }
    std::printf("platform: %s, %d alternating runs each\n\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    if (before.empty())
        printOne(subjects);
    else
        printSideBySide(subjects, before);
    std::printf("\ntarget: at most 1.35 against the label-and-button window, at most +8 MB\n");
    return 0;
}
