// Rechenzug20: addition and subtraction up to 20 with crossing ten, in a two-bus scene.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("Der KQ Rechenzug 20"));
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new rechenzug20::Form1;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
