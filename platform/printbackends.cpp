/*
 * Turns a finished PrintJob into output on paper or in a PDF. RenderJob is the one painter for all
 * devices: it converts each op's centimetres to device pixels and draws the pages in order,
 * raising 482 when the device fails. writePdf wraps RenderJob in an A4 QPdfWriter on a QSaveFile,
 * and the two PDF backends only choose the path. SystemPrinterBackend drives a QPrinter from the
 * default printer's settings, and DefaultPrintBackend picks between the printer and the worksheet
 * PDFs. OpenDocument sends finished files to the test hook when one is set, else to the desktop
 * viewer.
 */
#include "printbackends.h"

#include "vbfiles.h"
#include "vberror.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace vb {

namespace {

QPageLayout::Orientation qtOrientation(int orientation)
{
    // Any value other than landscape, including 0, gives portrait.
    return orientation == OrientLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QColor inMode(const QColor& c, bool mono)
{
    if (!mono)
        return c;
    // qGray is a weighted luminance; the alpha is kept, so a translucent colour stays translucent
    // in grey.
    const int g = qGray(c.rgb());
    return QColor(g, g, g, c.alpha());
}

// The picture as a printer copies it: transparent parts are paper.
QImage paperImage(const QPixmap& picture, bool mono)
{
    // RGB32 has no alpha channel, so the white fill followed by the picture on top turns
    // transparent pixels into paper. The painter's own scope ends it before the image is
    // converted.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawPixmap(0, 0, picture);
    }
    return mono ? flat.convertToFormat(QImage::Format_Grayscale8) : flat;
}

OpenDocumentHook& openHook()
{
    // A function-local static, so there is one hook for the process. An empty std::function means
    // no hook is set.
    static OpenDocumentHook hook;
    return hook;
}

}  // namespace

void RenderJob(const PrintJob& job, QPagedPaintDevice& device)
{
    // An empty job never begins a painter, so the device gets no page at all.
    if (job.pages.empty())
        return;
    const bool mono = job.colorMode == ColorMonochrome;
    // The first page takes its orientation before painting begins; each later page takes its own
    // just before newPage opens it.
    device.setPageOrientation(qtOrientation(job.pages.front().orientation));
    QPainter p;
    if (!p.begin(&device))
        Raise(482);
    // At 600 dpi, px(2.0) is 2 × 600 / 2.54 ≈ 472.4 device pixels.
    const double dpi = device.logicalDpiX();
    const auto px = [dpi](double cm) { return cm * dpi / 2.54; };
    const auto rect = [&](const PrintOp& op) {
        // normalized() lets corners come in any order: (5, 5)–(2, 3) gives the same rectangle as
        // (2, 3)–(5, 5).
        return QRectF(QPointF(px(op.x), px(op.y)), QPointF(px(op.x2), px(op.y2))).normalized();
    };
    // One flattened copy per picture: a PDF then holds each picture once however often drawn.
    QHash<qint64, QImage> images;

    for (size_t n = 0; n < job.pages.size(); ++n) {
        const PrintPage& page = job.pages[n];
        if (n > 0) {
            device.setPageOrientation(qtOrientation(page.orientation));
            if (!device.newPage())
                Raise(482);
        }
        for (const PrintOp& op : page.ops) {
            // The width is in device pixels, so the same DrawWidth is thinner at a higher
            // resolution. Square caps and miter joins keep line ends and box corners square. The
            // brush is reset for each op, so only FilledBox fills.
            QPen pen(inMode(op.color, mono), op.drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            switch (op.kind) {
            case PrintOp::Kind::Picture: {
                // Copies of one QPixmap share its cacheKey, so each picture is flattened only
                // once. The mono flag is fixed for the whole job, so the key doesn't need it.
                auto it = images.find(op.picture.cacheKey());
                if (it == images.end())
                    it = images.insert(op.picture.cacheKey(), paperImage(op.picture, mono));
                // The image is scaled to its centimetre rectangle: a 96-pixel-wide picture is 2.54
                // cm, which is 600 device pixels at 600 dpi. Smoothing keeps that enlargement from
                // looking blocky.
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                p.drawImage(rect(op), *it);
                break;
            }
            case PrintOp::Kind::Text: {
                QFont f(op.fontName);
                f.setPointSizeF(op.fontSize);
                f.setBold(op.fontBold);
                f.setHintingPreference(QFont::PreferNoHinting);
                p.setFont(f);
                // The position is the top-left corner of the text cell; Qt draws on the baseline.
                const QFontMetricsF fm(f, &device);
                p.drawText(QPointF(px(op.x), px(op.y) + fm.ascent()), op.text);
                break;
            }
            case PrintOp::Kind::Line:
                p.drawLine(QPointF(px(op.x), px(op.y)), QPointF(px(op.x2), px(op.y2)));
                break;
            case PrintOp::Kind::Box:
                p.drawRect(rect(op));
                break;
            case PrintOp::Kind::FilledBox:
                // The fill uses the same colour as the outline pen.
                p.setBrush(inMode(op.color, mono));
                p.drawRect(rect(op));
                break;
            case PrintOp::Kind::Circle:
                // Both radii come from one centimetre value, so the shape stays a circle at any
                // resolution.
                p.drawEllipse(QPointF(px(op.x), px(op.y)), px(op.radius), px(op.radius));
                break;
            }
        }
    }
    if (!p.end())
        Raise(482);
}

// ---- PDF --------------------------------------------------------------------------------

namespace {

void writePdf(const PrintJob& job, const QString& path)
{
    // Written beside the target and renamed into place: a failed job leaves no half file.
    QSaveFile file(path);
    // If anything below raises, the QSaveFile is destroyed uncommitted and the target path is left
    // as it was.
    if (!file.open(QIODevice::WriteOnly))
        Raise(482);
    {
        // The writer lives in its own scope, so it is destroyed before commit renames the file
        // into place.
        QPdfWriter pdf(&file);
        pdf.setTitle(job.title);
        pdf.setCreator(job.title);
        // The quality sets the resolution that RenderJob's px() uses: -4 gives 600 dpi, so 1 cm ≈
        // 236 device pixels.
        pdf.setResolution(QualityDpi(job.printQuality));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The margins are given in millimetres: 0.5 cm becomes 5 mm on each side.
        pdf.setPageMargins(QMarginsF(PdfMarginCm * 10, PdfMarginCm * 10, PdfMarginCm * 10, PdfMarginCm * 10),
                           QPageLayout::Millimeter);
        RenderJob(job, pdf);
    }
    if (!file.commit())
        Raise(482);
}

}  // namespace

void PdfFileBackend::Deliver(const PrintJob& job)
{
    writePdf(job, path_);
}

DocumentsPdfBackend::DocumentsPdfBackend(QString folder) : folder_(std::move(folder)) {}

QString DocumentsPdfBackend::DefaultWorksheetFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return docs + QStringLiteral("/Arbeitsblätter");
}

