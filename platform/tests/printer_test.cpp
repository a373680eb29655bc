// The printer object: units, the print position as the top-left of the text, pictures at
// their own size, boxes in device pixels, the job's pages, the orientation read back, refused
// calls, and the PDF that comes out (looked at with poppler's tools).
#include "printbackends.h"
#include "printer.h"
#include "testkit.h"
#include "vberror.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using vb::PrintOp;

QPixmap block(int w, int h, QColor c = Qt::red)
{
    QPixmap p(w, h);
    p.fill(c);
    // Returns a solid w×h pixmap filled with c, so picture tests know its exact pixel size; at 96
    // pixels an inch, 40×60 comes out as about 1.058 × 1.588 cm.
    return p;
}

int raised(const std::function<void()>& f)
{
    // Returns the Number of a vb::VbError thrown by f, or 0 when f returns normally; any other
    // exception type passes through to the test framework.
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.Number();
    }
    return 0;
}

QString run(const QString& program, const QStringList& args)
{
    // Waits up to 20 seconds; a timeout or a non-zero exit code returns a marker string holding
    // stderr instead of the output, so the regex checks on it fail rather than read stale text.
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PlatformPrinter : public testkit::GuiTest {
protected:
    // Each test works on the printer object that vb::Printer() returns, and rec points at the
    // recording backend, which collects sent jobs and discarded ones.
    void SetUp() override
    {
        GuiTest::SetUp();
        rec = P.Recording();
        // Every later check reads rec->jobs or rec->discarded, so a missing recording backend
        // stops the test here.
        ASSERT_NE(rec, nullptr);
    }

    void worksheetSettings()
    {
        // Centimetre scale and bold Arial 33, shared by the tests that check the place and font of
        // printed text.
        P.SetScaleMode(vb::ScaleCentimetres);
        P.SetFontName("Arial");
        P.SetFontSize(33);
        P.SetFontBold(true);
    }

    vb::PrinterObject& P = vb::Printer();
    // A test that installs another recording backend must reread this through Recording(), as the
    // orientation test does.
    vb::RecordingBackend* rec = nullptr;
};

TEST_F(PlatformPrinter, DrawingsAreKeptInCentimetresFromTheTopLeftAndSentAtEndDoc)
{
    worksheetSettings();
    P.SetCurrentY(12.0f);
    P.SetCurrentX(3.0f);
    // Printing a number ends the line: CurrentX goes back to 0 and CurrentY moves down by one text
    // height.
    P.Print(9);
    const float height = P.TextHeight("9");
    // 33 × 1.117 × 2.54 / 72 ≈ 1.300 cm; 2.54/72 turns points into centimetres.
    EXPECT_NEAR(height, 33 * 1.117 * 2.54 / 72, 0.01) << "cell height of Arial 33";
    EXPECT_FLOAT_EQ(P.CurrentX(), 0.0f) << "the print ends its line";
    EXPECT_NEAR(P.CurrentY(), 12.0f + height, 1e-4);
    P.SetCurrentX(4.7f);
    P.SetCurrentY(12.0f);
    // With false as the second argument there is no line end, so only CurrentX advances, by the
    // width of the text.
    P.Print("+", false);
    EXPECT_NEAR(P.CurrentX(), 4.7f + P.TextWidth("+"), 1e-4) << "without its line end it stays on the line";
    P.PaintPicture(block(40, 60), 3.0f, 8.5f);
    P.SetDrawWidth(3);
    // A Line with the Box style is recorded as a Box op and keeps the draw width in force at the
    // call; the width goes back to 1 before the circle, which op 4 checks.
    P.Line(9.4f, 12.0f, 11.0f, 13.4f, QColor(Qt::black), vb::LineStyle::Box);
    P.SetDrawWidth(1);
    P.Circle(7.5f, 15.0f, 0.7f);
    EXPECT_TRUE(P.JobOpen());
    EXPECT_TRUE(rec->jobs.empty()) << "nothing leaves before EndDoc";

    P.EndDoc();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    EXPECT_EQ(job.title, vb::AppTitle());
    ASSERT_EQ(job.pages.size(), 1u);
    const auto& ops = job.pages[0].ops;
    // One op per drawing call, in call order: two texts, the picture, the box and the circle.
    ASSERT_EQ(ops.size(), 5u);

    EXPECT_EQ(ops[0].kind, PrintOp::Kind::Text);
    EXPECT_EQ(ops[0].text, " 9 ") << "numeric print form";
    // The op keeps the position from before the print, the top-left of the text, not the position
    // after its line end.
    EXPECT_FLOAT_EQ(ops[0].x, 3.0f);
    EXPECT_FLOAT_EQ(ops[0].y, 12.0f);
    EXPECT_EQ(ops[0].fontName, "Arial");
    EXPECT_EQ(ops[0].fontSize, 33);
    EXPECT_TRUE(ops[0].fontBold);
    EXPECT_EQ(ops[1].text, "+");
    EXPECT_FLOAT_EQ(ops[1].x, 4.7f);

    EXPECT_EQ(ops[2].kind, PrintOp::Kind::Picture);
    EXPECT_FLOAT_EQ(ops[2].x, 3.0f);
    EXPECT_FLOAT_EQ(ops[2].y, 8.5f);
    // 40 × 0.0264584 ≈ 1.0583 cm wide and 60 × 0.0264584 ≈ 1.5875 cm high, which is 2.54/96 cm per
    // pixel.
    EXPECT_NEAR(ops[2].x2 - ops[2].x, 40 * 0.02645836734694, 1e-5) << "own size: 96 pixels an inch";
    EXPECT_NEAR(ops[2].y2 - ops[2].y, 60 * 0.02645836734694, 1e-5);

    EXPECT_EQ(ops[3].kind, PrintOp::Kind::Box);
    EXPECT_EQ(ops[3].drawWidth, 3);
    EXPECT_EQ(ops[3].color, QColor(Qt::black));
    EXPECT_FLOAT_EQ(ops[3].x2, 11.0f);
    EXPECT_FLOAT_EQ(ops[3].y2, 13.4f);
    EXPECT_EQ(ops[4].kind, PrintOp::Kind::Circle);
    EXPECT_EQ(ops[4].drawWidth, 1);
    EXPECT_FLOAT_EQ(ops[4].radius, 0.7f);

    EXPECT_FALSE(P.JobOpen());
    P.EndDoc();
    EXPECT_EQ(rec->jobs.size(), 1u) << "an EndDoc with nothing drawn sends no page";
}

TEST_F(PlatformPrinter, ScaleModesConvertToCentimetres)
{
    struct Case {
        int mode;
        float value;
    };
    // Each case gives one inch in a different unit; ops are stored in centimetres, so x is always
    // 2.54, and the 96-pixel picture ends one inch later, at 5.08. Each pass sends its own job and
    // reads it through jobs.back().
    for (const Case c : {Case{vb::ScaleTwips, 1440}, Case{vb::ScaleInches, 1}, Case{vb::ScaleMillimetres, 25.4f},
                         Case{vb::ScaleCentimetres, 2.54f}}) {
        P.SetScaleMode(c.mode);
        P.SetCurrentX(c.value);
        P.SetCurrentY(c.value);
        EXPECT_NEAR(P.CurrentX(), c.value, 1e-3) << c.mode;
        P.PaintPicture(block(96, 96), c.value, c.value);
        P.EndDoc();
        const PrintOp& op = rec->jobs.back().pages[0].ops[0];
        EXPECT_NEAR(op.x, 2.54, 1e-4) << c.mode;
        EXPECT_NEAR(op.x2, 5.08, 1e-4) << c.mode;
    }
    // An unknown mode raises 380 and keeps the previous one, which is centimetres from the last
    // case.
    EXPECT_EQ(raised([&] { P.SetScaleMode(3); }), 380);
    EXPECT_EQ(P.ScaleMode(), vb::ScaleCentimetres);
    EXPECT_EQ(raised([&] { P.SetDrawWidth(0); }), 380);
    // A null pixmap is refused with 481 rather than drawn as an empty picture.
    EXPECT_EQ(raised([&] { P.PaintPicture(QPixmap(), 1, 1); }), 481);
}

TEST_F(PlatformPrinter, NewPageStartsAPageAndBeforeAnyDrawingLeavesTheFirstBlank)
{
    P.SetScaleMode(vb::ScaleCentimetres);
    // NewPage before anything is drawn still closes a page, so the picture lands on page two and
    // page one stays empty.
    P.NewPage();
    P.PaintPicture(block(10, 10), 2, 2);
    P.EndDoc();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 2u);
    EXPECT_TRUE(rec->jobs[0].pages[0].ops.empty());
    EXPECT_EQ(rec->jobs[0].pages[1].ops.size(), 1u);

    // A second job, which is picture, new page and text, goes to rec->discarded with both of its
    // pages after KillDoc, and is not sent.
    P.PaintPicture(block(10, 10), 2, 2);
    P.NewPage();
    P.Print("x");
    P.KillDoc();
    EXPECT_EQ(rec->jobs.size(), 1u) << "a killed job never goes out";
    ASSERT_EQ(rec->discarded.size(), 1u);
    EXPECT_EQ(rec->discarded[0].pages.size(), 2u);
    EXPECT_FALSE(P.JobOpen());
}

