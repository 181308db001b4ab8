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

void FreiesGleitenPruefen(Gleitstand& s, const StreifenGeometrie& g) {
  if (s.Fliessen && FreiesGleitenEndet(s.Geschwindigkeit, s.Links, g)) s.Fliessen = false;
}

GleitSchritt GleitTakt(Gleitstand& s, float Zonenfaktor, const Gleitfenster& w) {
  const StreifenGeometrie& g = w.g;
  if (!s.Fliessen) {
    const float F = Bremsfaktor(Zonenfaktor, s.Wendungen);
    s.Geschwindigkeit = F * s.Geschwindigkeit * 0.9F;
  } else {
    s.Geschwindigkeit = s.Geschwindigkeit * 0.9F;
  }
  StillstandSchieben(s.Geschwindigkeit, s.Richtung);

  // A tick carries the strip at most to the rubber band's outer edge: one step of a very fast
  // release would otherwise leave the window empty and the band fling it back across the pages.
  // Stopped at the edge, the strip is pushed back as any stalled one.
  const float vorher = g.Strecke(s.HauptPicLinks);
  const float nachher = g.Strecke(s.HauptPicLinks + s.Geschwindigkeit);
  const float begrenzt = AmGummiband(vorher, nachher, g);
  if (begrenzt == nachher) {
    s.HauptPicLinks = s.HauptPicLinks + s.Geschwindigkeit;
  } else {
    s.HauptPicLinks = g.HauptPicLinks(begrenzt);
    s.Fliessen = false;
    s.Geschwindigkeit = 0.0F;
    StillstandSchieben(s.Geschwindigkeit, s.Richtung);
  }
  s.Links = AufPixel(s.HauptPicLinks, w.TwipsProPixelX);

  const PlatzUndRest pr = Platz(g.Strecke(s.HauptPicLinks), g.Periode());
  if (pr.Platz != s.LetzterPlatz) {
    s.PlatzGewechselt = true;
    s.LetzterPlatz = pr.Platz;
  }
  const GleitSchritt schritt =
      Entscheide(s.Geschwindigkeit, pr.Rest, s.Wendungen, s.PlatzGewechselt, w.FensterBreite, w.KorrX);
  switch (schritt) {
    case GleitSchritt::Wenden:
      s.PlatzGewechselt = false;
      s.Wendungen += 1;
      s.Richtung = -s.Richtung;
      s.Geschwindigkeit = -s.Geschwindigkeit;
      break;
    case GleitSchritt::Weiter: break;
    case GleitSchritt::Einrasten:
      s.HauptPicLinks = EinrastLinks(EinrastPlatz(s.HauptPicLinks, g.Periode()), g, w.TwipsProPixelX);
      s.Links = s.HauptPicLinks;
      s.Richtung = 0;
      s.PlatzGewechselt = false;
      s.LetzterPlatz = -2;
      s.Wendungen = 0;
      break;
  }
  return schritt;
}

Gleitstand Endstand(Gleitstand s, const Gleitfenster& w) {
  // A glide reverses at most twice and then snaps; this bound only keeps a broken input finite.
  constexpr int kHoechstensTakte = 100000;
  for (int takt = 0; takt < kHoechstensTakte; ++takt) {
    FreiesGleitenPruefen(s, w.g);
    const float f =
        s.Fliessen ? 0.0F : FaktorDerZone(Bereich(w.g.Strecke(s.HauptPicLinks), w.g), s.Richtung).Faktor;
    if (GleitTakt(s, f, w) == GleitSchritt::Einrasten) break;
  }
  return s;
}

}  // namespace pym
