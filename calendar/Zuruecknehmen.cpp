// What an opening leaves, taken back, so that the next Start or Init starts as a fresh control.
#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

}  // namespace

void Kalender::Zuruecknehmen(Prozedur& p) {
  p([&] { e.ErgebnisOrdner.clear(); });
  p([&] { auswahl_ = {}; });
  p([&] { tagesAnzahl_ = 0; });
  p([&] { ansicht_.Datum(""); });
  EintraegeVerbergen(p, 1);
  p([&] { ansicht_.OK(false); });
}

void SeitenEntladen(Prozedur& p, Kalender& k) {
  Oberflaeche& o = k.o;
  for (Int16 s = 1; s <= kSeiten; ++s) {
    const Int16 seite = s * Int16(100);
    const auto weg = [&](auto& feld, Int16 i) {
      p([&] {
        if (feld.existiert(i)) feld.Unload(i);
      });
    };
    // The page's children first: the page takes them with it when it goes.
    weg(o.TasteZurueck, seite);
    weg(o.TasteVor, seite);
    weg(o.TextMonat, seite);
    for (int w = 0; w <= 6; ++w) weg(o.WoTage, seite + Int16(w));
    weg(o.KalenderPic, seite);
    p([&] { k.SeiteErstellt(s, false); });
  }
  k.Ausstehend(std::nullopt);
  // The separator lines go with the pages: a new back colour clears the strip's drawing.
  p([&] {
    Bildfeld& strip = vorhanden(o.HauptPic);
    strip.setBackColor(strip.backColor());
  });
}

}  // namespace pym
