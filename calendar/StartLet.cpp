#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

}  // namespace

StartErgebnis StartLet(Kalender& k, bool v, const StreifenGeometrie& lage) {
  Prozedur p("StartLet");
  StartErgebnis ergebnis;
  p([&] { k.e.Start = v; });
  if (!v) return ergebnis;

  // Every page is built again, so each key is drawn as a fresh control draws it.
  Zuruecknehmen(p, k);
  p([&] {
    for (MonatInfo& m : k.monate.Monate) m.Erstellt = false;
  });

  const Vorwahl vorwahl = p.wert(Vorwahl{false, {}, k.raster.HeuteMonat}, [&] {
    return Vorwaehlen(k.schichten, k.monate, k.e.DatumStr, k.raster.HeuteMonat);
  });
  p([&] {
    k.raster.GewaehlteSeite = vorwahl.auswahl.Seite;
    k.raster.GewaehlteTaste = vorwahl.auswahl.Taste;
  });
  // The start month: the preset's when its page exists, otherwise the current one, so the strip
  // never stays on its blank lead-in.
  const Int16 S = vorwahl.startMonat;
  p([&] {
    if (!vorwahl.gefunden) k.e.DatumStr.clear();
  });

  auto links = [&](Int16 s) {
    return (lage.SeitenBreite + lage.SeitenAbstand) * static_cast<float>(kSeiten - s.wert()) +
           lage.Vorlauf;
  };
  auto bauen = [&](Int16 s) {
    p([&] {
      if (!k.monate.Monate[s - 1].Erstellt) {
        ErstelleMonat(k, s * 100);
        k.monate.Monate[s - 1].Erstellt = true;
      }
    });
    p([&] { k.o.KalenderPic(s * 100).setLeft(links(s)); });
  };

  // The start page first, so it is built before the others; the caller centres it. The centring
  // reads only that page's place, which the later pages do not change.
  for (Int16 s = 1; s <= kSeiten; ++s) {
    const bool start = p.wert(false, [&] { return k.monate.Monate[s - 1].Monat == S; });
    if (!start) continue;
    bauen(s);
    ergebnis.zentrieren = s;
  }
  for (Int16 s = 1; s <= kSeiten; ++s) bauen(s);
  ergebnis.beschriften = true;

  // Separator lines down the middle of each gap between neighbouring pages.
  const Int16 g = p.wert(Int16(0), [&] {
    const Bildfeld& p1 = k.o.KalenderPic(100);
    return Int16::gerundet((k.o.KalenderPic(200).left() - p1.left() - p1.width()) / 2);
  });
  for (Int16 s = 1; s <= kSeiten - 1; ++s) {
    p([&] {
      const Bildfeld& seite = k.o.KalenderPic(s * 100);
      const float x = seite.left() + seite.width() + static_cast<float>(g.wert());
      Bildfeld& strip = vorhanden(k.o.HauptPic);
      strip.line(x, 0, x, strip.height(), kTrennlinie);
    });
  }
  return ergebnis;
}

}  // namespace pym
