#include "motion/Tastatur.h"

#include "calendar/Antippen.h"
#include "core/Prozedur.h"
#include "motion/Streifen.h"
#include "motion/Zielseite.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

void TagBewegen(Bewegung& b, Prozedur& p, Int16 seite, int schritt) {
  Kalender& k = b.k;
  // A glide ends where it would have come to rest; a page at rest in the window stays where the
  // snap or the opening placed it.
  p([&] {
    if (b.Zustand == Geste::Gleiten)
      b.GleitenVollenden();
    else if (!Mittig(k.o, seite))
      b.PositionierenKalender(seite);
  });
  const Tagesschritt ziel = p.wert(Tagesschritt{}, [&] {
    return TagSchritt(k.monate(), k.auswahl(), k.heute().tag, seite, schritt);
  });
  if (ziel.Seite == 0) return;
  p([&] { TagAntippen(k, ziel.Seite, ziel.Taste); });
  if (ziel.blaettern == Blaettern::Zurueck) p([&] { b.TasteZurueck_Click(seite * Int16(100)); });
  if (ziel.blaettern == Blaettern::Vor) p([&] { b.TasteVor_Click(seite * Int16(100)); });
}

}  // namespace

Int16 Tastenseite(const Bewegung& b) {
  Prozedur p("Tastenseite");
  return p.wert(Int16(0), [&] {
    if (b.Zustand == Geste::Gleiten) return b.Einrastziel();
    StreifenGeometrie g = Geometrie(b);
    g.Rand = Rand(b);
    return Zielseite(b.streifen.left(), g);
  });
}

bool TastenBereit(const Bewegung& b) {
  if (b.k.e.Beendet || b.MausUnten) return false;
  for (int s = 0; s < kSeiten; ++s)
    if (!b.k.monate().Monate[s].Erstellt) return false;
  return true;
}

void TastenbefehlAusfuehren(Bewegung& b, Tastenbefehl befehl) {
  Prozedur p("Tastenbefehl");
  if (!TastenBereit(b)) return;
  const Int16 seite = Tastenseite(b);
  if (seite == 0) return;
  switch (befehl) {
    case Tastenbefehl::TagZurueck: TagBewegen(b, p, seite, -1); break;
    case Tastenbefehl::TagVor: TagBewegen(b, p, seite, 1); break;
    case Tastenbefehl::WocheZurueck: TagBewegen(b, p, seite, -7); break;
    case Tastenbefehl::WocheVor: TagBewegen(b, p, seite, 7); break;
    case Tastenbefehl::SeiteZurueck: p([&] { b.TasteZurueck_Click(seite * Int16(100)); }); break;
    case Tastenbefehl::SeiteVor: p([&] { b.TasteVor_Click(seite * Int16(100)); }); break;
  }
}

}  // namespace pym
