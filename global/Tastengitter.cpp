#include "global/Tastengitter.h"

namespace pym {

namespace {

constexpr int kTaste = 960, kAbstand = 45, kOben = 1140;
constexpr int kSeiteBreite = 6990, kSeiteHoehe = 7125;

// twips × pixel ÷ design, to the nearest pixel (halves up), in integers so that every build agrees.
int Kante(int twips, int pixel, int entwurf) { return (2 * twips * pixel + entwurf) / (2 * entwurf); }

Tastenband Band(int beginn, int pixel, int entwurf) {
  return {Kante(beginn, pixel, entwurf), Kante(beginn + kTaste, pixel, entwurf)};
}

}  // namespace

Tastenband Tastenspalte(int spalte, int seiteBreite) {
  return Band((spalte - 1) * (kTaste + kAbstand), seiteBreite, kSeiteBreite);
}

Tastenband Tastenzeile(int zeile, int seiteHoehe) {
  return Band(kOben + (zeile - 1) * (kTaste + kAbstand), seiteHoehe, kSeiteHoehe);
}

}  // namespace pym
