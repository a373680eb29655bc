#include "drawrecord.h"

#include "readingglobal.h"
#include "vbfiles.h"

namespace frame {

DrawRecord SaveDraw()
{
    DrawRecord record{{}, RG().ZufallSpeicher};
    if (!RG().ZufallDatei.isEmpty()) {
        vb::VbFile file;
        file.Open(RG().ZufallDatei, vb::OpenMode::Input);
        record.file = file.ReadAll();
        file.Close();
    }
    return record;
}

void RestoreDraw(const DrawRecord& record)
{
    RG().ZufallSpeicher = record.memory;
    if (!RG().ZufallDatei.isEmpty()) {
        vb::VbFile file;
        file.Open(RG().ZufallDatei, vb::OpenMode::Output);
        file.WriteBytes(record.file);
        file.Close();
    }
}

}  // namespace frame
