#pragma once
// The draw's record of the current cycle, taken and put back whole: a worksheet run of all
// items draws every item, and a run that fails must leave the child's cycle as it was.
#include <QByteArray>

namespace frame {

struct DrawRecord {
    // The cycle as the used-items file holds it, kept in the file or in memory.
    QByteArray history;
};

DrawRecord SaveDraw();
void RestoreDraw(const DrawRecord& record);

}  // namespace frame
