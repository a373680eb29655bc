#pragma once
// Helpers of the worksheet tests: a recording printer of a given kind or one that fails, a
// page's drawings as short lines in centimetres with the pictures named by their pixels, real
// PDFs read back with poppler's tools, and the next-task button a worksheet leaves captioned.
#include "controls.h"
#include "printer.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace testkit {

// A position as the page lines write it: "3.0000,2.0000".
QString At(double x, double y);

// A recording printer with this paper and orientation in place of the default one;
// fixedOrientation not 0: a driver that stays in that orientation.
vb::RecordingBackend* UseRecordingPrinter(int paper, int orientation, int fixedOrientation = 0);

// The printer refuses the job's drawing call number n when that call draws a picture.
void RefusePictureAt(int n);
// Sets the printer up to fail the next run as a test case says: the paper in the recorder
// `rec`, an orientation its driver keeps (0: it turns), the picture call it refuses (0: none);
// or, with noWorksheetFolder, no printer and no folder the worksheet PDF can go to. Returns
// the recorder still in use, nullptr for the latter.
vb::RecordingBackend* MakePrinterFail(vb::RecordingBackend* rec, int paper, int fixedOrientation,
                                      int refusePicture, bool noWorksheetFolder = false);
// Runs `look` at every drawing call of this kind ("PaintPicture", "Print", ...) of a print
// run, to see the screen while the printer works; it refuses nothing.
void OnEachDrawing(const char* call, std::function<void()> look);

// The pictures a page may draw, each under a name.
class PictureNames {
public:
    void Add(const QString& name, const QPixmap& picture) { pictures_.push_back({name, picture.toImage()}); }
    // The name of the picture with these pixels; "?" for none.
    QString NameOf(const QPixmap& picture) const;

    // A page as lines: "name x,y" for a picture, "'text' x,y", "box<width> x,y-x,y",
    // "line<width> x,y-x,y", "circle<width> x,y r<radius>"; any colour but black follows.
    QStringList Lines(const vb::PrintPage& page) const;

private:
    std::vector<std::pair<QString, QImage>> pictures_;
};

// Runs a command-line tool (pdfinfo, pdftotext, pdftoppm) and returns what it printed;
// "<tool failed>" when it could not run or failed.
QString RunTool(const QString& program, const QStringList& args);

// A picture button that a worksheet left with a caption (the next-task arrow): the caption
// fits across the face, and the picture, at least half the face high, stands above it.
void ExpectPictureOverCaption(const vb::CommandButton& button);

// A PDF page drawn by pdftoppm at `dpi`, measured in centimetres from the printable area's
// corner as the worksheets place their items.
struct PdfPage {
    QImage image;
    int dpi = 0;
    // The pixels in the rectangle from (x0, y0) to (x1, y1) cm that `counts` takes.
    int Count(double x0, double y0, double x1, double y1, const std::function<bool(const QColor&)>& counts) const;
    // Ink there: the pixels darker than a light grey.
    int Ink(double x0, double y0, double x1, double y1) const;
};

// A real PDF in place of the recording printer: made, it takes the printer's next runs into
// `name`, in the folder KQ_KEEP_PDF names (where it stays to be looked at), else in a
// temporary folder. The poppler tools read it back.
class PdfSheets {
public:
    explicit PdfSheets(const QString& name);
    const QString& Path() const { return path_; }
    // pdfinfo's page count; -1 when it can't read the file.
    int Pages() const;
    // pdfinfo's page size, "842 x 595 pts (A4)".
    QString PageSize() const;
    // A4, either way round.
    ::testing::AssertionResult IsA4() const;
    // The text of page `page` (0: of all pages), its white space folded.
    QString Text(int page = 0) const;
    // Page `page` drawn at `dpi`, kept beside the PDF as <name>-<page>.png.
    PdfPage Page(int page, int dpi) const;
    // With KQ_KEEP_PDF set: every page drawn beside the PDF, to look at.
    void KeepPictures(int dpi) const;

private:
    QString stem() const;
    QTemporaryDir tmp_;
    QString path_;
};

}  // namespace testkit
