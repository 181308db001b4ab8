#include "motion/Zonen.h"

#include <algorithm>
#include <cmath>

namespace pym {

namespace {
// The stiff and light factors are formed from their complements, in single precision, so that a
// zone's factor and its mirror add up to exactly 2.
constexpr float k185 = 2.0F - 0.15F;
constexpr float k17 = 2.0F - 0.3F;
constexpr float k13 = 2.0F - 0.7F;
}  // namespace

PlatzUndRest Platz(float Strecke, float Periode) {
  const float q = (Periode / 2.0F + Strecke) / Periode - 1.0F;
  PlatzUndRest r;
  r.Platz = Int16::gerundet(q);
  r.Rest = Strecke - Periode * static_cast<float>(r.Platz.wert());
  return r;
}

Int16 Bereich(float Strecke, const StreifenGeometrie& g) {
  if (Strecke < g.BandAnfang()) return 0;
  if (Strecke > g.BandEnde()) return 29;
  if (Strecke < 0.0F) return 1;
  if (Strecke > g.FuenfSeiten()) return 28;

  const float periode = g.Periode();
  // Strecke ≥ 0 here, so Platz is at least 0 (−0.5 rounds to 0) and at most 4.
  const PlatzUndRest pr = Platz(Strecke, periode);
  const Int16 basis = Int16(5) * pr.Platz;
  if (pr.Rest < g.SeitenBreite / 2.5F) return basis + 3;
  if (pr.Rest > periode - g.SeitenBreite / 2.5F) return basis + 6;
  if (pr.Rest <= periode / 2.0F) return basis + 4;
  return basis + 5;
}

Zonenfaktor FaktorDerZone(Int16 Bereich, Int16 Richtung) {
  const int b = Bereich.wert();
  const bool links = Richtung == -1, rechts = Richtung == 1;
  // Richtung 0: the sign points towards the page the strip springs to (positive = to the right).
  auto waehle = [&](float l, float r, float ruhe) -> Zonenfaktor {
    return {links ? l : rechts ? r : ruhe, true};
  };
  switch (b) {
    case 0:
      return rechts ? Zonenfaktor{0.1F, false} : waehle(k185, 0, -k185);
    case 1:
      return waehle(k185, 0.15F, -k185);
    case 28:
      return waehle(0.15F, k185, k185);
    case 29:
      return links ? Zonenfaktor{0.1F, false} : waehle(0, k185, k185);
    default:
      break;
  }
  switch ((b - 3) % 5) {
    case 0:  // just past a page
      return waehle(0.7F, k13, k13);
    case 1:  // first half of the way to the next page
      return waehle(0.3F, k17, k17);
    case 2:  // second half
      return waehle(k17, 0.3F, -k17);
    default:  // close before the next page
      return waehle(k13, 0.7F, -k13);
  }
}

float DragSchritt(float LetztesX, float X, float VerhaeltnisPixelMaus, Zonenfaktor f,
                  Int16 Richtung) {
  if (Richtung == 0 || !f.Schritt) return 0.0F;
  return (LetztesX - X) * VerhaeltnisPixelMaus * f.Faktor;
}

float AmGummiband(float vorher, float nachher, const StreifenGeometrie& g) {
  if (nachher > g.BandEnde() && nachher > vorher) return std::max(g.BandEnde(), vorher);
  if (nachher < g.BandAnfang() && nachher < vorher) return std::min(g.BandAnfang(), vorher);
  return nachher;
}

float AufPixel(float twips, float TwipsProPixelX) {
  if (TwipsProPixelX == 0.0F) throw Laufzeitfehler::DivisionDurchNull();
  return std::floor(twips / TwipsProPixelX) * TwipsProPixelX;
}

}  // namespace pym
