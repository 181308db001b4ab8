#include "calendar/Auswahl.h"

#include <algorithm>
#include <cctype>

namespace pym {

namespace {

constexpr int kSeiten = 6;

const MonatInfo& MonatDerSeite(const MonatTabelle& m, Int16 seite) { return m.Monate[seite - 1]; }

// Key of day `tag` on a page, searched from its last cell down or from its first up, among all its
// cells or only its own month's; 0 if none.
Int16 TasteDesTages(const MonatInfo& m, Int16 tag, bool abwaerts, bool nurEigene = false) {
  for (Int16 i = 1; i <= m.Anzahl; ++i) {
    const Int16 t = abwaerts ? m.Anzahl - i + 1 : i;
    if (nurEigene && m.Status[t - 1] == TagesStatus::Nachbarmonat) continue;
    if (m.Tag[t - 1] == tag) return t;
  }
  return 0;
}

Int16 EigeneTaste(const MonatInfo& m, Int16 tag) { return TasteDesTages(m, tag, false, true); }

// The selected key on page `seite`, 0 when the selection lies elsewhere or on a neighbour's day.
Int16 AuswahlAufSeite(const MonatTabelle& m, const Auswahl& a, Int16 seite) {
  if (a.Seite != seite || a.Taste < 1) return 0;
  const MonatInfo& monat = MonatDerSeite(m, seite);
  if (a.Taste > monat.Anzahl || monat.Status[a.Taste - 1] == TagesStatus::Nachbarmonat) return 0;
  return a.Taste;
}

// The day the cursor appears on when page `seite` does not hold the selection.
Int16 Anfangstag(const MonatTabelle& m, const Auswahl& a, Int16 HeuteTag, Int16 seite) {
  Int16 tag = 1;
  if (a.Seite >= 1 && a.Seite <= kSeiten && a.Taste >= 1 && a.Taste <= MonatDerSeite(m, a.Seite).Anzahl)
    tag = MonatDerSeite(m, a.Seite).Tag[a.Taste - 1];
  else if (seite == 1)
    tag = HeuteTag;
  return std::clamp(tag, Int16(1), MonatDerSeite(m, seite).Tage);
}

// Numeric value of two characters of a Datum, as far as they are digits (none gives 0).
Int16 Zahlwert(const std::string& datum, std::size_t ab) {
  int wert = 0;
  for (std::size_t i = ab; i < ab + 2 && i < datum.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(datum[i]))) break;
    wert = wert * 10 + (datum[i] - '0');
  }
  return wert;
}

// First shift in table order that the preset names; -1 when none does.
int VorgabeSchicht(const SchichtTabelle& t, const std::string& preset) {
  if (preset.empty()) return -1;
  for (Int16 i = 0; i < t.SchichtAnzahl; ++i) {
    const SchichtInfo& s = t.Schichten[i];
    if (preset.size() > 1 ? s.Datum + s.Nummer == preset : s.OrdnerNr == preset) return i.wert();
  }
  return -1;
}

}  // namespace

bool ZeigtDruck(const MonatTabelle& m, const Auswahl& a, Int16 seite, Int16 gedrueckt) {
  const bool gewaehlt = a.Seite == seite && a.Taste == gedrueckt;
  return gedrueckt > 0 && gedrueckt <= MonatDerSeite(m, seite).Anzahl && !gewaehlt;
}

