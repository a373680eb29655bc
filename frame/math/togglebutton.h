#pragma once
// A check box drawn as a button that stays pressed while checked (the print lists' row
// switches).
#include "controls.h"

namespace frame {

class ToggleButton : public vb::CheckBox {
    Q_OBJECT
public:
    using vb::CheckBox::CheckBox;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace frame
