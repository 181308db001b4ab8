/*
 * Turns a keyboard command into a day tap or a paging click on the page Tastenseite names. The
 * command is dropped unless TastenBereit holds and that page is not 0. For a day move, TagBewegen
 * first settles the strip, then works out the target day, taps it and pages if the target asks for
 * it.
 */
#include "motion/Tastatur.h"

#include "calendar/Antippen.h"
#include "core/Prozedur.h"
#include "motion/Mittig.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

void TagBewegen(Bewegung& b, Kalender& k, Prozedur& p, Int16 seite, int schritt) {
  // A glide ends where it would have come to rest; a page at rest in the window stays where the
  // snap or the opening placed it.
  p([&] {
    if (b.gleitet())
      b.GleitenVollenden();
    else if (!Mittig(b.lage(), seite, k.umgebung.dienste.twipsProPixelX))
      b.PositionierenKalender(seite);
  });
  const Tagesschritt ziel = p.wert(Tagesschritt{}, [&] {
    return TagSchritt(k.monate(), k.auswahl(), k.heute().tag, seite, schritt);
  });
  // Page 0 means there is no day to go to, so neither tap nor paging follows.
  if (ziel.Seite == 0) return;
  p([&] { TagAntippen(k, ziel.Seite, ziel.Taste); });
  // The click comes from the page the move started on, not from `ziel.Seite`; page 3 is passed as
  // 300.
  if (ziel.blaettern == Blaettern::Zurueck) p([&] { b.TasteZurueck_Click(seite * Int16(100)); });
  if (ziel.blaettern == Blaettern::Vor) p([&] { b.TasteVor_Click(seite * Int16(100)); });
}

}  // namespace

bool TastenBereit(const Bewegung& b, const Kalender& k) {
  if (k.e.Beendet || b.mausUnten()) return false;
  // One page not yet built blocks every command.
  for (int s = 0; s < kSeiten; ++s)
    if (!k.monate().Monate[s].Erstellt) return false;
  return true;
}

void TastenbefehlAusfuehren(Bewegung& b, Kalender& k, Tastenbefehl befehl) {
  Prozedur p(k.umgebung, "Tastenbefehl");
  if (!TastenBereit(b, k)) return;
  const Int16 seite = b.Tastenseite();
  if (seite == 0) return;
  switch (befehl) {
    case Tastenbefehl::TagZurueck: TagBewegen(b, k, p, seite, -1); break;
    case Tastenbefehl::TagVor: TagBewegen(b, k, p, seite, 1); break;
    case Tastenbefehl::WocheZurueck: TagBewegen(b, k, p, seite, -7); break;
    case Tastenbefehl::WocheVor: TagBewegen(b, k, p, seite, 7); break;
    case Tastenbefehl::SeiteZurueck: p([&] { b.TasteZurueck_Click(seite * Int16(100)); }); break;
    case Tastenbefehl::SeiteVor: p([&] { b.TasteVor_Click(seite * Int16(100)); }); break;
  }
}

}  // namespace pym
