// Zeilenturm1: reading words from their sound pictures and their letters.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Zeilenturm 1"));
    // Pictures and the delivered word lists are opened by bare name or from the program folder.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new zeilenturm1::Form1;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
