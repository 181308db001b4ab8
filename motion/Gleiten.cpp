#include "motion/Gleiten.h"

#include <algorithm>

namespace pym {

bool FreiesGleitenEndet(float Geschwindigkeit, float StreifenLinks, const StreifenGeometrie& g) {
  const bool langsam = -100.0F < Geschwindigkeit && Geschwindigkeit < 100.0F;
  const bool vorErsterSeite = StreifenLinks > -g.Vorlauf;
  const bool hinterLetzterSeite = StreifenLinks < -(5.0F * g.Periode() + g.Vorlauf);
  return langsam || vorErsterSeite || hinterLetzterSeite;
}

float Bremsfaktor(float F, Int16 Wendungen) {
  if (!(-1.0F < F && F < 1.0F)) return F;
  if (Wendungen == 0) return F * 0.65F;
  if (Wendungen == 1) return F * 0.4F;
  return F * 0.25F;
}

void StillstandSchieben(float& Geschwindigkeit, Int16& Richtung) {
  if (!(-1.0F < Geschwindigkeit && Geschwindigkeit < 1.0F)) return;
  if (Richtung == -1) {
    Geschwindigkeit = 100.0F;
    Richtung = 1;
  } else {
    Geschwindigkeit = -100.0F;
    Richtung = -1;
  }
}

GleitSchritt Entscheide(float Geschwindigkeit, float Rest, Int16 Wendungen, bool PlatzGewechselt,
                        float FensterBreite, float KorrX) {
  // Between pages: beyond the snap limit after one page's centred position and short of the
  // limit before the next.
  const float grenze = 250.0F * KorrX;
  const bool zwischen = grenze < Rest && Rest < FensterBreite - grenze;
  const bool schnell = Geschwindigkeit >= 50.0F || Geschwindigkeit <= -50.0F;
  if (schnell && Wendungen <= 1) return GleitSchritt::Weiter;
  if (zwischen && Wendungen <= 1) return PlatzGewechselt ? GleitSchritt::Wenden : GleitSchritt::Weiter;
  if (zwischen) return GleitSchritt::Weiter;
  return GleitSchritt::Einrasten;
}

Int16 EinrastPlatz(float HauptPicLinks, float Periode) {
  const Int16 n = -Int16::gerundet(HauptPicLinks / Periode);
  return std::clamp(n, Int16(0), Int16(5));
}

float EinrastLinks(Int16 n, const StreifenGeometrie& g, float TwipsProPixelX) {
  return AufPixel(-(g.Periode() * static_cast<float>(n.wert()) + g.Vorlauf - g.Rand),
                  TwipsProPixelX);
}

}  // namespace pym
