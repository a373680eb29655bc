/*
 * Helpers that let worksheet tests check what a print run produced. A run goes either to a
 * recording backend, whose pages `PictureNames::Lines` turns into comparable text, or to a real
 * PDF file, which `PdfSheets` reads back with pdfinfo, pdftotext and pdftoppm through `RunTool`.
 * `vb::Printer()` is the shared printer each helper reconfigures, so the last backend or refuse
 * hook set is the one a test runs with.
 */
#include "printcheck.h"

#include "printbackends.h"

#include <QProcess>
#include <QRegularExpression>

#include <memory>

#include <gtest/gtest.h>

namespace testkit {

QString At(double x, double y)
{
    // Fixed notation with four decimals for both values, e.g. At(1.23456, 0) gives
    // "1.2346,0.0000".
    return QStringLiteral("%1,%2").arg(x, 0, 'f', 4).arg(y, 0, 'f', 4);
}

vb::RecordingBackend* UseRecordingPrinter(int paper, int orientation, int fixedOrientation)
{
    auto b = std::make_unique<vb::RecordingBackend>();
    b->paperSize = paper;
    b->orientation = orientation;
    b->fixedOrientation = fixedOrientation;
    // Ownership of the backend passes to the printer. The pointer returned comes from the
    // printer's `Recording()`, not from `b`, which is empty after the move.
    vb::Printer().SetBackend(std::move(b));
    return vb::Printer().Recording();
}

void RefusePictureAt(int n)
{
    // Returning true refuses the call. Only a "PaintPicture" call whose number equals `n` is
    // refused.
    vb::Printer().SetRefuseHook([n](const char* call, int number) {
        return QByteArray(call) == "PaintPicture" && number == n;
    });
}

vb::RecordingBackend* MakePrinterFail(vb::RecordingBackend* rec, int paper, int fixedOrientation,
                                      int refusePicture, bool noWorksheetFolder)
{
    rec->paperSize = paper;
    rec->fixedOrientation = fixedOrientation;
    // 0 leaves the refuse hook as it was.
    if (refusePicture)
        RefusePictureAt(refusePicture);
    if (!noWorksheetFolder)
        return rec;
    // Replaces the recorder with a PDF backend aimed at a path under /proc, where no folder can be
    // made. `rec` keeps the paper and orientation set above but is no longer the printer's
    // backend, hence nullptr.
    vb::Printer().SetBackend(std::make_unique<vb::DocumentsPdfBackend>("/proc/kein/Ordner"));
    return nullptr;
}

void OnEachDrawing(const char* call, std::function<void()> look)
{
    // `call` is copied into a QByteArray, so the caller's string need not outlive the hook.
    vb::Printer().SetRefuseHook([kind = QByteArray(call), look = std::move(look)](const char* c, int) {
        if (kind == c)
            look();
        return false;
    });
}

QString PictureNames::NameOf(const QPixmap& picture) const
{
    const QImage image = picture.toImage();
    // Compares pixels through QImage equality against the images `Add` stored. With duplicates,
    // the first name added wins.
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
            // E.g. a Box of width 2 from (1,1) to (3,2) gives "box2 1.0000,1.0000-3.0000,2.0000".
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
        // Pictures never get a colour suffix. Other drawings in a valid non-black colour get its
        // "#rrggbb" name, e.g. " #ff0000".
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
    // Waits up to 20 s. A timeout, crash or non-zero exit all give the same placeholder text
    // instead of output.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void ExpectPictureOverCaption(const vb::CommandButton& button)
{
    SCOPED_TRACE(button.Caption().toStdString());
    EXPECT_FALSE(button.Caption().isEmpty());
    // ASSERT ends this helper here, since the layout checks below need a picture.
    ASSERT_FALSE(button.icon().isNull()) << "the caption took the picture's place";
    const QRect picture = button.PictureRect();
    const QRect caption = button.CaptionRect();
    // The picture must be at least half the face high: a 40 px face needs a picture of 20 px or
    // more.
    EXPECT_GE(2 * picture.height(), button.height())
        << "a picture " << picture.height() << " px high on a face of " << button.height();
    EXPECT_LT(picture.bottom(), caption.top()) << "the picture runs into the caption";
    EXPECT_TRUE(button.rect().contains(picture) && button.rect().contains(caption));
    EXPECT_LE(button.fontMetrics().horizontalAdvance(button.Caption()), button.width() - 6)
        << "the caption is cut at the sides";
}

int PdfPage::Count(double x0, double y0, double x1, double y1,
                   const std::function<bool(const QColor&)>& counts) const
{
    // Centimetres from the printable corner become page pixels: the margin is added, then the sum
    // is scaled by dpi/2.54 and truncated. The rectangle excludes its right and bottom edges.
    const auto px = [this](double cm) { return static_cast<int>((cm + vb::PdfMarginCm) * dpi / 2.54); };
    int n = 0;
    for (int y = px(y0); y < px(y1); ++y)
        for (int x = px(x0); x < px(x1); ++x)
            n += counts(image.pixelColor(x, y));
    return n;
}

int PdfPage::Ink(double x0, double y0, double x1, double y1) const
{
    // Grey level below 200 on the 0–255 scale.
    return Count(x0, y0, x1, y1, [](const QColor& c) { return qGray(c.rgb()) < 200; });
}

PdfSheets::PdfSheets(const QString& name)
{
    const QString kept = qEnvironmentVariable("KQ_KEEP_PDF");
    // The KQ_KEEP_PDF folder is used as given, not created here.
    path_ = (kept.isEmpty() ? tmp_.path() : kept) + QLatin1Char('/') + name;
    vb::Printer().SetBackend(std::make_unique<vb::PdfFileBackend>(path_));
}

QString PdfSheets::stem() const
{
    return path_.chopped(path_.endsWith(QLatin1String(".pdf")) ? 4 : 0);
}

int PdfSheets::Pages() const
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(RunTool("pdfinfo", {path_}));
    // Also -1 when the tool failed, because the placeholder text has no "Pages:" line.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfSheets::PageSize() const
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]*)\\n")).match(RunTool("pdfinfo", {path_}));
    // Empty when pdfinfo printed no page size.
    return m.captured(1);
}

::testing::AssertionResult PdfSheets::IsA4() const
{
    const QString size = PageSize();
    if (size.endsWith(QLatin1String("(A4)")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "page size \"" << size.toStdString() << "\"";
}

QString PdfSheets::Text(int page) const
{
    QStringList args;
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return RunTool("pdftotext", args << path_ << "-").simplified();
}

PdfPage PdfSheets::Page(int page, int dpi) const
{
    const QString out = stem() + QStringLiteral("-%1").arg(page);
    // With -singlefile, pdftoppm writes `out` + ".png". The run's result is not checked, so a
    // failure shows as a null image.
    RunTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                         "-singlefile", path_, out});
    return {QImage(out + QStringLiteral(".png")), dpi};
}

void PdfSheets::KeepPictures(int dpi) const
{
    // Without -singlefile, pdftoppm writes one PNG per page, named after the stem.
    if (!qEnvironmentVariableIsEmpty("KQ_KEEP_PDF"))
        RunTool("pdftoppm", {"-png", "-r", QString::number(dpi), path_, stem()});
}

}  // namespace testkit
