/*
 * Turns a strip position into the number of the nearest page.
 */
#include "motion/Zielseite.h"

#include <algorithm>
#include <cmath>

namespace pym {

Int16 Zielseite(float StreifenLinks, const StreifenGeometrie& g) {
  if (g.Periode() == 0.0F) throw Laufzeitfehler::DivisionDurchNull();
  const double x = static_cast<double>(g.Strecke(StreifenLinks)) / static_cast<double>(g.Periode());
  if (!std::isfinite(x)) throw Laufzeitfehler::Ueberlauf();
  // Clamping precedes the cast because a huge finite quotient would not fit an int; 2.4 gives page
  // 4.
  return Int16(6 - static_cast<int>(std::clamp(std::nearbyint(x), 0.0, 5.0)));
}

}  // namespace pym
