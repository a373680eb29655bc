#pragma once
// What the tests over every staged program share: the option file each starts with.
#include "options.h"
#include "readingglobal.h"

#include <QByteArray>

namespace stagedtest {

// The option file of a math or reading program that keeps the pupil's protocol, with the
// picture set of `farbtiefe` (1 low, 2 high colour); `fehlerWeiter`: "Bei Fehlern Weiter" on.
inline QByteArray PupilOptionFile(bool reading, int farbtiefe, bool fehlerWeiter = false)
{
    if (reading) {
        frame::ReadingOptions o;
        o.OptFarbtiefe = farbtiefe;
        o.OptProtSave = 1;
        o.OptFehlerWeiter = fehlerWeiter ? -1 : 0;
        return frame::ReadingOptionBytes(o);
    }
    frame::MathOptions o;
    o.OptFarbtiefe = farbtiefe;
    o.OptProtSave = 1;
    o.OptFehlerWeiter = fehlerWeiter ? -1 : 0;
    return frame::MathOptionBytes(o);
}

}  // namespace stagedtest
