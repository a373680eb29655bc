// Lettertor2: the first two letters of a pictured word, found among three rows of cards.
#include "app.h"
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Lettertor 2"));
    // Pictures are opened by bare name: a start from another folder must find them too.
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new lettertor2::Form1;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
