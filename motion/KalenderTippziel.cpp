#include "motion/KalenderTippziel.h"

namespace pym {

namespace {

Auswahl Gewaehlt(const Kalender& k) { return {k.raster.GewaehlteSeite, k.raster.GewaehlteTaste}; }

}  // namespace

Int16 KalenderTippziel::TasteBei(Int16 Index, float X, float Y) const {
  return WelcheTaste(k_.raster, Index, X, Y);
}

void KalenderTippziel::DruckZeigen(Int16 seite, Int16 taste) {
  if (ZeigtDruck(k_.monate, Gewaehlt(k_), seite, taste))
    TasteZeichnen(k_, {seite, taste, Tastenbild::Gedrueckt});
}

Tippfolge KalenderTippziel::Tippen(Prozedur& p, Int16 seite, Int16 gedrueckt, Int16 taste) {
  const Tippfolge ohneTippen{false, Gewaehlt(k_), {}, false, Blaettern::Nicht};
  const Tippfolge f = p.wert(ohneTippen, [&] {
    return pym::Tippen(k_.monate, Gewaehlt(k_), seite, gedrueckt, taste);
  });
  TippfolgeZeigen(p, k_, f);
  return f;
}

}  // namespace pym
