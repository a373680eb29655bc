// Abteil20, Abteil10 and Abteil6: how many persons sit in the bus? ABTEIL_BUILD names the
// row of the build table this executable is.
#include "app.h"
#include "build.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    const abteil::AbteilBuild& build = abteil::ABTEIL_BUILD();
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, build.title);
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    // The start form is the first window the program shows.
    kq::ReportFirstPaint(&app);
    auto* form = new abteil::Form1(build);
    form->Show();
    return vb::RunMainLoop();
}
