#include <cctype>
#include <optional>
#include <string>

#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

// Numeric value of two characters of a Datum, as far as they are digits (none gives 0).
Int16 Zahlwert(const std::string& datum, std::size_t ab) {
  int wert = 0;
  for (std::size_t i = ab; i < ab + 2 && i < datum.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(datum[i]))) break;
    wert = wert * 10 + (datum[i] - '0');
  }
  return wert;
}

// First shift in table order that the preset names: eight characters name a shift, one character
// the oldest shift of that numbered folder.
std::optional<Int16> Vorauswahl(const Kalender& k) {
  const std::string& preset = k.e.DatumStr;
  if (preset.empty()) return std::nullopt;
  for (Int16 i = 0; i < k.schichten.SchichtAnzahl; ++i) {
    const SchichtInfo& s = k.schichten.Schichten[i];
    if (preset.size() > 1 ? s.Datum + s.Nummer == preset : s.OrdnerNr == preset) return i;
  }
  return std::nullopt;
}

// What the previous opening left goes, so that this one starts as a fresh control does: the folder
// of an earlier choice, the marked key unmarked (on a page that is not built again), nothing
// selected, no date, no day list, OK disabled.
void Zuruecknehmen(Prozedur& p, Kalender& k) {
  TastenRaster& r = k.raster;
  p([&] { k.e.ErgebnisOrdner.clear(); });
  p([&] {
    if (r.GewaehlteSeite > 0 && r.GewaehlteTaste > 0 && k.monate.Monate[r.GewaehlteSeite - 1].Erstellt)
      ZeichneTaste(k, r.GewaehlteSeite * 100, r.GewaehlteTaste, false, kHellgrau, true);
  });
  p([&] {
    r.GewaehlteSeite = 0;
    r.GewaehlteTaste = 0;
  });
  p([&] { k.TagesAnzahl = 0; });
  p([&] { vorhanden(k.o.DatumInd).setText(""); });
  for (Int16 t = 1; t <= 9; ++t) {
    p([&] {
      if (k.o.ZeitInd(t).backColor() != kHellgrau) k.o.ZeitInd(t).setBackColor(kHellgrau);
    });
    p([&] { k.o.ZeitInd(t).setVisible(false); });
  }
  p([&] {
    Taste& ok = vorhanden(k.o.TasteOK);
    if (ok.enabled()) {
      ok.setEnabled(false);
      ok.setBildAktiv(false);
    }
  });
}

}  // namespace

void StartLet(Kalender& k, bool v, const StartHelfer& helfer) {
  Prozedur p("StartLet");
  p([&] { k.e.Start = v; });
  if (!v) return;

  Zuruecknehmen(p, k);

  std::optional<Int16> R;
  p([&] { R = Vorauswahl(k); });

  Int16 m;
  bool seiteGefunden = false;
  if (R) {
    p([&] {
      const std::string& datum = k.schichten.Schichten[*R].Datum;
      const Int16 jahr = 2000 + Zahlwert(datum, 0);
      m = Zahlwert(datum, 2);
      const Int16 d = Zahlwert(datum, 4);
      // Month and year: a shift from the same month of an earlier year is not on these pages.
      for (Int16 s = 1; s <= kSeiten; ++s) {
        const MonatInfo& E = k.monate.Monate[s - 1];
        if (E.Monat != m || E.Jahr != jahr) continue;
        k.raster.GewaehlteSeite = s;
        // A day the page has no key for (31 April) selects no key.
        for (Int16 c = 1; c <= E.Anzahl; ++c) {
          if (E.Tag[c - 1] == d && E.Status[c - 1] > 0) {
            k.raster.GewaehlteTaste = c;
            break;
          }
        }
        seiteGefunden = true;
        break;
      }
    });
  }

  // The start month: the preset's when its page exists, otherwise the current one, so the strip
  // never stays on its blank lead-in.
  Int16 S;
  p([&] {
    if (!R) k.e.DatumStr.clear();
    S = seiteGefunden ? m : k.raster.HeuteMonat;
  });

  // A page that is not built again marks and lists the preselected day here, as building it would.
  p([&] {
    const TastenRaster& r = k.raster;
    if (r.GewaehlteSeite == 0 || r.GewaehlteTaste == 0) return;
    if (!k.monate.Monate[r.GewaehlteSeite - 1].Erstellt) return;
    ZeichneTaste(k, r.GewaehlteSeite * 100, r.GewaehlteTaste, true, kHellblau, true);
    KalenderTasteGedrueckt(k);
  });

  auto links = [&](Int16 s) {
    return (helfer.SeitenBreite + helfer.SeitenAbstand) * static_cast<float>(kSeiten - s.wert()) +
           helfer.Vorlauf;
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

  // The start page first, so it is built and centred before the others.
  for (Int16 s = 1; s <= kSeiten; ++s) {
    bool start = false;
    p([&] { start = k.monate.Monate[s - 1].Monat == S; });
    if (!start) continue;
    bauen(s);
    p([&] { helfer.PositionierenKalender(s); });
  }
  for (Int16 s = 1; s <= kSeiten; ++s) bauen(s);

  p([&] { helfer.Sprachwechsel(); });

  // Separator lines down the middle of each gap between neighbouring pages.
  Int16 g;
  p([&] {
    const Bildfeld& p1 = k.o.KalenderPic(100);
    g = Int16::gerundet((k.o.KalenderPic(200).left() - p1.left() - p1.width()) / 2);
  });
  for (Int16 s = 1; s <= kSeiten - 1; ++s) {
    p([&] {
      const Bildfeld& seite = k.o.KalenderPic(s * 100);
      const float x = seite.left() + seite.width() + static_cast<float>(g.wert());
      Bildfeld& strip = vorhanden(k.o.HauptPic);
      strip.line(x, 0, x, strip.height(), kTrennlinie);
    });
  }
}

}  // namespace pym
