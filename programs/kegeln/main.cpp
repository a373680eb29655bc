// Kegeln20 and Kegeln10: the dice game on the number track 0..20 or 0..10; KEGELN_N tells
// the build.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const kegeln::Build& build = KEGELN_N == 10 ? kegeln::Kegeln10() : kegeln::Kegeln20();
    vb::InitApp(argc, argv, build.title);
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    // The first window is the start menu, shown while the main form loads.
    kq::ReportFirstPaint(&app);
    auto* form = new kegeln::Form1(build);
    form->Show();
    return vb::RunMainLoop();
}
