// The drag step through the zone model, the one reset, and the geometry and tuning values.
#include "motion/Bewegung.h"

#include "global/MGlobal.h"
#include "motion/Mittig.h"

namespace pym {

float Bewegung::BeschleunigungUndPosition(float X, bool Bewegen) {
  Prozedur p(umgebung_, "BeschleunigungUndPosition");
  const bool stehtStill = Bewegen && LetztesX == X;
  // A step that fails leaves the strip where it is rather than jumping to 0.
  float ergebnis = p.wert(0.0F, [&] { return Bewegen ? oberflaeche_.left() : 0.0F; });
  if (!stehtStill) {
    StreifenGeometrie g = Geometrie();
    g.Rand = p.wert(0.0F, [&] { return Rand(); });
    const float strecke = g.Strecke(HauptPicLinks);
    struct Zug {
      Zonenfaktor f;
      float schritt = 0.0F;
    };
    const Zug zug = p.wert(Zug{}, [&] {
      const Zonenfaktor f = FaktorDerZone(Bereich(strecke, g), Richtung);
      return Zug{f, DragSchritt(LetztesX, X, VerhaeltnisPixelMaus, f, Richtung)};
    });
    ergebnis = p.wert(ergebnis, [&] {
      if (!Bewegen) return zug.f.Faktor;
      LetztesX = X;
      // One coalesced pointer step is taken at the factor of the zone it starts in; it must not
      // fling the strip beyond the band, where the strip no longer follows the pointer.
      HauptPicLinks = g.HauptPicLinks(AmGummiband(strecke, strecke + zug.schritt, g));
      return AufPixel(HauptPicLinks, umgebung_.dienste.twipsProPixelX);
    });
  }
  p([&] { oberflaeche_.ausstehendeEreignisse(); });
  return ergebnis;
}

float Bewegung::Rand() const {
  return MittigerRand(oberflaeche_.fensterBreite(), oberflaeche_.seitenBreite(100));
}

void Bewegung::Anhalten(Prozedur& p) {
  p([&] { oberflaeche_.timer().setEnabled(false); });
  p([&] { Zuruecksetzen(); });
}

void Bewegung::Zuruecksetzen() {
  const Bewegungswerte frisch;
  ZugBeenden();
  // A pointer still held keeps its press: its next move is measured from there.
  if (!MausUnten) {
    LetztesX = frisch.LetztesX;
    MausRGX = frisch.MausRGX;
    HauptPicLinks = frisch.HauptPicLinks;
    GedrueckteTaste = frisch.GedrueckteTaste;
    Richtung = frisch.Richtung;
    BTime = frisch.BTime;
  }
  Geschwindigkeit = frisch.Geschwindigkeit;
  Fliessen = frisch.Fliessen;
  AktSeite = frisch.AktSeite;
  ZielLinks = frisch.ZielLinks;
  PlatzGewechselt = frisch.PlatzGewechselt;
  LetzterPlatz = frisch.LetzterPlatz;
  Wendungen = frisch.Wendungen;
  ++Eingriffe;
}

void Bewegung::Einrichten(const StreifenGeometrie& g) {
  SeitenBreite = g.SeitenBreite;
  SeitenAbstand = g.SeitenAbstand;
  Vorlauf = g.Vorlauf;
}

void Bewegung::Abstimmen(const Abstimmung& a) {
  GrenzwertFliessen = a.GrenzwertFliessen;
  BeschleunigungLoslassen = a.BeschleunigungLoslassen;
  VerhaeltnisPixelMaus = a.VerhaeltnisPixelMaus;
}

void Bewegung::Text1_Change(const Textfeld* feld) {
  Prozedur p(umgebung_, "Text1_Change");
  p([&] { GrenzwertFliessen = FuehrendeZahl(vorhanden(feld).text()); });
}

void Bewegung::Text2_Change(const Textfeld* feld) {
  Prozedur p(umgebung_, "Text2_Change");
  p([&] { BeschleunigungLoslassen = FuehrendeZahl(vorhanden(feld).text()); });
}

void Bewegung::Text3_Change(const Textfeld* feld) {
  Prozedur p(umgebung_, "Text3_Change");
  p([&] { VerhaeltnisPixelMaus = FuehrendeZahl(vorhanden(feld).text()); });
}

}  // namespace pym
