// Nuss1: how many fruits are in the picture?
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Nüsse 1"));
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    // The start form is the first window the program shows.
    kq::ReportFirstPaint(&app);
    auto* form = new nuss1::Form1;
    form->Show();
    return vb::RunMainLoop();
}
