#include "motion/Mittig.h"

#include <cmath>

#include "platform/Dienste.h"

namespace pym {

float Mittenabstand(const Oberflaeche& o, Int16 seite) {
  const Bildfeld& page = o.KalenderPic(Int16(100) * seite);
  return vorhanden(o.HauptPic).left() + page.left() -
         MittigerRand(vorhanden(o.FensterPic).width(), page.width());
}

bool Mittig(const Oberflaeche& o, Int16 seite) {
  return std::fabs(Mittenabstand(o, seite)) < dienste().twipsProPixelX;
}

int MittigeSeite(const Oberflaeche& o) {
  for (int s = 1; s <= 6; ++s)
    if (o.KalenderPic.existiert(Int16(100 * s)) && Mittig(o, s)) return s;
  return 0;
}

}  // namespace pym
