/*
 * Rounds a panel width to 800, 1024 or 1280, as text.
 */
#include <cstdlib>

#include "global/MGlobal.h"

namespace pym {

std::string BildAufloesung(Int16 Aufloesung) {
  const int breite = Aufloesung.wert();
  int naechste = 800;
  // Ties go to the wider: 912 gives 1024.
  for (int geliefert : {1024, 1280})
    if (std::abs(geliefert - breite) <= std::abs(naechste - breite)) naechste = geliefert;
  return std::to_string(naechste);
}

}  // namespace pym
