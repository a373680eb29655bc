// Rechenzug10 and Rechenzug6: addition and subtraction up to 10 (6) with one bus; which of
// the two this executable is, RECHENZUG_RANGE says.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const rechenzug10::Build& build = rechenzug10::BuildOf(RECHENZUG_RANGE);
    vb::InitApp(argc, argv, build.appTitle);
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new rechenzug10::Form1(build);
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