TEST_F(PlatformPrinter, OrientationIsReadBackFromTheDriverAndSettingsPersist)
{
    // The backend reports landscape before anything is set, and Orientation reads that back.
    auto landscape = std::make_unique<vb::RecordingBackend>();
    landscape->orientation = vb::OrientLandscape;
    P.SetBackend(std::move(landscape));
    // SetBackend replaced the recording backend, so rec must point at the new one.
    rec = P.Recording();
    EXPECT_EQ(P.Orientation(), vb::OrientLandscape);
    P.SetOrientation(vb::OrientPortrait);
    EXPECT_EQ(P.Orientation(), vb::OrientPortrait);
    P.Print("hoch");
    P.EndDoc();
    EXPECT_EQ(rec->jobs.back().pages[0].orientation, vb::OrientPortrait);

    rec->fixedOrientation = vb::OrientLandscape;   // a driver without portrait
    P.SetOrientation(vb::OrientPortrait);
    // A driver with a fixed orientation ignores the setter, and Orientation reports what the
    // backend holds.
    EXPECT_EQ(P.Orientation(), vb::OrientLandscape);
    EXPECT_EQ(raised([&] { P.SetOrientation(3); }), 380);

    // The hook receives a setting or call name and a number; returning true makes the printer
    // raise 482 and keep the old value.
    P.SetRefuseHook([](const char* setting, int) { return std::string(setting) == "Orientation"; });
    EXPECT_EQ(raised([&] { P.SetOrientation(vb::OrientPortrait); }), 482);
    EXPECT_EQ(P.Orientation(), vb::OrientLandscape);

    // Quality and colour mode are copied into the job when it is sent, and they stay on the
    // printer after EndDoc.
    P.SetPrintQuality(-2);
    P.SetColorMode(vb::ColorMonochrome);
    P.Print("x");
    P.EndDoc();
    EXPECT_EQ(rec->jobs.back().printQuality, -2);
    EXPECT_EQ(rec->jobs.back().colorMode, vb::ColorMonochrome);
    EXPECT_EQ(P.PrintQuality(), -2) << "settings stay for the next run";
}

