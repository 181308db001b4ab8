#include "calendar/TastenRaster.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

// First band 1..anzahl whose open interval (start, start + laenge) holds the point; 0 when the
// point lies on an edge, in a gap or outside. The bounds are 16-bit, the comparison single precision.
Int16 Band(float punkt, Int16 beginn, Int16 laenge, Int16 abstand, Int16 anzahl) {
  for (Int16 i = 1; i <= anzahl; ++i) {
    const Int16 unten = beginn + (i - 1) * (abstand + laenge);
    const Int16 oben = unten + laenge;
    if (static_cast<float>(unten.wert()) < punkt && punkt < static_cast<float>(oben.wert())) return i;
  }
  return 0;
}

}  // namespace

Int16 WelcheTaste(const TastenRaster& raster, Int16 /*Index*/, float X, float Y) {
  Prozedur p("WelcheTaste");
  const Int16 spalte =
      p.wert(Int16(0), [&] { return Band(X, 0, raster.TastenBreite, raster.TastenAbstand, 7); });
  const Int16 zeile = p.wert(
      Int16(0), [&] { return Band(Y, raster.TastenOben, raster.TastenHoehe, raster.TastenAbstand, 6); });
  return p.wert(Int16(0), [&] { return spalte != 0 && zeile != 0 ? (zeile - 1) * 7 + spalte : Int16(0); });
}

}  // namespace pym
