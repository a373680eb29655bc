// Kraut ("Löwenzahn"): making a set of 1 to 6 dandelions in a vase.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Löwenzahn"));
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new kraut::Form1;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
