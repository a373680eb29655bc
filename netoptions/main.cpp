// Netzpult: the network options editor of the suite.
#include "app.h"
#include "firstpaint.h"
#include "netzpult.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("Netzpult"));
    QDir::setCurrent(vb::ProgramFolder());
    auto* form = new netoptions::Netzpult;
    kq::ReportFirstPaint(form);
    form->Show();
    return vb::RunMainLoop();
}
