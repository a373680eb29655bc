#pragma once
// Helpers of the worksheet tests: a recording printer of a given kind, a page's drawings as
// short lines in centimetres with the pictures named by their pixels, poppler's tools, and
// the next-task button a worksheet leaves captioned.
#include "controls.h"
#include "printer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace testkit {

// A position as the page lines write it: "3.0000,2.0000".
QString At(double x, double y);

// A recording printer with this paper and orientation in place of the default one;
// fixedOrientation not 0: a driver that stays in that orientation.
vb::RecordingBackend* UseRecordingPrinter(int paper, int orientation, int fixedOrientation = 0);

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

}  // namespace testkit