Tippfolge Tippen(const MonatTabelle& m, const Auswahl& a, Int16 seite, Int16 gedrueckt,
                 Int16 losgelassen) {
  Tippfolge f;
  f.auswahl = a;
  const MonatInfo& monat = MonatDerSeite(m, seite);
  const Int16 k = gedrueckt;
  const Tastenzeichnung druckZurueck{seite, k, Tastenbild::DruckZurueck};

  if (k != losgelassen || k == 0 || k > monat.Anzahl) {
    // No tap: the press feedback goes, except on the selected day, which never showed it.
    if ((seite != a.Seite || k != a.Taste) && k != 0 && k <= monat.Anzahl)
      f.zeichnen.push_back(druckZurueck);
    return f;
  }
  f.getippt = true;
  if (seite == a.Seite && k == a.Taste) return f;

  auto abwaehlen = [&] {
    if (a.Taste > 0 && a.Seite > 0)
      f.zeichnen.push_back({a.Seite, a.Taste, Tastenbild::Abgewaehlt});
  };
  auto markieren = [&] {
    if (f.auswahl.Taste != 0)
      f.zeichnen.push_back({f.auswahl.Seite, f.auswahl.Taste, Tastenbild::Markiert});
    f.tagesliste = true;
  };
  // A day of the neighbouring month: the same day on the page beside, found from the end of that
  // page that holds its own month's day first. Without such a key the selected key stays.
  auto nachbar = [&](Int16 ziel, bool abwaerts, Blaettern blaettern) {
    abwaehlen();
    f.zeichnen.push_back(druckZurueck);
    const Int16 t = TasteDesTages(MonatDerSeite(m, ziel), monat.Tag[k - 1], abwaerts);
    f.auswahl = {ziel, t != 0 ? t : a.Taste};
    markieren();
    f.blaettern = blaettern;
  };

  const bool nachbartag = monat.Status[k - 1] == TagesStatus::Nachbarmonat;
  if (nachbartag && k <= 7 && seite < kSeiten) {
    nachbar(seite + Int16(1), true, Blaettern::Zurueck);
  } else if (nachbartag && k > 28 && seite > 1) {
    nachbar(seite - Int16(1), false, Blaettern::Vor);
  } else if (nachbartag) {
    // The neighbouring month has no page here: nothing to select.
    f.zeichnen.push_back(druckZurueck);
  } else {
    abwaehlen();
    f.auswahl = {seite, k};
    markieren();
  }
  return f;
}

Tagesschritt TagSchritt(const MonatTabelle& m, const Auswahl& a, Int16 HeuteTag, Int16 seite,
                        int schritt) {
  const MonatInfo& monat = MonatDerSeite(m, seite);
  const Int16 taste = AuswahlAufSeite(m, a, seite);
  if (taste == 0) return {seite, EigeneTaste(monat, Anfangstag(m, a, HeuteTag, seite))};
  const Int16 erste = EigeneTaste(monat, 1), letzte = EigeneTaste(monat, monat.Tage);
  const Int16 ziel = taste + Int16(schritt);
  if (ziel >= erste && ziel <= letzte) return {seite, ziel};
  // Beyond the month, as with the greyed paging keys past the oldest or newest page.
  if (schritt < 0) {
    if (seite >= kSeiten) return {};
    const MonatInfo& aelter = MonatDerSeite(m, seite + Int16(1));
    const Int16 tag = aelter.Tage - (erste - ziel) + Int16(1);
    return {seite + Int16(1), EigeneTaste(aelter, tag), Blaettern::Zurueck};
  }
  if (seite <= 1) return {};
  const Int16 tag = ziel - letzte;
  return {seite - Int16(1), EigeneTaste(MonatDerSeite(m, seite - Int16(1)), tag), Blaettern::Vor};
}

bool IstGewaehlt(const SchichtInfo& E, const std::string& DatumStr) {
  return DatumStr == E.Datum + E.Nummer || (!DatumStr.empty() && DatumStr == E.OrdnerNr);
}

Vorwahl Vorwaehlen(const SchichtTabelle& t, const MonatTabelle& m, const std::string& DatumStr,
                   Int16 HeuteMonat) {
  Vorwahl v;
  v.startMonat = HeuteMonat;
  const int R = VorgabeSchicht(t, DatumStr);
  if (R < 0) return v;
  v.gefunden = true;
  const std::string& datum = t.Schichten[R].Datum;
  const Int16 jahr = 2000 + Zahlwert(datum, 0);
  const Int16 monat = Zahlwert(datum, 2);
  const Int16 tag = Zahlwert(datum, 4);
  // Month and year: a shift from the same month of an earlier year is not on these pages.
  for (Int16 s = 1; s <= kSeiten; ++s) {
    const MonatInfo& E = m.Monate[s - 1];
    if (E.Monat != monat || E.Jahr != jahr) continue;
    v.auswahl.Seite = s;
    // A day the page has no key for (31 April) selects no key.
    for (Int16 c = 1; c <= E.Anzahl; ++c) {
      if (E.Tag[c - 1] == tag && E.Status[c - 1] > TagesStatus::Nachbarmonat) {
        v.auswahl.Taste = c;
        break;
      }
    }
    v.startMonat = monat;
    break;
  }
  return v;
}

}  // namespace pym