void DocumentsPdfBackend::Deliver(const PrintJob& job)
{
    if (!QDir().mkpath(folder_))
        Raise(482);
    QString stem = job.title.isEmpty() ? QStringLiteral("Arbeitsblatt") : job.title;
    // With slashes replaced, a title can't add folder levels to the path.
    stem.replace(QLatin1Char('/'), QLatin1Char('-'));
    // The German date with dots for the colons, which file names can't hold everywhere.
    stem += QLatin1Char(' ') + GeneralDate(QDateTime::currentDateTime()).replace(QLatin1Char(':'), QLatin1Char('.'));
    const QDir dir(folder_);
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    // The first free name wins: if "X.pdf" exists, try "X (2).pdf", then "X (3).pdf", and so on.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    writePdf(job, path);
    // lastFile_ is set only after the write succeeds; a raise keeps the earlier value.
    lastFile_ = path;
    OpenDocument(path);
}

// ---- the system's printer ---------------------------------------------------------------

int PaperCode(const QPageSize& size)
{
    switch (size.id()) {
    case QPageSize::Letter: return 1;
    case QPageSize::Tabloid: return 3;
    case QPageSize::Ledger: return 4;
    case QPageSize::Legal: return 5;
    case QPageSize::Executive: return 7;
    case QPageSize::A3: return 8;
    case QPageSize::A4: return 9;
    case QPageSize::A5: return 11;
    case QPageSize::B4: return 12;
    case QPageSize::B5: return 13;
    case QPageSize::Folio: return 14;
    default: return 256;
    }
}

int SystemPrinterBackend::PaperSize() const
{
    return PaperCode(info_.defaultPageSize());
}

int SystemPrinterBackend::InitialColorMode() const
{
    // Only a grey-scale default reads as monochrome; every other default starts in colour.
    return info_.defaultColorMode() == QPrinter::GrayScale ? ColorMonochrome : ColorColour;
}

void SystemPrinterBackend::Deliver(const PrintJob& job)
{
    QPrinter printer(info_, QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setPageSize(info_.defaultPageSize());
    // Positions then count from the printable area, matching the PDF margins.
    printer.setFullPage(false);
    printer.setColorMode(job.colorMode == ColorMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    // This overrides the HighResolution default with the job's quality.
    printer.setResolution(QualityDpi(job.printQuality));
    RenderJob(job, printer);
    // The printer can report failure only through its state after painting.
    if (printer.printerState() == QPrinter::Error)
        Raise(482);
}

std::unique_ptr<PrintBackend> DefaultPrintBackend()
{
    // A null QPrinterInfo means the system has no default printer.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return std::make_unique<SystemPrinterBackend>(info);
    return std::make_unique<DocumentsPdfBackend>();
}

// ---- the viewer ---------------------------------------------------------------------------

void OpenDocument(const QString& path)
{
    // A set hook replaces the viewer completely.
    if (openHook()) {
        openHook()(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SetOpenDocumentHook(OpenDocumentHook hook)
{
    // Setting an empty function brings back the desktop viewer.
    openHook() = std::move(hook);
}

}  // namespace vb
