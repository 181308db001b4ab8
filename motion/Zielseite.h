#pragma once
// The page nearest the strip's position, the page the keyboard and the assistive tools act on while
// the strip is at rest.
#include "core/Int16.h"
#include "motion/Zonen.h"

namespace pym {

// Page 6 − n is centred at Strecke = n × Periode; the result is clamped to 1..6.
Int16 Zielseite(float StreifenLinks, const StreifenGeometrie& g);

}  // namespace pym
