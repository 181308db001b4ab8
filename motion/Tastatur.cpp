#include "motion/Tastatur.h"

#include <algorithm>

#include "calendar/Antippen.h"
#include "core/Prozedur.h"
#include "motion/Mittig.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

const MonatInfo& MonatDerSeite(const Kalender& k, Int16 seite) { return k.monate.Monate[seite - 1]; }

// Key of day `tag` of the page's own month, 0 when the page has none.
Int16 TasteDesTages(const MonatInfo& m, Int16 tag) {
  for (Int16 c = 1; c <= m.Anzahl; ++c)
    if (m.Status[c - 1] != TagesStatus::Nachbarmonat && m.Tag[c - 1] == tag) return c;
  return 0;
}

// First and last key of the page's own month.
Int16 ErsteTaste(const MonatInfo& m) { return TasteDesTages(m, 1); }
Int16 LetzteTaste(const MonatInfo& m) { return TasteDesTages(m, m.Tage); }

// The selected key on page `seite`, 0 when the selection lies elsewhere or on a neighbour's day.
Int16 AuswahlAufSeite(const Kalender& k, Int16 seite) {
  const TastenRaster& r = k.raster;
  if (r.GewaehlteSeite != seite || r.GewaehlteTaste < 1) return 0;
  const MonatInfo& m = MonatDerSeite(k, seite);
  if (r.GewaehlteTaste > m.Anzahl || m.Status[r.GewaehlteTaste - 1] == TagesStatus::Nachbarmonat)
    return 0;
  return r.GewaehlteTaste;
}

// Where the cursor appears on a page that does not hold the selection: the selected day's number
// (cut to the month's length), else today on the current month, else the first.
Int16 Anfangstag(const Kalender& k, Int16 seite) {
  const MonatInfo& m = MonatDerSeite(k, seite);
  const TastenRaster& r = k.raster;
  Int16 tag = 1;
  if (r.GewaehlteSeite >= 1 && r.GewaehlteSeite <= kSeiten && r.GewaehlteTaste >= 1 &&
      r.GewaehlteTaste <= MonatDerSeite(k, r.GewaehlteSeite).Anzahl)
    tag = MonatDerSeite(k, r.GewaehlteSeite).Tag[r.GewaehlteTaste - 1];
  else if (seite == 1)
    tag = r.HeuteTag;
  return std::clamp(tag, Int16(1), m.Tage);
}

void TagBewegen(Bewegung& b, Kalender& k, Prozedur& p, Int16 seite, int schritt) {
  // A glide ends where it would have come to rest; a page at rest in the window stays where the
  // snap or the opening placed it.
  p([&] {
    if (b.gleitet())
      b.GleitenVollenden();
    else if (!Mittig(b.lage(), seite))
      b.PositionierenKalender(seite);
  });
  Int16 taste;
  if (!p([&] { taste = AuswahlAufSeite(k, seite); })) return;
  if (taste == 0) {
    p([&] { TagAntippen(k, seite, TasteDesTages(MonatDerSeite(k, seite), Anfangstag(k, seite))); });
    return;
  }
  p([&] {
    const MonatInfo& m = MonatDerSeite(k, seite);
    const Int16 ziel = taste + Int16(schritt);
    if (ziel >= ErsteTaste(m) && ziel <= LetzteTaste(m)) {
      TagAntippen(k, seite, ziel);
      return;
    }
    // Beyond the month: the day lies on the neighbouring page, which the paging key then centres.
    // Past the oldest or newest page nothing happens, as with the greyed paging keys.
    if (schritt < 0) {
      if (seite >= kSeiten) return;
      const Int16 nachbar = seite + Int16(1);
      const MonatInfo& n = MonatDerSeite(k, nachbar);
      const Int16 tag = n.Tage - (ErsteTaste(m) - ziel) + Int16(1);
      TagAntippen(k, nachbar, TasteDesTages(n, tag));
      b.TasteZurueck_Click(seite * Int16(100));
    } else {
      if (seite <= 1) return;
      const Int16 nachbar = seite - Int16(1);
      TagAntippen(k, nachbar, TasteDesTages(MonatDerSeite(k, nachbar), ziel - LetzteTaste(m)));
      b.TasteVor_Click(seite * Int16(100));
    }
  });
}

}  // namespace

bool TastenBereit(const Bewegung& b, const Kalender& k) {
  if (k.e.Beendet || b.mausUnten()) return false;
  for (int s = 0; s < kSeiten; ++s)
    if (!k.monate.Monate[s].Erstellt) return false;
  return true;
}

void TastenbefehlAusfuehren(Bewegung& b, Kalender& k, Tastenbefehl befehl) {
  Prozedur p("Tastenbefehl");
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
