/*
 * Keeps the reading program's globals in one function-local static that RG hands out and
 * ResetReadingGlobals overwrites with a fresh default object. It also converts between the
 * ten-value option list and ReadingOptions, using the same order for reading and for writing.
 */
#include "readingglobal.h"

#include "options.h"

#include "vbfiles.h"

namespace frame {

ReadingGlobals& RG()
{
    static ReadingGlobals globals;
    return globals;
}

void ResetReadingGlobals() { RG() = ReadingGlobals{}; }

std::vector<int> ReadingOptionDefaults() { return std::vector<int>(10, 0); }

ReadingOptions ToReadingOptions(const std::vector<int>& v)
{
    ReadingOptions o;
    // Only a stored 1 keeps picture set 1; 0, 2, 7 or -1 all read as 2.
    o.OptFarbtiefe = v.at(0) == 1 ? 1 : 2;
    o.OptSprache = v.at(1);
    o.OptHGrund = v.at(2);
    o.OptHGrund2 = v.at(3);
    o.OptTVis = v.at(4);
    o.OptVollbild = v.at(5);
    o.OptNurGross = v.at(6);
    o.OptProto = v.at(7);
    o.OptFehlerWeiter = v.at(8);
    o.OptProtSave = v.at(9);
    return o;
}

QByteArray ReadingOptionBytes(const ReadingOptions& o)
{
    return OptionFileBytes({o.OptFarbtiefe, o.OptSprache, o.OptHGrund, o.OptHGrund2, o.OptTVis,
                            o.OptVollbild, o.OptNurGross, o.OptProto, o.OptFehlerWeiter,
                            o.OptProtSave});
}

}  // namespace frame
