// The yardstick: an empty window with the inner size of Rechenzug20's main form.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_bare"));
    window.setFixedSize(639, 424);
    kq::ReportFirstPaint(&window);
    window.show();
    return app.exec();
}
