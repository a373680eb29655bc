/*
 * Implements the printer object. It keeps the settings and the print position in centimetres,
 * converts each call's scale-unit arguments to centimetres, and appends ops to an open PrintJob
 * that EndDoc hands to the backend or KillDoc discards. Backend() creates the default backend on
 * first use and, once per backend, copies in its initial quality, colour mode and orientation; the
 * getters call it for that reason. Every drawing call first passes check() for the refuse hook,
 * then add(), which opens the job through openJob() when none is open. Text is measured on a fixed
 * 1200-dpi image, so the extents don't depend on any screen.
 */
#include "printer.h"

#include "app.h"
#include "printbackends.h"
#include "vbfiles.h"
#include "vberror.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace vb {

namespace {

// Text is measured at a fine resolution, so the extents in cm don't carry screen rounding.
constexpr int MeasureDpi = 1200;

QFont printerFont(const QString& name, double points, bool bold)
{
    // "Arial" is Liberation Sans here (metric-compatible); say so where fontconfig won't.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    (void)substituted;
    QFont f(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Without hinting, advances scale linearly with the point size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QPaintDevice* measureDevice()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 ≈ 47244.09, stored as 47244 dots per metre.
        const int dpm = qRound(MeasureDpi / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &image;
}

}  // namespace

int QualityDpi(int printQuality)
{
    // 0 is not positive, so it falls to the default 600, like -3 and -4.
    if (printQuality > 0)
        return printQuality;
    switch (printQuality) {
    case -1: return 150;
    case -2: return 300;
    default: return 600;
    }
}

int RecordingBackend::TakeOrientation(int wanted)
{
    // A non-zero fixedOrientation wins: with fixed 2, asking for 1 gives 2.
    orientation = fixedOrientation ? fixedOrientation : wanted;
    return orientation;
}

PrinterObject::PrinterObject() { resetSettings(); }

PrinterObject::~PrinterObject() = default;

void PrinterObject::resetSettings()
{
    // The backend itself stays. With the flag cleared, the next Backend() call reads its initial
    // quality, colour mode and orientation again.
    settingsRead_ = false;
    scaleMode_ = ScaleTwips;
    fontName_ = QStringLiteral("Arial");
    fontSize_ = 10;
    fontBold_ = false;
    foreColor_ = Qt::black;
    drawWidth_ = 1;
    currentX_ = currentY_ = 0;
    docName_.clear();
    // The open job is dropped without going to the backend's Discard.
    job_.reset();
    calls_ = 0;
}

PrintBackend& PrinterObject::Backend()
{
    if (!backend_)
        backend_ = DefaultPrintBackend();
    if (!settingsRead_) {
        settingsRead_ = true;
        quality_ = backend_->InitialPrintQuality();
        colorMode_ = backend_->InitialColorMode();
        orientation_ = backend_->InitialOrientation();
    }
    return *backend_;
}

void PrinterObject::SetBackend(std::unique_ptr<PrintBackend> backend)
{
    // The open job is dropped without Deliver or Discard. The new backend's initial settings are
    // read on its next use.
    job_.reset();
    backend_ = std::move(backend);
    settingsRead_ = false;
}

void PrinterObject::ResetForTest()
{
    resetSettings();
    refuse_ = nullptr;
    // resetSettings clears the settings and the job first; SetBackend then installs the recorder
    // and marks its settings for reading.
    SetBackend(std::make_unique<RecordingBackend>());
    // A test that wants to see the viewer opened installs its own hook.
    SetOpenDocumentHook([](const QString&) {});
}

RecordingBackend* PrinterObject::Recording()
{
    // This is nullptr when any other backend is in use.
    return dynamic_cast<RecordingBackend*>(&Backend());
}

void PrinterObject::checkValue(const char* setting, int value)
{
    // A refused value raises 482 before the caller stores it, so the old setting stays.
    if (refuse_ && refuse_(setting, value))
        Raise(482);
}

// ---- settings ---------------------------------------------------------------------------

int PrinterObject::PaperSize() { return Backend().PaperSize(); }

int PrinterObject::Orientation()
{
    // Backend() is called only for its side effect of reading the initial settings.
    Backend();
    return orientation_;
}

void PrinterObject::SetOrientation(int value)
{
    // The range check comes before the refuse hook, so an invalid value gives 380, never 482.
    if (value != OrientPortrait && value != OrientLandscape)
        Raise(380);
    PrintBackend& b = Backend();
    checkValue("Orientation", value);
    // The stored orientation is what the backend reports, which may differ from the value asked
    // for.
    orientation_ = b.TakeOrientation(value);
    // A page begun in the old orientation keeps it; the next page takes the new one.
    if (job_ && job_->pages.back().ops.empty())
        job_->pages.back().orientation = orientation_;
}

void PrinterObject::SetScaleMode(int value)
{
    if (value != ScaleTwips && value != ScaleInches && value != ScaleMillimetres && value != ScaleCentimetres)
        Raise(380);
    scaleMode_ = value;
}

int PrinterObject::PrintQuality()
{
    Backend();
    return quality_;
}

void PrinterObject::SetPrintQuality(int value)
{
    Backend();
    checkValue("PrintQuality", value);
    quality_ = value;
}

int PrinterObject::ColorMode()
{
    Backend();
    return colorMode_;
}

void PrinterObject::SetColorMode(int value)
{
    Backend();
    checkValue("ColorMode", value);
    colorMode_ = value;
}

void PrinterObject::SetFontSize(double points)
{
    // The negated test also rejects NaN.
    if (!(points > 0))
        Raise(380);
    fontSize_ = points;
}

void PrinterObject::SetDrawWidth(int devicePixels)
{
    if (devicePixels < 1)
        Raise(380);
    drawWidth_ = devicePixels;
}

// ---- units ------------------------------------------------------------------------------

double PrinterObject::toCm(double v) const
{
    switch (scaleMode_) {
    // 1440 twips make one inch: 1440 → 2.54 cm. 25 mm → 2.5 cm. Centimetres and any unlisted mode
    // pass through unchanged.
    case ScaleTwips: return v * 2.54 / 1440.0;
    case ScaleInches: return v * 2.54;
    case ScaleMillimetres: return v / 10.0;
    default: return v;
    }
}

double PrinterObject::fromCm(double v) const
{
    switch (scaleMode_) {
    case ScaleTwips: return v * 1440.0 / 2.54;
    case ScaleInches: return v / 2.54;
    case ScaleMillimetres: return v * 10.0;
    default: return v;
    }
}

// The position is stored in centimetres, so after a change of scale mode it keeps its place on the
// paper: 2.54 cm reads as 1440 in twips and 1 in inches.
float PrinterObject::CurrentX() const { return static_cast<float>(fromCm(currentX_)); }
float PrinterObject::CurrentY() const { return static_cast<float>(fromCm(currentY_)); }
void PrinterObject::SetCurrentX(float x) { currentX_ = toCm(x); }
void PrinterObject::SetCurrentY(float y) { currentY_ = toCm(y); }

float PrinterObject::TextWidth(const QString& text) const
{
    const QFontMetricsF fm(printerFont(fontName_, fontSize_, fontBold_), measureDevice());
    // An advance of 1200 measuring pixels is 2.54 cm, which fromCm then turns into the scale unit.
    return static_cast<float>(fromCm(fm.horizontalAdvance(text) * 2.54 / MeasureDpi));
}

float PrinterObject::TextHeight(const QString& text) const
{
    const QFontMetricsF fm(printerFont(fontName_, fontSize_, fontBold_), measureDevice());
    // Lines are counted by newlines: "a\nb" is 2 lines, so the height is twice the font height.
    const qsizetype lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return static_cast<float>(fromCm(fm.height() * lines * 2.54 / MeasureDpi));
}

// ---- drawing ----------------------------------------------------------------------------

void PrinterObject::check(const char* call)
{
    // calls_ counts from 1 since the last EndDoc, KillDoc or reset, and it rises even for a call
    // the hook refuses.
    Backend();
    ++calls_;
    if (refuse_ && refuse_(call, calls_))
        Raise(482);
}

void PrinterObject::openJob()
{
    if (job_)
        return;
    PrintBackend& b = Backend();
    job_ = std::make_unique<PrintJob>();
    // The title, paper, colour mode and quality are fixed when the job opens; later setting
    // changes don't reach an open job.
    job_->title = docName_.isEmpty() ? AppTitle() : docName_;
    job_->paperSize = b.PaperSize();
    job_->colorMode = colorMode_;
    job_->printQuality = quality_;
    job_->pages.push_back({orientation_, {}});
}

PrintOp& PrinterObject::add(PrintOp::Kind kind)
{
    openJob();
    // The op gets the fore colour and line width in force at the time of the call; a call's own
    // colour overrides it afterwards.
    PrintOp& op = job_->pages.back().ops.emplace_back();
    op.kind = kind;
    op.color = foreColor_;
    op.drawWidth = drawWidth_;
    return op;
}

void PrinterObject::Print(const QString& text, bool endLine)
{
    // check runs before anything is measured or added, so a refused Print leaves the job and the
    // position unchanged.
    check("Print");
    const float width = TextWidth(text);
    const float height = TextHeight(text);
    PrintOp& op = add(PrintOp::Kind::Text);
    op.x = static_cast<float>(currentX_);
    op.y = static_cast<float>(currentY_);
    // The width comes back in scale units and toCm returns it to centimetres.
    op.x2 = static_cast<float>(currentX_ + toCm(width));
    op.y2 = static_cast<float>(currentY_ + toCm(height));
    op.text = text;
    op.fontName = fontName_;
    op.fontSize = fontSize_;
    op.fontBold = fontBold_;
    // Text at (3, 12) that is 1.2 cm high leaves the position at (0, 13.2).
    if (endLine) {
        currentX_ = 0;
        currentY_ = op.y2;
    } else {
        currentX_ = op.x2;
    }
}

void PrinterObject::Print(long long number, bool endLine)
{
    Print(NumStr(number), endLine);
}

void PrinterObject::PaintPicture(const QPixmap& picture, float x, float y)
{
    check("PaintPicture");
    // A null picture raises 481 after check has already counted the call.
    if (picture.isNull())
        Raise(481);
    PrintOp& op = add(PrintOp::Kind::Picture);
    op.x = static_cast<float>(toCm(x));
    op.y = static_cast<float>(toCm(y));
    // A picture 96 pixels wide is 2.54 cm wide on paper.
    op.x2 = static_cast<float>(op.x + picture.width() * CmPerPicturePixel);
    op.y2 = static_cast<float>(op.y + picture.height() * CmPerPicturePixel);
    op.picture = picture;
}

void PrinterObject::Line(float x1, float y1, float x2, float y2, std::optional<QColor> color, LineStyle style)
{
    check("Line");
    const PrintOp::Kind kind = style == LineStyle::Box         ? PrintOp::Kind::Box
                               : style == LineStyle::FilledBox ? PrintOp::Kind::FilledBox
                                                               : PrintOp::Kind::Line;
    PrintOp& op = add(kind);
    op.x = static_cast<float>(toCm(x1));
    op.y = static_cast<float>(toCm(y1));
    op.x2 = static_cast<float>(toCm(x2));
    op.y2 = static_cast<float>(toCm(y2));
    if (color)
        op.color = *color;
    // The print position moves to the second corner.
    currentX_ = op.x2;
    currentY_ = op.y2;
}

void PrinterObject::Circle(float x, float y, float radius, std::optional<QColor> color)
{
    check("Circle");
    PrintOp& op = add(PrintOp::Kind::Circle);
    op.x = static_cast<float>(toCm(x));
    op.y = static_cast<float>(toCm(y));
    op.radius = static_cast<float>(toCm(radius));
    if (color)
        op.color = *color;
    // The print position moves to the circle's centre.
    currentX_ = op.x;
    currentY_ = op.y;
}

void PrinterObject::NewPage()
{
    check("NewPage");
    // Before any drawing this opens the job: its first page stays blank.
    openJob();
    // The new page takes the current orientation, and the position returns to the top-left corner.
    job_->pages.push_back({orientation_, {}});
    currentX_ = currentY_ = 0;
}

void PrinterObject::EndDoc()
{
    // A refused EndDoc raises before anything is reset, so the job stays open for KillDoc.
    checkValue("EndDoc", 0);
    currentX_ = currentY_ = 0;
    calls_ = 0;
    if (!job_)
        return;
    // The job is moved out before Deliver, so if Deliver raises, no job stays open and the local
    // copy is destroyed.
    std::unique_ptr<PrintJob> job = std::move(job_);
    Backend().Deliver(*job);
}

void PrinterObject::KillDoc()
{
    // Unlike EndDoc, KillDoc consults no refuse hook.
    currentX_ = currentY_ = 0;
    calls_ = 0;
    if (!job_)
        return;
    std::unique_ptr<PrintJob> job = std::move(job_);
    Backend().Discard(*job);
}

PrinterObject& Printer()
{
    // A function-local static, created on the first call and shared by all callers.
    static PrinterObject printer;
    return printer;
}

}  // namespace vb
