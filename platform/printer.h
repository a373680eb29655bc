#pragma once
// The application-wide printer object, as the programs' worksheet code knows it: settings
// with the Windows printer codes, positions in the chosen scale from the top-left corner of
// the printable area, text at CurrentX/CurrentY, pictures at their own size, lines and boxes
// in a line width of device pixels, NewPage and EndDoc.
//
// A print job opens at its first drawing (or NewPage) and is kept as a list of pages of
// drawings in centimetres. EndDoc hands the whole job to the backend, which puts it on paper
// or into a PDF; KillDoc throws it away. So a run that fails part-way leaves nothing behind,
// and an EndDoc with nothing drawn prints no page.
//
// Typical worksheet code (see programs/rechenzug20/worksheets.cpp):
//
//     vb::PrinterObject& P = vb::Printer();
//     if (P.PaperSize() != vb::PaperA4) ...                 // the A4 check
//     P.SetScaleMode(vb::ScaleCentimetres);
//     P.SetColorMode(farbe); P.SetPrintQuality(qualitaet);
//     const int saved = P.Orientation();
//     P.SetOrientation(vb::OrientPortrait);                 // raises when refused
//     if (P.Orientation() != vb::OrientPortrait) ...        // the driver kept another one
//     P.SetFontName("Arial"); P.SetFontSize(33); P.SetFontBold(true);
//     P.PaintPicture(box->Picture(), 2.0f, 2.5f);          // own size: px x 2.54/96 cm
//     P.SetCurrentY(12.0f); P.SetCurrentX(3.0f); P.Print(9);   // " 9 ", top-left at (3, 12)
//     P.SetDrawWidth(3); P.Line(9.4f, 12.0f, 11.0f, 13.4f, Qt::black, vb::LineStyle::Box);
//     P.SetDrawWidth(1);
//     P.NewPage(); ...
//     P.EndDoc();                                           // or P.KillDoc() after a failure
//     P.SetOrientation(saved);
//
// Every failing call raises a VbError (482 printer error, 380 invalid value, 481 no picture),
// which the print routines turn into "Fehler beim Ausdruck!".
#include <QColor>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vb {

// Printer codes of the Windows printer settings that the programs compare with.
constexpr int PaperLetter = 1;
constexpr int PaperA4 = 9;
constexpr int OrientPortrait = 1;
constexpr int OrientLandscape = 2;
constexpr int ColorMonochrome = 1;
constexpr int ColorColour = 2;
// Scale modes: positions and sizes are given in one of these units.
constexpr int ScaleTwips = 1;
constexpr int ScaleInches = 5;
constexpr int ScaleMillimetres = 6;
constexpr int ScaleCentimetres = 7;

// A picture's own size on paper: one picture pixel is one screen pixel of 96 per inch.
constexpr double CmPerPicturePixel = 2.54 / 96.0;

enum class LineStyle { Line, Box, FilledBox };

// One drawing on a page. All lengths in centimetres from the top-left corner of the
// printable area, as single-precision values like the positions the programs hand over.
struct PrintOp {
    enum class Kind { Picture, Text, Line, Box, FilledBox, Circle };
    Kind kind = Kind::Text;
    float x = 0, y = 0;      // picture and text: top-left; line and box: first corner; circle: centre
    float x2 = 0, y2 = 0;    // picture and text: bottom-right; line and box: second corner
    float radius = 0;        // circle
    QPixmap picture;
    QString text;
    QString fontName;
    double fontSize = 0;     // points
    bool fontBold = false;
    QColor color;            // text, line and circle colour
    int drawWidth = 1;       // line width in device pixels
};

struct PrintPage {
    int orientation = OrientPortrait;
    std::vector<PrintOp> ops;
};

struct PrintJob {
    QString title;
    int paperSize = PaperA4;
    int colorMode = ColorColour;
    int printQuality = -4;
    std::vector<PrintPage> pages;
};

// Device pixels per inch that a print quality stands for: -1 draft 150, -2 low 300,
// -3 medium and -4 high 600, a positive value is the resolution itself.
int QualityDpi(int printQuality);

// Where finished jobs go. The system printer, a PDF file and the recorder of the tests.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // Paper in the printer, as a Windows paper code (9 = A4).
    virtual int PaperSize() const { return PaperA4; }
    virtual int InitialOrientation() const { return OrientPortrait; }
    // The orientation the device is in after being asked for `wanted`.
    virtual int TakeOrientation(int wanted) { return wanted; }
    virtual int InitialPrintQuality() const { return -4; }
    virtual int InitialColorMode() const { return ColorColour; }
    // Puts a finished job on paper or into its file. Raises 482 when it can't; nothing half
    // written is left behind then.
    virtual void Deliver(const PrintJob& job) = 0;
    // A job thrown away by KillDoc.
    virtual void Discard(const PrintJob& job) { (void)job; }
};

