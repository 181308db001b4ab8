// What an opening leaves, taken back, so that the next Start or Init starts as a fresh control.
#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kSeiten = 6;

}  // namespace

void Zuruecknehmen(Prozedur& p, Kalender& k) {
  TastenRaster& r = k.raster;
  p([&] { k.e.ErgebnisOrdner.clear(); });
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
    p([&] { k.monate.Monate[s - 1].Erstellt = false; });
  }
  k.ausstehend.reset();
  // The separator lines go with the pages: a new back colour clears the strip's drawing.
  p([&] {
    Bildfeld& strip = vorhanden(o.HauptPic);
    strip.setBackColor(strip.backColor());
  });
}

}  // namespace pym
