// Abteil20: how many persons sit in the two buses?
#include "app.h"
#include "build.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, abteil::Abteil20().title);
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    // The start form is the first window the program shows.
    kq::ReportFirstPaint(&app);
    auto* form = new abteil::Form1(abteil::Abteil20());
    form->Show();
    return vb::RunMainLoop();
}
