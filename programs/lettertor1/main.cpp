// Lettertor1: the initial letter of a word, with a letter card and three word pictures.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Lettertor 1"));
    // Pictures and word sounds are opened by bare name: a start from another folder must
    // find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new lettertor1::Form1;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
