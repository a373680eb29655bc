#pragma once
// The school-print glyphs of lower-case a and l that letter buttons show in place of the
// font's letters (a one-storey a, an l with a foot): the letter's text stays "a" or "l" for
// judging and for the protocol.
#include <QPixmap>
#include <QString>

namespace vb {
class CommandButton;
}

namespace frame {

inline const QString SchoolGlyphA = QStringLiteral("Schrift_a_32x47.png");
inline const QString SchoolGlyphL = QStringLiteral("Schrift_l_20x46.png");

// A glyph by file name from the program folder, black on white with the white let through
// to the button face; a missing file is the run-time error that names it.
QPixmap SchoolGlyph(const QString& name);

// A button captioned exactly "a" or "l" loses its caption and shows the glyph; any other
// button stays as it is.
void ShowSchoolGlyph(vb::CommandButton& button, const QPixmap& a, const QPixmap& l);

}  // namespace frame
