/*
 * Loads the school-print a and l pictures and makes their white transparent. It scales them by the
 * ratio between the x-height of the surrounding font and that of the 48-point bold Arial they are
 * drawn for. ShowSchoolGlyph then swaps an a or l caption for the matching picture.
 */
#include "schoolglyph.h"

#include "controls.h"
#include "picture.h"

#include <QBitmap>
#include <QFontMetricsF>

#include <cmath>

namespace frame {

QFont SchoolGlyphFont() { return vb::ArialFont(48, true); }

QPixmap SchoolGlyph(const QString& name, const QFont& among)
{
    QPixmap pixmap = vb::LoadNamedPicture(name);
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    // Among larger or smaller letters the glyph grows or shrinks with them, its baseline too.
    const double scale = QFontMetricsF(among).xHeight() / QFontMetricsF(SchoolGlyphFont()).xHeight();
    // Within two percent the picture stays as drawn; a ratio of 1.01, for example, skips the
    // smooth rescale.
    if (std::abs(scale - 1) < 0.02)
        return pixmap;
    return pixmap.scaled((QSizeF(pixmap.size()) * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ShowSchoolGlyph(vb::CommandButton& button, const QPixmap& a, const QPixmap& l)
{
    const QString caption = button.Caption();
    const QPixmap* glyph = caption == QLatin1String("a") ? &a : caption == QLatin1String("l") ? &l : nullptr;
    if (!glyph)
        return;
    button.SetCaption({});
    button.SetPicture(*glyph);
}

}  // namespace frame
