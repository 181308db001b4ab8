// What the selection decided, shown on the pages: its key drawings, then the day list.
#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

void TasteZeichnen(Kalender& k, const Tastenzeichnung& z) {
  // Page 3 becomes index 300, which ZeichneTaste divides by 100 again.
  const Int16 index = z.Seite * Int16(100);
  // A false last argument shifts the key's existing pixels and ignores the colour; true refills
  // the face and redraws the number.
  switch (z.bild) {
    case Tastenbild::Gedrueckt: ZeichneTaste(k, index, z.Taste, true, kHellgrau, false); break;
    case Tastenbild::DruckZurueck: ZeichneTaste(k, index, z.Taste, false, kHellgrau, false); break;
    case Tastenbild::Abgewaehlt: ZeichneTaste(k, index, z.Taste, false, kHellgrau, true); break;
    case Tastenbild::Markiert: ZeichneTaste(k, index, z.Taste, true, kHellblau, true); break;
  }
}

void TippfolgeZeigen(Prozedur& p, Kalender& k, const Tippfolge& f) {
  p([&] {
    k.raster.GewaehlteSeite = f.auswahl.Seite;
    k.raster.GewaehlteTaste = f.auswahl.Taste;
  });
  // Each drawing is its own step, so after a failure the remaining keys and the day list still
  // follow.
  for (const Tastenzeichnung& z : f.zeichnen) p([&] { TasteZeichnen(k, z); });
  if (f.tagesliste) p([&] { KalenderTasteGedrueckt(k); });
}

}  // namespace pym
