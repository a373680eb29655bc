#pragma once
// The reading programs' draw: items 1..ZufallAnzahl at random, none twice before all have
// come. The items of the current cycle are recorded in the used-items file ZufallDatei, one
// number a line; without such a file they are kept in memory for the run. The draw itself
// is the math frame's (zzahl.h).
#include "zzahl.h"

#include <functional>

namespace frame {

// Starts a new cycle of `anzahl` items: the record is emptied.
void ZufallReset(int anzahl);

// The next item. Up to 66 draws look for an unused one; after that the first unused item is
// taken. Every result is recorded; a full record is replaced by the new result alone, which
// starts the next cycle. 0 when there are no items.
int ZufallNummer();
// The same with another source of random numbers in [0, 1).
int ZufallNummer(const std::function<double()>& rnd);

}  // namespace frame
