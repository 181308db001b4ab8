#include <cstdlib>

#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

// Where page s lies on the strip (twips): page 6 first, after the lead-in.
float Links(const StreifenGeometrie& lage, Int16 s) {
  return (lage.SeitenBreite + lage.SeitenAbstand) * static_cast<float>(kSeiten - s.wert()) +
         lage.Vorlauf;
}

// Builds page s unless it is built, and places it on the strip.
void Bauen(Prozedur& p, Kalender& k, const StreifenGeometrie& lage, Int16 s) {
  p([&] {
    if (!k.monate().Monate[s - 1].Erstellt) {
      ErstelleMonat(k, s * 100);
      k.SeiteErstellt(s, true);
    }
  });
  p([&] { k.o.KalenderPic(s * 100).setLeftTwips(Links(lage, s)); });
}

// Separator lines down the middle of each gap between neighbouring pages. They follow from the
// geometry and the page width, every page being a copy of the same template, so they need only
// the page built first (`gebaut`): the pages out of view may not be built yet.
void Trennlinien(Prozedur& p, Kalender& k, const StreifenGeometrie& lage, Int16 gebaut) {
  const float breite = p.wert(0.0F, [&] { return k.o.KalenderPic(gebaut * 100).widthTwips(); });
  const Int16 g = p.wert(Int16(0), [&] {
    return Int16::gerundet((Links(lage, 2) - Links(lage, 1) - breite) / 2);
  });
  for (Int16 s = 1; s <= kSeiten - 1; ++s) {
    p([&] {
      const float x = Links(lage, s) + breite + static_cast<float>(g.wert());
      Bildfeld& strip = vorhanden(k.o.HauptPic);
      strip.line(x, 0, x, strip.heightTwips(), kTrennlinie);
    });
  }
}

// A page of an earlier Start that this one leaves for later.
void Verbergen(Prozedur& p, Kalender& k, Int16 s) {
  p([&] {
    if (k.o.KalenderPic.existiert(s * 100)) k.o.KalenderPic(s * 100).setVisible(false);
  });
  p([&] {
    if (k.o.TextMonat.existiert(s * 100)) k.o.TextMonat(s * 100).setText("");
  });
}

}  // namespace

StartErgebnis StartLet(Kalender& k, bool v, const StreifenGeometrie& lage) {
  Prozedur p(k.umgebung, "StartLet");
  StartErgebnis ergebnis;
  p([&] { k.e.Start = v; });
  if (!v) return ergebnis;

  // Every page is built again, so each key is drawn as a fresh control draws it.
  k.Zuruecknehmen(p);
  p([&] {
    for (Int16 s = 1; s <= kSeiten; ++s) k.SeiteErstellt(s, false);
  });

  const Vorwahl vorwahl = k.Vorwaehlen(p);
  // The start month: the preset's when its page exists, otherwise the current one, so the strip
  // never stays on its blank lead-in.
  const Int16 S = vorwahl.startMonat;
  p([&] {
    if (!vorwahl.gefunden) k.e.DatumStr.clear();
  });

  // The start page first, so it is built before the others; the caller centres it. The centring
  // reads only that page's place, which the later pages do not change.
  for (Int16 s = 1; s <= kSeiten; ++s) {
    const bool start = p.wert(false, [&] { return k.monate().Monate[s - 1].Monat == S; });
    if (!start) continue;
    Bauen(p, k, lage, s);
    ergebnis.zentrieren = s;
  }
  // Its neighbours too, which the first move shows, and page 1, whose width the motion measures
  // the centring margin by; the others are built before they can come into view
  // (SeitenVollenden). Without a start page every page is built now. A page of an earlier Start
  // left for later is hidden and its caption emptied: until it is built it shows and reads as a
  // fresh control's page not built yet.
  k.Ausstehend(lage);
  for (Int16 s = 1; s <= kSeiten; ++s) {
    const bool jetzt = ergebnis.zentrieren == 0 || s == 1 ||
                       std::abs((s - ergebnis.zentrieren).wert()) <= 1;
    if (jetzt) {
      Bauen(p, k, lage, s);
    } else {
      Verbergen(p, k, s);
    }
  }
  ergebnis.beschriften = true;
  Trennlinien(p, k, lage, ergebnis.zentrieren != 0 ? ergebnis.zentrieren : Int16(1));
  return ergebnis;
}

bool SeitenVollenden(Kalender& k) {
  if (!k.ausstehend()) return false;
  // Its steps are the Start's, reported under its name.
  Prozedur p(k.umgebung, "StartLet");
  const StreifenGeometrie lage = *k.ausstehend();
  // Cleared first: building a page must not come back here.
  k.Ausstehend(std::nullopt);
  bool gebaut = false;
  for (Int16 s = 1; s <= kSeiten; ++s) {
    if (k.monate().Monate[s - 1].Erstellt) continue;
    Bauen(p, k, lage, s);
    gebaut = true;
  }
  return gebaut;
}

}  // namespace pym
