// The second yardstick: a window of the same size with one text label and one push button in
// the suite's font, so it pays the font set-up that every program pays.
#include "firstpaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_labelled"));
    window.setFixedSize(639, 424);
    auto* label = new QLabel(QStringLiteral("Wie viele Personen sitzen im Bus?"), &window);
    label->setGeometry(16, 16, 400, 24);
    auto* button = new QPushButton(QStringLiteral("Weiter"), &window);
    button->setGeometry(520, 370, 105, 40);
    kq::ReportFirstPaint(&window);
    window.show();
    return app.exec();
}
