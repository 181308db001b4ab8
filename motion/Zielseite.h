#pragma once
// The page the keyboard and the assistive tools act on: the page the strip stands on or, while it
// glides, the page it is heading for.
#include "core/Int16.h"
#include "motion/Zonen.h"

namespace pym {

// At rest: the page nearest the strip's position. Gliding: the next page position in the direction
// of travel (a strip moving right, Geschwindigkeit > 0, heads for older pages), counting a position
// within a hundredth of a period as reached. Page 6 − n is centred at Strecke = n × Periode; the
// result is clamped to 1..6.
Int16 Zielseite(float StreifenLinks, float Geschwindigkeit, bool gleitet, const StreifenGeometrie& g);

}  // namespace pym
