/*
 * Takes and puts back the reading globals' draw history, file or memory, through the shared draw
 * core.
 */
#include "drawrecord.h"

#include "readingglobal.h"
#include "zzahl.h"

namespace frame {

DrawRecord SaveDraw() { return {SaveDrawHistory(RG().ZufallDatei, RG().ZufallSpeicher)}; }

void RestoreDraw(const DrawRecord& record)
{
    RestoreDrawHistory(RG().ZufallDatei, RG().ZufallSpeicher, record.history);
}

}  // namespace frame
