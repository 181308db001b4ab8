#include "motion/Zielseite.h"

#include <algorithm>
#include <cmath>

namespace pym {

Int16 Zielseite(float StreifenLinks, float Geschwindigkeit, bool gleitet, const StreifenGeometrie& g) {
  if (g.Periode() == 0.0F) throw Laufzeitfehler::DivisionDurchNull();
  const double x = static_cast<double>(g.Strecke(StreifenLinks)) / static_cast<double>(g.Periode());
  if (!std::isfinite(x)) throw Laufzeitfehler::Ueberlauf();
  constexpr double kErreicht = 0.01;
  double n = std::nearbyint(x);
  if (gleitet && Geschwindigkeit > 0.0F) n = std::ceil(x - kErreicht) - 1.0;
  if (gleitet && Geschwindigkeit < 0.0F) n = std::floor(x + kErreicht) + 1.0;
  return Int16(6 - static_cast<int>(std::clamp(n, 0.0, 5.0)));
}

}  // namespace pym
