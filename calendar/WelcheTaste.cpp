#include "calendar/TastenRaster.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

// First band 1..anzahl whose open interval (beginn, ende) holds the point; 0 when the point lies on
// an edge, in a gap or outside. The bounds are 16-bit, the comparison single precision.
Int16 Band(float punkt, const TastenRaster& raster,
           TastenStrecke (TastenRaster::*strecke)(Int16) const, Int16 anzahl) {
  for (Int16 i = 1; i <= anzahl; ++i) {
    const TastenStrecke s = (raster.*strecke)(i);
    if (static_cast<float>(s.beginn.wert()) < punkt && punkt < static_cast<float>(s.ende.wert())) return i;
  }
  return 0;
}

}  // namespace

Int16 WelcheTaste(Meldeweg& weg, const TastenRaster& raster, Int16 /*Index*/, float X, float Y) {
  Prozedur p(weg, "WelcheTaste");
  const Int16 spalte =
      p.wert(Int16(0), [&] { return Band(X, raster, &TastenRaster::spalte, 7); });
  const Int16 zeile =
      p.wert(Int16(0), [&] { return Band(Y, raster, &TastenRaster::zeile, 6); });
  return p.wert(Int16(0), [&] { return spalte != 0 && zeile != 0 ? (zeile - 1) * 7 + spalte : Int16(0); });
}

}  // namespace pym
