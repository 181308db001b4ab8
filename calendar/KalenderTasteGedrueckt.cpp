#include <algorithm>
#include <string>

#include "archive/TagesSchluessel.h"
#include "calendar/DatumText.h"
#include "calendar/Kalender.h"
#include "global/MGlobal.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kEintraege = 9;  // shift entries ZeitInd(1)..ZeitInd(9)

// Writes the colour only when it changes: the entries repaint on every write.
void Faerben(VWSIndex& eintrag, Farbe f) {
  if (eintrag.backColor() != f) eintrag.setBackColor(f);
}

}  // namespace

void KalenderTasteGedrueckt(Kalender& k, bool neuGelistet) {
  Prozedur p("KalenderTasteGedrückt");
  auto M = [&]() -> const MonatInfo& { return k.monate.Monate[k.raster.GewaehlteSeite - 1]; };

  const Int16 D = p.wert(Int16(0), [&] { return M().Tag[k.raster.GewaehlteTaste - 1]; });
  p([&] { vorhanden(k.o.DatumInd).setText(DatumAnzeige(k.e.DatumFormat, D, M().Monat, M().Jahr)); });

  const std::string K =
      p.wert(std::string(), [&] { return TagesSchluessel(M().Jahr - 2000, M().Monat, D); });

  // The day's shifts in table order; only the first nine find a place, and the operator's panel
  // cannot offer the others, so each listing of the day says how many there were.
  p([&] { k.TagesAnzahl = 0; });
  SchichtTabelle::Bereich tag{0, 0};
  p([&] { tag = k.schichten.TagesBereich(K); });
  const int ausgelassen = std::max(0, tag.ende.wert() - tag.erster.wert() - kEintraege);
  for (Int16 i = tag.erster; i < tag.ende && k.TagesAnzahl < kEintraege; ++i) {
    p([&] { ++k.TagesAnzahl; });
    // An unreadable file is reported here and the shift is listed all the same.
    p([&] { k.schichten.SchichtZeitLesen(i); });
    p([&] { k.TagesSchichten[k.TagesAnzahl - 1] = k.schichten.Schichten[i]; });
  }
  if (neuGelistet && ausgelassen > 0) {
    ErrMessage(9,
               "Subscript out of range: the day list holds " + std::to_string(kEintraege) +
                   " shifts, " + std::to_string(ausgelassen) + " more shifts of " + K +
                   " were left out",
               kFehlerQuelle, p.name());
  }

  bool gewaehltGelistet = false;
  for (Int16 t = 1; t <= k.TagesAnzahl; ++t) {
    auto E = [&]() -> const SchichtInfo& { return k.TagesSchichten[t - 1]; };
    p([&] { k.o.ZeitInd(t).setText(E().Zeit); });
    const bool gewaehlt = p.wert(false, [&] { return IstGewaehlt(E(), k.e.DatumStr); });
    p([&] { Faerben(k.o.ZeitInd(t), gewaehlt ? kHellblau : kHellgrau); });
    if (gewaehlt) gewaehltGelistet = true;
    p([&] { k.o.ZeitInd(t).setVisible(true); });
  }
  for (Int16 t = k.TagesAnzahl + 1; t <= kEintraege; ++t) {
    p([&] { Faerben(k.o.ZeitInd(t), kHellgrau); });
    p([&] { k.o.ZeitInd(t).setVisible(false); });
  }

  // The key's two switches move together; Enabled tells the current state.
  p([&] {
    Taste& ok = vorhanden(k.o.TasteOK);
    if (gewaehltGelistet != ok.enabled()) {
      ok.setEnabled(gewaehltGelistet);
      ok.setBildAktiv(gewaehltGelistet);
    }
  });
}

}  // namespace pym
