// Bahnsteig10 and Bahnsteig6 (BAHNSTEIG_RANGE): splitting the children at a bus stop into two
// groups.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bahnsteig::Build& build = BAHNSTEIG_RANGE == 6 ? bahnsteig::Bahnsteig6() : bahnsteig::Bahnsteig10();
    vb::InitApp(argc, argv, QLatin1String(build.title));
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new bahnsteig::Form1(build);
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