TEST_F(PlatformPrinter, ARefusedDrawingRaisesAndLeavesTheJobToTheCaller)
{
    // Only n == 3 is refused; the test expects that at the job's third drawing call, the second
    // PaintPicture.
    P.SetRefuseHook([](const char* call, int n) { return std::string(call) == "PaintPicture" && n == 3; });
    P.PaintPicture(block(5, 5), 1, 1);
    P.Print("a");
    EXPECT_EQ(raised([&] { P.PaintPicture(block(5, 5), 1, 1); }), 482);
    // The refusal raises but leaves the job open; the caller decides, here with KillDoc, which
    // discards it.
    EXPECT_TRUE(P.JobOpen());
    P.KillDoc();
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(rec->discarded.size(), 1u);

    P.SetRefuseHook([](const char* call, int) { return std::string(call) == "EndDoc"; });
    P.Print("b");
    // A refused EndDoc raises 482 and sends nothing, so jobs stays empty.
    EXPECT_EQ(raised([&] { P.EndDoc(); }), 482);
    EXPECT_TRUE(rec->jobs.empty());
}

// ---- PDF --------------------------------------------------------------------------------

class PlatformPrinterPdf : public PlatformPrinter {
protected:
    // Page size in points and the number of pages, as pdfinfo reports them.
    static std::pair<QString, int> info(const QString& pdf)
    {
        // Takes the rest of the "Page size:" line, which holds the "(A4)" tag checked later, and
        // the page count; a failed run gives an empty size and 0 pages.
        const QString out = run("pdfinfo", {pdf});
        const auto size = QRegularExpression("Page size:\\s+([^\\n]+)").match(out);
        const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(out);
        return {size.captured(1), pages.captured(1).toInt()};
    }

