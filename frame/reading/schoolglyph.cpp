#include "schoolglyph.h"

#include "controls.h"
#include "picture.h"

#include <QBitmap>

namespace frame {

QPixmap SchoolGlyph(const QString& name)
{
    QPixmap pixmap = vb::LoadNamedPicture(name);
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    return pixmap;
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
