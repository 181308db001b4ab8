#include "calendar/TastenRaster.h"

#include "archive/MonatTabelle.h"
#include "core/Laufzeitfehler.h"

namespace pym {

TastenRechteck TastenRaster::rechteck(Int16 n) const {
  if (n < 1 || n > 42) throw Laufzeitfehler::IndexAusserhalb();
  const Int16 r = (n - 1) / 7;
  const Int16 c = n - 7 * r - 1;
  TastenRechteck k;
  k.x1 = c * (TastenAbstand + TastenBreite);
  k.x2 = k.x1 + TastenBreite;
  k.y1 = TastenOben + r * (TastenAbstand + TastenHoehe);
  k.y2 = k.y1 + TastenHoehe;
  return k;
}

ZiffernLook TastenRaster::look(Int16 status) const {
  if (status == TagesStatus::OhneSchicht) return {SchriftNormal, kSchwarz};
  if (status == TagesStatus::MitSchicht) return {SchriftSchicht, kWeiss};
  // Days of the neighbouring months, and any state the table does not know.
  return {SchriftNormal, kGrau};
}

}  // namespace pym
