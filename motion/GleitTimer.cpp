// One tick of the glide on the control: the tick's arithmetic (motion/Gleiten.h) between the motion
// timer, the strip and the events the zone factor lets through.
#include <optional>

#include "global/MGlobal.h"
#include "motion/Bewegung.h"

namespace pym {

void Bewegung::TimerBewegung_Timer() { Eingabe(Zeigereingabe::Takt, 0, 0.0F); }

void Bewegung::Takt() {
  Prozedur p(umgebung_, "TimerBewegung_Timer");
  p([&] { oberflaeche_.timer().setEnabled(false); });
  // A tick queued before a press stopped the timer still arrives: the strip is the pointer's.
  if (Zustand == Geste::Gedrueckt || Zustand == Geste::Ziehen) return;
  const std::optional<Gleitstand> gelesen =
      p.wert(std::optional<Gleitstand>{}, [&] { return std::optional<Gleitstand>(Stand()); });
  if (!gelesen) return;
  Gleitstand s = *gelesen;
  p([&] { FreiesGleitenPruefen(s, Geometrie()); });
  p([&] { Fliessen = s.Fliessen; });
  // The zone factor lets events through. Input handled there owns the strip now: the tick must not
  // move it again, set the glide going under the operator's finger or snap it away from a page.
  const std::uint32_t eingriffe = Eingriffe;
  const float F = p.wert(0.0F, [&] { return Fliessen ? 0.0F : BeschleunigungUndPosition(1, false); });
  if (Eingriffe != eingriffe) return;

  const Gleitfenster w = p.wert(
      Gleitfenster{Geometrie(), 0.0F, umgebung_.global.KorrX, umgebung_.dienste.twipsProPixelX},
      [&] { return Fenster(); });
  const GleitSchritt schritt = p.wert(GleitSchritt::Weiter, [&] { return GleitTakt(s, F, w); });
  p([&] { Uebernehmen(s); });
  p([&] { oberflaeche_.setLeft(s.Links); });
  p([&] {
    if (schritt == GleitSchritt::Einrasten) {
      Uebergehen(Geste::Ruhe);
    } else {
      oberflaeche_.timer().setEnabled(true);
    }
  });
  p([&] { oberflaeche_.ausstehendeEreignisse(); });
}

Gleitstand Bewegung::Stand() const {
  return {oberflaeche_.left(), HauptPicLinks, Geschwindigkeit, Fliessen, PlatzGewechselt,
          Richtung,         LetzterPlatz,  Wendungen};
}

void Bewegung::Uebernehmen(const Gleitstand& s) {
  HauptPicLinks = s.HauptPicLinks;
  Geschwindigkeit = s.Geschwindigkeit;
  Fliessen = s.Fliessen;
  PlatzGewechselt = s.PlatzGewechselt;
  Richtung = s.Richtung;
  LetzterPlatz = s.LetzterPlatz;
  Wendungen = s.Wendungen;
}

Gleitfenster Bewegung::Fenster() const {
  StreifenGeometrie g = Geometrie();
  g.Rand = Rand();
  return {g, oberflaeche_.fensterBreite(), umgebung_.global.KorrX, umgebung_.dienste.twipsProPixelX};
}

Int16 Bewegung::Einrastziel() const {
  const Gleitfenster w = Fenster();
  return Int16(6) - EinrastPlatz(Endstand(Stand(), w).HauptPicLinks, w.g.Periode());
}

void Bewegung::GleitenVollenden() {
  Prozedur p(umgebung_, "GleitenVollenden");
  ++Eingriffe;
  p([&] { oberflaeche_.timer().setEnabled(false); });
  p([&] {
    const Gleitstand s = Endstand(Stand(), Fenster());
    Uebernehmen(s);
    oberflaeche_.setLeft(s.Links);
  });
  p([&] { Uebergehen(Geste::Ruhe); });
}

}  // namespace pym
