/*
 * Paints the check box with the style's push-button control, sunken and on while checked, raised
 * otherwise.
 */
#include "togglebutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace frame {

void ToggleButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton o;
    o.initFrom(this);
    o.text = text();
    o.state |= isChecked() ? (QStyle::State_On | QStyle::State_Sunken) : QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButton, o);
}

}  // namespace frame
