/*
 * Compares a page's place in the window with the margin that would centre it.
 */
#include "motion/Mittig.h"

#include <cmath>


namespace pym {

// Strip at -4000, page at 5000 and margin 500 give 500, too far right.
float Mittenabstand(const Streifenlage& lage, Int16 seite) {
  const Int16 index = Int16(100) * seite;
  const float seitenLinks = lage.seitenLeft(index);
  const float seitenBreite = lage.seitenBreite(index);
  return lage.left() + seitenLinks - MittigerRand(lage.fensterBreite(), seitenBreite);
}

bool Mittig(const Streifenlage& lage, Int16 seite, float TwipsProPixelX) {
  return std::fabs(Mittenabstand(lage, seite)) < TwipsProPixelX;
}

int MittigeSeite(const Streifenlage& lage, float TwipsProPixelX) {
  // The existence test comes first, so no unloaded page is measured.
  for (int s = 1; s <= 6; ++s)
    if (lage.seiteVorhanden(Int16(100 * s)) && Mittig(lage, s, TwipsProPixelX)) return s;
  return 0;
}

}  // namespace pym
