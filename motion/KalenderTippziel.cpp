/*
 * Answers motion's tap calls by handing the calendar's raster, months and selection to free
 * functions and showing what they decide.
 */
#include "motion/KalenderTippziel.h"

namespace pym {

Int16 KalenderTippziel::TasteBei(Int16 Index, float X, float Y) const {
  return WelcheTaste(k_.umgebung, k_.raster, Index, X, Y);
}

void KalenderTippziel::DruckZeigen(Int16 seite, Int16 taste) {
  if (ZeigtDruck(k_.monate(), k_.auswahl(), seite, taste))
    k_.ansicht().TasteZeichnen({seite, taste, Tastenbild::Gedrueckt});
}

Tippfolge KalenderTippziel::Tippen(Prozedur& p, Int16 seite, Int16 gedrueckt, Int16 taste) {
  // Stands in when the decision fails: no tap, selection kept, no paging.
  const Tippfolge ohneTippen{false, k_.auswahl(), {}, false, Blaettern::Nicht};
  const Tippfolge f = p.wert(ohneTippen, [&] {
    // Qualified because the member Tippen hides the free function.
    return pym::Tippen(k_.monate(), k_.auswahl(), seite, gedrueckt, taste);
  });
  k_.TippfolgeZeigen(p, f);
  return f;
}

}  // namespace pym
