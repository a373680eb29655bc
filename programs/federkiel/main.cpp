// Federkiel: writing a pictured word with letter keys that show how the mouth says each sound.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Federkiel"));
    // Pictures and word sounds are opened by bare name: a start from another folder must
    // find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new federkiel::Form1;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
