// One tick of the glide: free glide, zone factors with braking, stall push, move, then go on,
// reverse or snap onto a page.
#include "global/Prozedur.h"
#include "motion/Bewegung.h"
#include "motion/Gleiten.h"
#include "motion/Streifen.h"

namespace pym {

void Bewegung::TimerBewegung_Timer() {
  Prozedur p("TimerBewegung_Timer");
  p([&] { Bewegungstimer(*this).setEnabled(false); });
  p([&] {
    if (Fliessen && FreiesGleitenEndet(Geschwindigkeit, Streifen(*this).left(), Geometrie(*this)))
      Fliessen = false;
  });
  p([&] {
    if (!Fliessen) {
      const float F = Bremsfaktor(BeschleunigungUndPosition(1, false), Wendungen);
      Geschwindigkeit = F * Geschwindigkeit * 0.9F;
    } else {
      Geschwindigkeit = Geschwindigkeit * 0.9F;
    }
  });
  p([&] { StillstandSchieben(Geschwindigkeit, Richtung); });
  p([&] {
    HauptPicLinks = HauptPicLinks + Geschwindigkeit;
    Streifen(*this).setLeft(AufPixel(HauptPicLinks, MGlobal().TwipsProPixelX));
  });

  StreifenGeometrie g = Geometrie(*this);
  PlatzUndRest pr;
  p([&] { g.Rand = Rand(*this); });
  p([&] { pr = Platz(g.Strecke(HauptPicLinks), g.Periode()); });
  p([&] {
    if (pr.Platz != LetzterPlatz) {
      PlatzGewechselt = true;
      LetzterPlatz = pr.Platz;
    }
  });
  p([&] {
    // A press handled while this tick let events through owns the strip now: the tick must not
    // set the glide going again under the operator's finger, nor snap the strip away from it.
    if (MausUnten) return;
    switch (Entscheide(Geschwindigkeit, pr.Rest, Wendungen, PlatzGewechselt, Fenster(*this).width(),
                       MGlobal().KorrX)) {
      case GleitSchritt::Wenden:
        PlatzGewechselt = false;
        Wendungen += 1;
        Richtung = -Richtung;
        Geschwindigkeit = -Geschwindigkeit;
        [[fallthrough]];
      case GleitSchritt::Weiter:
        Bewegungstimer(*this).setEnabled(true);
        break;
      case GleitSchritt::Einrasten: {
        const Int16 n = EinrastPlatz(HauptPicLinks, g.Periode());
        HauptPicLinks = EinrastLinks(n, g, MGlobal().TwipsProPixelX);
        Streifen(*this).setLeft(HauptPicLinks);
        Richtung = 0;
        PlatzGewechselt = false;
        LetzterPlatz = -2;
        Wendungen = 0;
        Verschoben = false;
        break;
      }
    }
  });
  p([&] { AusstehendeEreignisse(); });
}

}  // namespace pym