    // xMin and yMin in points of the first word `word` in the text layer.
    static QPointF wordAt(const QString& pdf, const QString& word)
    {
        // pdftotext -bbox writes HTML with one element per word that carries its box; the first
        // element whose text is exactly the escaped word wins, and (-1, -1) means the word is
        // missing.
        const QString html = run("pdftotext", {"-bbox", pdf, "-"});
        const auto m = QRegularExpression(
                           QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1<").arg(QRegularExpression::escape(word)))
                           .match(html);
        return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
    }

    // Each test writes its PDFs into its own temporary directory, which is removed with the
    // fixture.
    QTemporaryDir dir;
};

TEST_F(PlatformPrinterPdf, AnA4PdfWithTheTextAtItsPlaceInArial)
{
    const QString pdf = dir.filePath("blatt.pdf");
    P.SetBackend(std::make_unique<vb::PdfFileBackend>(pdf));
    worksheetSettings();
    P.SetCurrentY(12.0f);
    P.SetCurrentX(3.0f);
    P.Print(9);
    // The new page makes the PDF two pages long, with "Seite" on the second.
    P.NewPage();
    P.SetCurrentY(2.0f);
    P.SetCurrentX(5.0f);
    P.Print("Seite");
    P.EndDoc();

    const auto [size, pages] = info(pdf);
    EXPECT_TRUE(size.contains("(A4)")) << size.toStdString();
    EXPECT_EQ(pages, 2);
    // About 28.35 points per centimetre.
    const double cm = 72 / 2.54;
    // The digit stands one blank right of 3 cm, measured from the printable area.
    const QPointF nine = wordAt(pdf, "9");
    // Print(9) writes " 9 ", so the digit starts one blank's width right of the position; with the
    // 0.5 cm margin used below, that is 3.5 × 28.35 ≈ 99.2 pt plus the blank.
    EXPECT_NEAR(nine.x(), (vb::PdfMarginCm + 3.0) * cm + P.TextWidth(" ") * cm, 2.0);
    // The text cell's top is at 12 cm; the glyph box pdftotext gives starts at the cell's top.
    EXPECT_NEAR(nine.y(), (vb::PdfMarginCm + 12.0) * cm, 3.0);
    const QPointF seite = wordAt(pdf, "Seite");
    EXPECT_NEAR(seite.x(), (vb::PdfMarginCm + 5.0) * cm, 2.0);
    EXPECT_TRUE(run("pdffonts", {pdf}).contains("LiberationSans-Bold")) << "Arial resolves to Liberation Sans";
}

TEST_F(PlatformPrinterPdf, MonochromePrintsPicturesInGrey)
{
    const QString pdf = dir.filePath("grau.pdf");
    P.SetBackend(std::make_unique<vb::PdfFileBackend>(pdf));
    P.SetScaleMode(vb::ScaleCentimetres);
    P.SetColorMode(vb::ColorMonochrome);
    P.PaintPicture(block(96, 96, Qt::red), 0, 0);
    P.EndDoc();
    // The page is rendered at 20 dpi; -singlefile writes grau.png with no page number in its name.
    run("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf, dir.filePath("grau")});
    const QImage page(dir.filePath("grau.png"));
    ASSERT_FALSE(page.isNull());
    // 0.5 cm margin + 1 cm into the 2.54 cm square, at 20 dpi.
    const QColor c = page.pixelColor(12, 12);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.green(), c.blue());
    EXPECT_LT(c.red(), 200) << "red turned grey, not paper";
}

TEST_F(PlatformPrinterPdf, WithoutAPrinterEachRunIsANewPdfInTheWorksheetFolderOpenedInTheViewer)
{
    QStringList opened;
    // The hook collects the paths instead of starting a viewer.
    vb::SetOpenDocumentHook([&](const QString& path) { opened << path; });
    const QString folder = dir.filePath("Dokumente/Arbeitsblätter");
    P.SetBackend(std::make_unique<vb::DocumentsPdfBackend>(folder));
    P.SetDocName("Der KQ Rechenzug 20");
    // Each EndDoc after a print writes one new file; the name pattern below takes the document
    // name, a date, a time with dots and an optional " (2)".
    for (int run = 0; run < 2; ++run) {
        P.Print("Blatt");
        P.EndDoc();
    }
    P.EndDoc();   // nothing drawn: no file, no viewer

    const QStringList files = QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    EXPECT_EQ(opened.size(), 2);
    for (const QString& f : files)
        EXPECT_TRUE(QRegularExpression(R"(^Der KQ Rechenzug 20 \d\d\.\d\d\.\d{4} \d\d\.\d\d\.\d\d( \(2\))?\.pdf$)")
                        .match(f)
                        .hasMatch())
            << f.toStdString();
    // The file opened last is the one the backend reports as LastFile.
    EXPECT_EQ(QFileInfo(opened[1]).fileName(), QFileInfo(static_cast<vb::DocumentsPdfBackend&>(P.Backend()).LastFile()).fileName());

    // A job that can't be written is an error and leaves no file.
    P.SetBackend(std::make_unique<vb::DocumentsPdfBackend>("/proc/kein/Ordner"));
    P.Print("x");
    EXPECT_EQ(raised([&] { P.EndDoc(); }), 482);
    EXPECT_EQ(opened.size(), 2);
}

}  // namespace
