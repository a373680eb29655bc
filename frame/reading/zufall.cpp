/*
 * Passes the reading globals' ZufallAnzahl, ZufallDatei and ZufallSpeicher to the math frame's
 * draw. ZufallReset sets the count that each later draw uses.
 */
#include "zufall.h"

#include "app.h"
#include "readingglobal.h"

namespace frame {

void ZufallReset(int anzahl)
{
    auto& rg = RG();
    rg.ZufallAnzahl = anzahl;
    ClearDrawHistory(rg.ZufallDatei, rg.ZufallSpeicher);
}

int ZufallNummer() { return ZufallNummer(vb::Rnd); }

int ZufallNummer(const std::function<double()>& rnd)
{
    auto& rg = RG();
    return DrawWithoutRepetition(rg.ZufallDatei, rg.ZufallSpeicher, rg.ZufallAnzahl, rnd);
}

}  // namespace frame
