// Leitstand_G: the package launcher of the suite.
#include "app.h"
#include "firstpaint.h"
#include "form.h"
#include "launcherstate.h"

#include <QApplication>
#include <QDir>

// Qt's application object is made before the helpers set up the program and show any window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::InitApp(argc, argv, QStringLiteral("KQ Lernprogramme Komplettbox"));
    // Relative paths used from here on resolve against the program folder.
    QDir::setCurrent(vb::ProgramFolder());
    // A null form gets no first-paint report, but the main loop still runs.
    if (QWidget* form = launcher::StartMainForm())
        kq::ReportFirstPaint(form);
    return vb::RunMainLoop();
}
