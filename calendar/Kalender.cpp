// The calendar state's writers that are not a procedure of their own: what Init reads, the
// preselection of a Start and a tap's outcome.
#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

void Kalender::Erfassen(Prozedur& p, const Datum& heute, bool archivLesen) {
  p([&] { heute_ = heute; });
  p([&] {
    if (archivLesen) schichten_.SchichtenErfassen(umgebung, quelle());
  });
  p([&] { monate_.MonatErfassen(umgebung, heute_, schichten_); });
}

Vorwahl Kalender::Vorwaehlen(Prozedur& p) {
  const Int16 heuteMonat = heute_.monat;
  const Vorwahl v = p.wert(Vorwahl{false, {}, heuteMonat}, [&] {
    return pym::Vorwaehlen(schichten_, monate_, e.DatumStr, heuteMonat);
  });
  p([&] { auswahl_ = v.auswahl; });
  return v;
}

void Kalender::TippfolgeZeigen(Prozedur& p, const Tippfolge& f) {
  p([&] { auswahl_ = f.auswahl; });
  for (const Tastenzeichnung& z : f.zeichnen) p([&] { ansicht_.TasteZeichnen(z); });
  if (f.tagesliste) p([&] { KalenderTasteGedrueckt(); });
}

}  // namespace pym
