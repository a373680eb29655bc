#pragma once
// The school-print glyphs of lower-case a and l that letter buttons show in place of the
// font's letters (a one-storey a, an l with a foot): the letter's text stays "a" or "l" for
// judging and for the protocol.
#include <QFont>
#include <QPixmap>
#include <QString>

namespace vb {
class CommandButton;
}

namespace frame {

inline const QString SchoolGlyphA = QStringLiteral("Schrift_a_32x47.png");
inline const QString SchoolGlyphL = QStringLiteral("Schrift_l_20x46.png");

// The letters the glyph files are drawn to stand among: the letter buttons' bold Arial of 48
// points, as tall and heavy, on their baseline when the button centres the glyph.
QFont SchoolGlyphFont();

// A glyph by file name from the program folder, black on white with the white let through
// to the button face, sized to stand among the letters of `among`; a missing file is the
// run-time error that names it.
QPixmap SchoolGlyph(const QString& name, const QFont& among = SchoolGlyphFont());

// A button captioned exactly "a" or "l" loses its caption and shows the glyph; any other
// button stays as it is.
void ShowSchoolGlyph(vb::CommandButton& button, const QPixmap& a, const QPixmap& l);

}  // namespace frame
