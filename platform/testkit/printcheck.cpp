#include "printcheck.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace testkit {

QString At(double x, double y)
{
    return QStringLiteral("%1,%2").arg(x, 0, 'f', 4).arg(y, 0, 'f', 4);
}

vb::RecordingBackend* UseRecordingPrinter(int paper, int orientation, int fixedOrientation)
{
    auto b = std::make_unique<vb::RecordingBackend>();
    b->paperSize = paper;
    b->orientation = orientation;
    b->fixedOrientation = fixedOrientation;
    vb::Printer().SetBackend(std::move(b));
    return vb::Printer().Recording();
}

QString PictureNames::NameOf(const QPixmap& picture) const
{
    const QImage image = picture.toImage();
    for (const auto& [name, known] : pictures_)
        if (known == image)
            return name;
    return QStringLiteral("?");
}

QStringList PictureNames::Lines(const vb::PrintPage& page) const
{
    QStringList lines;
    for (const vb::PrintOp& op : page.ops) {
        QString l;
        switch (op.kind) {
        case vb::PrintOp::Kind::Picture: l = NameOf(op.picture) + " " + At(op.x, op.y); break;
        case vb::PrintOp::Kind::Text: l = "'" + op.text + "' " + At(op.x, op.y); break;
        case vb::PrintOp::Kind::Line:
        case vb::PrintOp::Kind::Box:
        case vb::PrintOp::Kind::FilledBox:
            l = (op.kind == vb::PrintOp::Kind::Line ? QStringLiteral("line%1 ")
                 : op.kind == vb::PrintOp::Kind::Box ? QStringLiteral("box%1 ")
                                                     : QStringLiteral("filledbox%1 "))
                    .arg(op.drawWidth) +
                At(op.x, op.y) + "-" + At(op.x2, op.y2);
            break;
        case vb::PrintOp::Kind::Circle:
            l = QStringLiteral("circle%1 ").arg(op.drawWidth) + At(op.x, op.y) +
                QStringLiteral(" r%1").arg(op.radius, 0, 'f', 2);
            break;
        }
        if (op.kind != vb::PrintOp::Kind::Picture && op.color.isValid() && op.color != QColor(Qt::black))
            l += " " + op.color.name();
        lines << l;
    }
    return lines;
}

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void ExpectPictureOverCaption(const vb::CommandButton& button)
{
    SCOPED_TRACE(button.Caption().toStdString());
    EXPECT_FALSE(button.Caption().isEmpty());
    ASSERT_FALSE(button.icon().isNull()) << "the caption took the picture's place";
    const QRect picture = button.PictureRect();
    const QRect caption = button.CaptionRect();
    EXPECT_GE(2 * picture.height(), button.height())
        << "a picture " << picture.height() << " px high on a face of " << button.height();
    EXPECT_LT(picture.bottom(), caption.top()) << "the picture runs into the caption";
    EXPECT_TRUE(button.rect().contains(picture) && button.rect().contains(caption));
    EXPECT_LE(button.fontMetrics().horizontalAdvance(button.Caption()), button.width() - 6)
        << "the caption is cut at the sides";
}

}  // namespace testkit
