#pragma once
// The draw's record of the current cycle, taken and put back whole: a worksheet run of all
// items draws every item, and a run that fails must leave the child's cycle as it was.
#include <QByteArray>

#include <vector>

namespace frame {

struct DrawRecord {
    QByteArray file;            // the used-items file's bytes
    std::vector<int> memory;    // the cycle kept in memory when there is no file
};

DrawRecord SaveDraw();
void RestoreDraw(const DrawRecord& record);

}  // namespace frame
