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

}  // namespace

void Kalender::KalenderTasteGedrueckt(bool neuGelistet) {
  Prozedur p(umgebung, "KalenderTasteGedrückt");
  auto M = [&]() -> const MonatInfo& { return monate_.Monate[auswahl_.Seite - 1]; };

  const Int16 D = p.wert(Int16(0), [&] { return M().Tag[auswahl_.Taste - 1]; });
  p([&] { ansicht_.Datum(DatumAnzeige(e.DatumFormat, D, M().Monat, M().Jahr)); });

  const std::string K =
      p.wert(std::string(), [&] { return TagesSchluessel(M().Jahr - 2000, M().Monat, D); });

  // The day's shifts in table order; only the first nine find a place, and the operator's panel
  // cannot offer the others, so each listing of the day says how many there were.
  p([&] { tagesAnzahl_ = 0; });
  const SchichtTabelle::Bereich tag =
      p.wert(SchichtTabelle::Bereich{0, 0}, [&] { return schichten_.TagesBereich(K); });
  const int ausgelassen = std::max(0, tag.ende.wert() - tag.erster.wert() - kEintraege);
  for (Int16 i = tag.erster; i < tag.ende && tagesAnzahl_ < kEintraege; ++i) {
    p([&] { ++tagesAnzahl_; });
    // An unreadable file is reported here and the shift is listed all the same.
    p([&] { schichten_.SchichtZeitLesen(umgebung.dienste, i); });
    p([&] { tagesSchichten_[tagesAnzahl_ - 1] = schichten_.Schichten[i]; });
  }
  if (neuGelistet && ausgelassen > 0) {
    ErrMessage(umgebung, 9,
               "Subscript out of range: the day list holds " + std::to_string(kEintraege) +
                   " shifts, " + std::to_string(ausgelassen) + " more shifts of " + K +
                   " were left out",
               kFehlerQuelle, p.name());
  }

  bool gewaehltGelistet = false;
  for (Int16 t = 1; t <= tagesAnzahl_; ++t) {
    auto E = [&]() -> const SchichtInfo& { return tagesSchichten_[t - 1]; };
    p([&] { ansicht_.EintragText(t, E().Zeit); });
    const bool gewaehlt = p.wert(false, [&] { return IstGewaehlt(E(), e.DatumStr); });
    p([&] { ansicht_.EintragMarkiert(t, gewaehlt); });
    if (gewaehlt) gewaehltGelistet = true;
    p([&] { ansicht_.EintragSichtbar(t, true); });
  }
  EintraegeVerbergen(p, tagesAnzahl_ + 1);
  p([&] { ansicht_.OK(gewaehltGelistet); });
}

void Kalender::EintraegeVerbergen(Prozedur& p, Int16 erster) {
  for (Int16 t = erster; t <= kEintraege; ++t) {
    p([&] { ansicht_.EintragMarkiert(t, false); });
    p([&] { ansicht_.EintragSichtbar(t, false); });
  }
}

}  // namespace pym
