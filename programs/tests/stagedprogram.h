#pragma once
// What the tests over every staged program share: the option file each starts with.
#include "options.h"
#include "readingglobal.h"

#include <QByteArray>

namespace stagedtest {

// The option file of a math or reading program that keeps the pupil's protocol, with the
// picture set of `farbtiefe` (1 low, 2 high colour).
inline QByteArray PupilOptionFile(bool reading, int farbtiefe)
{
    if (reading) {
        frame::ReadingOptions o;
        o.OptFarbtiefe = farbtiefe;
        o.OptProtSave = 1;
        return frame::ReadingOptionBytes(o);
    }
    frame::MathOptions o;
    o.OptFarbtiefe = farbtiefe;
    o.OptProtSave = 1;
    return frame::MathOptionBytes(o);
}

}  // namespace stagedtest
