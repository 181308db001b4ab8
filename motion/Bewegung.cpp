// The drag step through the zone model, and reading back the tuning fields.
#include "motion/Bewegung.h"

#include "core/Prozedur.h"
#include "motion/Streifen.h"

namespace pym {

float Bewegung::BeschleunigungUndPosition(float X, bool Bewegen) {
  Prozedur p("BeschleunigungUndPosition");
  // A step that fails leaves the strip where it is rather than jumping to 0.
  float ergebnis = 0.0F;
  bool stehtStill = false;
  p([&] {
    stehtStill = Bewegen && LetztesX == X;
    if (Bewegen) ergebnis = streifen.left();
  });
  if (!stehtStill) {
    StreifenGeometrie g = Geometrie(*this);
    float strecke = 0.0F, schritt = 0.0F;
    Zonenfaktor f;
    p([&] { g.Rand = Rand(*this); });
    p([&] {
      strecke = g.Strecke(HauptPicLinks);
      f = FaktorDerZone(Bereich(strecke, g), Richtung);
      schritt = DragSchritt(LetztesX, X, VerhaeltnisPixelMaus, f, Richtung);
    });
    p([&] {
      if (Bewegen) {
        LetztesX = X;
        // One coalesced pointer step is taken at the factor of the zone it starts in; it must not
        // fling the strip beyond the band, where the strip no longer follows the pointer.
        strecke = AmGummiband(strecke, strecke + schritt, g);
        HauptPicLinks = g.HauptPicLinks(strecke);
        ergebnis = AufPixel(HauptPicLinks, MGlobal().TwipsProPixelX);
      } else {
        ergebnis = f.Faktor;
      }
    });
  }
  p([&] { AusstehendeEreignisse(); });
  return ergebnis;
}

void Bewegung::Zuruecksetzen() {
  const Bewegung frisch(k, streifen);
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

void Bewegung::Text1_Change() {
  Prozedur p("Text1_Change");
  p([&] { GrenzwertFliessen = FuehrendeZahl(vorhanden(k.o.Text1).text()); });
}

void Bewegung::Text2_Change() {
  Prozedur p("Text2_Change");
  p([&] { BeschleunigungLoslassen = FuehrendeZahl(vorhanden(k.o.Text2).text()); });
}

void Bewegung::Text3_Change() {
  Prozedur p("Text3_Change");
  p([&] { VerhaeltnisPixelMaus = FuehrendeZahl(vorhanden(k.o.Text3).text()); });
}

}  // namespace pym
