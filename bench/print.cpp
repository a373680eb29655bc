// Print benchmark: the time to render Rechenzug20's four-task worksheet (two A4 pages) into a
// PDF, median of 20 runs, split into building the pages and writing the PDF at EndDoc.
// Run by hand, e.g. QT_QPA_PLATFORM=offscreen bench/bench_print [kept.pdf]; the PDF of the
// last run is kept at the path given.
#include "app.h"
#include "busworksheets.h"
#include "form1.h"
#include "printbackends.h"
#include "printer.h"
#include "ruvorglobal.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // A program folder with the staged pictures and a data folder of its own.
    QTemporaryDir tmp;
    const QString programDir = tmp.filePath("Ruvor");
    QDir().mkpath(programDir);
    for (const QFileInfo& f : QDir(QStringLiteral(BENCH_STAGE_RUVOR)).entryInfoList(QDir::Files))
        if (!f.isExecutable())
            QFile::copy(f.filePath(), programDir + QLatin1Char('/') + f.fileName());
    qputenv("XDG_DATA_HOME", tmp.filePath("data").toLocal8Bit());
    vb::SetProgramFolder(programDir);
    vb::SetInstanceKey(QStringLiteral("bench-print-%1").arg(QCoreApplication::applicationPid()));
    QDir::setCurrent(programDir);
    vb::SetCommand(QString());
    vb::SetAppTitle(QStringLiteral("Der KQ Rechenzug 20"));
    int errors = 0;
    vb::SetMsgBoxHook([&errors](const QString&, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        ++errors;
    });

    auto* form = new rechenzug20::Form1;
    form->Show();
    if (vb::Ending() || errors)
        return 1;

    auto& tasks = frame::G().Druck;
    tasks[0] = {9, QStringLiteral("+"), 4};
    tasks[1] = {14, QStringLiteral("-"), 6};
    tasks[2] = {10, QStringLiteral("+"), 10};
    tasks[3] = {17, QStringLiteral("-"), 8};

    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.filePath("arbeitsblatt.pdf");
    vb::PrinterObject& P = vb::Printer();
    P.SetBackend(std::make_unique<vb::PdfFileBackend>(pdf));
    P.SetScaleMode(vb::ScaleCentimetres);
    P.SetOrientation(vb::OrientPortrait);
    P.SetFontName(QStringLiteral("Arial"));
    P.SetFontSize(33);
    P.SetFontBold(true);

    const int runs = 20;
    std::vector<double> build, write, total;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        try {
            frame::PrintChosenTasks(form->Worksheet());
            const double built = timer.nsecsElapsed() / 1e6;
            P.EndDoc();
            const double all = timer.nsecsElapsed() / 1e6;
            if (i == 0)
                continue;   // the first run warms the font and image caches
            build.push_back(built);
            write.push_back(all - built);
            total.push_back(all);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "print failed: %s\n", e.what());
            return 1;
        }
    }
    std::printf("platform: %s, %d runs, four tasks on two A4 pages\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("build pages  median %7.2f ms\n", median(build));
    std::printf("write PDF    median %7.2f ms\n", median(write));
    std::printf("total        median %7.2f ms (min %.2f, max %.2f)   PDF %.1f kB\n", median(total),
                *std::min_element(total.begin(), total.end()), *std::max_element(total.begin(), total.end()),
                QFileInfo(pdf).size() / 1024.0);
    if (argc > 1)
        std::printf("kept %s\n", qPrintable(pdf));
    form->Unload(vb::FormCode, true);
    return 0;
}
