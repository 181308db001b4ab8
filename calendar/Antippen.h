#pragma once
// A tap without a finger: press and release on the centre of one day key (or one shift entry)
// through the element's own pointer handlers, so a key or an assistive tool chooses exactly as the
// operator's finger does.
#include "calendar/Kalender.h"

namespace pym {

// Day key `Taste` (1..42) of page `Seite` (1..6). Reports "TagAntippen".
void TagAntippen(const Kalender& k, Int16 Seite, Int16 Taste);

// Shift entry ZeitInd(Index); only a visible entry of the day list can be tapped. Reports
// "EintragAntippen".
void EintragAntippen(const Kalender& k, Int16 Index);

}  // namespace pym