// Tests: keeps every job as it was drawn, and plays a printer with any paper and a driver
// that may keep its orientation.
class RecordingBackend : public PrintBackend {
public:
    int PaperSize() const override { return paperSize; }
    int InitialOrientation() const override { return orientation; }
    int TakeOrientation(int wanted) override;
    void Deliver(const PrintJob& job) override { jobs.push_back(job); }
    void Discard(const PrintJob& job) override { discarded.push_back(job); }

    int paperSize = PaperA4;
    int orientation = OrientPortrait;
    int fixedOrientation = 0;      // not 0: the driver stays in this orientation
    std::vector<PrintJob> jobs;
    std::vector<PrintJob> discarded;
};

class PrinterObject {
public:
    PrinterObject();
    ~PrinterObject();

    // ---- settings; they persist between print runs ----
    int PaperSize();
    int Orientation();
    void SetOrientation(int value);      // 1 or 2; raises 380 for others, 482 when refused
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int value);        // 1, 5, 6 or 7; raises 380 for others
    // Quality -1 draft .. -4 high, or a resolution in dpi; colour mode 1 mono, 2 colour.
    // Without any printer the settings start from "high" and colour.
    int PrintQuality();
    void SetPrintQuality(int value);     // raises 482 when the printer refuses the value
    int ColorMode();
    void SetColorMode(int value);        // raises 482 when the printer refuses the value

    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);     // raises 380 when not positive
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool on) { fontBold_ = on; }
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& c) { foreColor_ = c; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int devicePixels); // raises 380 when below 1

    // The print position in the scale unit: the top-left corner of the next text.
    float CurrentX() const;
    float CurrentY() const;
    void SetCurrentX(float x);
    void SetCurrentY(float y);
    // Extent of a text in the current font, in the scale unit.
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text = QStringLiteral("Ag")) const;

    // ---- drawing; the first drawing opens the job ----
    // Prints at the print position. endLine: the position goes to the left edge of the next
    // line; otherwise it stays behind the text on the same line.
    void Print(const QString& text, bool endLine = true);
    // A number in the numeric print form: " 9 ", "-3 ".
    void Print(long long number, bool endLine = true);
    // The picture with its top-left corner at (x, y), at its own size, copied opaquely: its
    // transparent parts print as white paper.
    void PaintPicture(const QPixmap& picture, float x, float y);
    // A line, or the outline or filled rectangle between two corners, in the line width.
    // No colour: the fore colour.
    void Line(float x1, float y1, float x2, float y2, std::optional<QColor> color = {},
              LineStyle style = LineStyle::Line);
    void Circle(float x, float y, float radius, std::optional<QColor> color = {});
    // Ends the page; the next drawing goes on a new one. Before any drawing it leaves a
    // blank first page, as printers do.
    void NewPage();
    // Ends the job and sends it out; no drawing since the last EndDoc: nothing is sent.
    void EndDoc();
    // Throws the open job away.
    void KillDoc();
    bool JobOpen() const { return job_ != nullptr; }
    // Title of the jobs (the document name in the print queue, the PDF's title and file
    // name); empty: the application title.
    void SetDocName(const QString& name) { docName_ = name; }

    // ---- where the jobs go ----
    // The default: the system's default printer when there is one, else an A4 PDF in the
    // user's documents folder ("Arbeitsblätter"), opened with the desktop's viewer.
    void SetBackend(std::unique_ptr<PrintBackend> backend);
    PrintBackend& Backend();

    // ---- tests ----
    // Decides which values and calls the printer refuses; nullptr accepts all. `setting` is
    // "PrintQuality", "ColorMode" or "Orientation" with the value asked for, or the drawing
    // call ("PaintPicture", "Print", "Line", "Circle", "NewPage") with its number in the job,
    // counted from 1, or "EndDoc" with 0.
    using RefuseHook = std::function<bool(const char* setting, int value)>;
    void SetRefuseHook(RefuseHook hook) { refuse_ = std::move(hook); }
    // Fresh settings and a fresh recording backend: no test ever prints.
    void ResetForTest();
    // The recording backend, when it is the one in use.
    RecordingBackend* Recording();

private:
    void resetSettings();
    void check(const char* call);
    void checkValue(const char* setting, int value);
    void openJob();
    PrintOp& add(PrintOp::Kind kind);
    double toCm(double v) const;
    double fromCm(double v) const;

    std::unique_ptr<PrintBackend> backend_;
    bool settingsRead_ = false;
    int quality_ = -4;
    int colorMode_ = ColorColour;
    int orientation_ = OrientPortrait;
    int scaleMode_ = ScaleTwips;
    QString fontName_;
    double fontSize_ = 10;
    bool fontBold_ = false;
    QColor foreColor_ = Qt::black;
    int drawWidth_ = 1;
    double currentX_ = 0;   // cm
    double currentY_ = 0;   // cm
    QString docName_;
    std::unique_ptr<PrintJob> job_;
    int calls_ = 0;
    RefuseHook refuse_;
};

PrinterObject& Printer();

}  // namespace vb
