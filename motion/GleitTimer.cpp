// One tick of the glide: free glide, zone factors with braking, stall push, move (no further than
// the rubber band), then go on, reverse or snap onto a page.
#include "core/Prozedur.h"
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

  StreifenGeometrie g = Geometrie(*this);
  p([&] { g.Rand = Rand(*this); });
  p([&] {
    // A tick carries the strip at most to the rubber band's outer edge: one step of a very fast
    // release would otherwise leave the window empty and the band fling it back across the pages.
    // Stopped at the edge, the strip is pushed back as any stalled one.
    const float vorher = g.Strecke(HauptPicLinks);
    const float nachher = g.Strecke(HauptPicLinks + Geschwindigkeit);
    const float begrenzt = AmGummiband(vorher, nachher, g);
    if (begrenzt == nachher) {
      HauptPicLinks = HauptPicLinks + Geschwindigkeit;
    } else {
      HauptPicLinks = g.HauptPicLinks(begrenzt);
      Fliessen = false;
      Geschwindigkeit = 0.0F;
      StillstandSchieben(Geschwindigkeit, Richtung);
    }
    Streifen(*this).setLeft(AufPixel(HauptPicLinks, MGlobal().TwipsProPixelX));
  });

  PlatzUndRest pr;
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
