#include "Gleitmodell.h"

#include <algorithm>
#include <cmath>

#include "motion/Gleiten.h"

namespace pym::test::soak {

namespace {
constexpr float kTwipsProPixel = 15, kKorrX = 1;
constexpr float kGrenzwertFliessen = 30, kBeschleunigungLoslassen = 10, kVerhaeltnisPixelMaus = 2;
constexpr int kHoechstensTicks = 500;  // 10 s of motion

// The rubber band reaches half a lead-in past the newest page and before the oldest. A step
// outwards ends at its outer edge, or where the strip stood if it was further out already.
float amBand(float vorher, float nachher, const StreifenGeometrie& g) {
  const float fuenf = 5.0F * g.SeitenBreite + 5.0F * g.SeitenAbstand;
  const float ende = fuenf + 0.5F * g.Vorlauf, anfang = -0.5F * g.Vorlauf;
  if (nachher > ende && nachher > vorher) return std::max(ende, vorher);
  if (nachher < anfang && nachher < vorher) return std::min(anfang, vorher);
  return nachher;
}
}  // namespace

void Gleitmodell::druecken(float x, float links) {
  z.Links = links;
  z.HauptPicLinks = links;
  z.MausRGX = x;
  z.LetztesX = x;
  z.MausUnten = true;
  // At rest a press starts a drag of its own; only a press during a glide continues the earlier one.
  if (!z.Verschoben) z.Richtung = 0;
}

void Gleitmodell::bewegen(float x, std::uint32_t jetzt) {
  if (!z.MausUnten) return;
  const float diff = z.MausRGX - x, schwelle = 4 * kTwipsProPixel;
  if ((diff < -schwelle && !z.Verschoben) || diff > schwelle) z.Verschoben = true;
  if (!z.Verschoben) return;
  const auto wende = [&](int r) {
    z.Richtung = r;
    z.HauptPicLinks = z.Links;
    z.MausRGX = x;
    z.LetztesX = x;
    z.BTime = static_cast<std::int32_t>(jetzt);
  };
  if (x < z.LetztesX && z.Richtung != -1) wende(-1);
  else if (x > z.LetztesX && z.Richtung != 1) wende(1);
  if (z.LetztesX == x) return;
  float strecke = g_.Strecke(z.HauptPicLinks);
  const Zonenfaktor f = FaktorDerZone(Bereich(strecke, g_), z.Richtung);
  strecke = amBand(strecke, strecke + DragSchritt(z.LetztesX, x, kVerhaeltnisPixelMaus, f, z.Richtung), g_);
  z.LetztesX = x;
  z.HauptPicLinks = g_.HauptPicLinks(strecke);
  z.Links = AufPixel(z.HauptPicLinks, kTwipsProPixel);
}

float Gleitmodell::faktor() const {
  return FaktorDerZone(Bereich(g_.Strecke(z.HauptPicLinks), g_), z.Richtung).Faktor;
}

std::vector<float> Gleitmodell::loslassen(float x, std::uint32_t jetzt) {
  z.MausUnten = false;
  std::vector<float> ticks;
  if (!z.Verschoben) return ticks;
  // Tick counts differ modulo 2^32: a release just after the counter's 2^31 or 2^32 boundary is as
  // fast as one just before it.
  const std::int32_t d = static_cast<std::int32_t>(jetzt - static_cast<std::uint32_t>(z.BTime));
  const float zeitDiff = d != 0 ? static_cast<float>(d) : 1.0F;
  V = -(x - z.MausRGX) * kVerhaeltnisPixelMaus / zeitDiff;
  StreckeBeimLoslassen = g_.Strecke(z.HauptPicLinks);
  z.Richtung = 0;
  const float federn = 54.0F * kKorrX * faktor();
  if (V < -kGrenzwertFliessen || V > kGrenzwertFliessen) {
    z.Geschwindigkeit = -(federn + V * kBeschleunigungLoslassen);
    z.Fliessen = true;
  } else {
    z.Fliessen = false;
    z.Geschwindigkeit = federn;
  }
  z.Richtung = z.Geschwindigkeit < 0.0F ? -1 : 1;
  for (bool weiter = true; weiter && ticks.size() < kHoechstensTicks;) {
    weiter = tick();
    ticks.push_back(z.Links);
  }
  return ticks;
}

bool Gleitmodell::tick() {
  if (z.Fliessen && FreiesGleitenEndet(z.Geschwindigkeit, z.Links, g_)) z.Fliessen = false;
  if (!z.Fliessen) z.Geschwindigkeit = Bremsfaktor(faktor(), z.Wendungen) * z.Geschwindigkeit * 0.9F;
  else z.Geschwindigkeit = z.Geschwindigkeit * 0.9F;
  StillstandSchieben(z.Geschwindigkeit, z.Richtung);
  // A tick that would carry the strip out past the band stops it at the edge, where it is pushed
  // back as a stalled strip is.
  const float vorher = g_.Strecke(z.HauptPicLinks), nachher = g_.Strecke(z.HauptPicLinks + z.Geschwindigkeit);
  const float begrenzt = amBand(vorher, nachher, g_);
  if (begrenzt == nachher) {
    z.HauptPicLinks = z.HauptPicLinks + z.Geschwindigkeit;
  } else {
    z.HauptPicLinks = g_.HauptPicLinks(begrenzt);
    z.Fliessen = false;
    z.Geschwindigkeit = 0;
    StillstandSchieben(z.Geschwindigkeit, z.Richtung);
  }
  z.Links = AufPixel(z.HauptPicLinks, kTwipsProPixel);
  const PlatzUndRest pr = Platz(g_.Strecke(z.HauptPicLinks), g_.Periode());
  if (pr.Platz != z.LetzterPlatz) {
    z.PlatzGewechselt = true;
    z.LetzterPlatz = pr.Platz;
  }
  switch (Entscheide(z.Geschwindigkeit, pr.Rest, z.Wendungen, z.PlatzGewechselt, fenster_, kKorrX)) {
    case GleitSchritt::Wenden:
      z.PlatzGewechselt = false;
      z.Wendungen += 1;
      z.Richtung = -z.Richtung;
      z.Geschwindigkeit = -z.Geschwindigkeit;
      return true;
    case GleitSchritt::Weiter:
      return true;
    case GleitSchritt::Einrasten:
      break;
  }
  // The snap: n = −(HauptPicLinks ÷ Periode), halves to even, kept within 0..5; page 6 − n is then
  // centred on whole pixels.
  const int n = std::clamp(-static_cast<int>(std::nearbyint(z.HauptPicLinks / g_.Periode())), 0, 5);
  z.HauptPicLinks = AufPixel(-(g_.Periode() * static_cast<float>(n) + g_.Vorlauf - g_.Rand), kTwipsProPixel);
  z.Links = z.HauptPicLinks;
  z.Richtung = 0;
  z.PlatzGewechselt = false;
  z.LetzterPlatz = -2;
  z.Wendungen = 0;
  z.Verschoben = false;
  Seite = 6 - n;
  return false;
}

}  // namespace pym::test::soak
