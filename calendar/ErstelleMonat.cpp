#include <string>

#include "calendar/Kalender.h"
#include "calendar/Tageszahl.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr int kErsteSeite = 100, kLetzteSeite = 600;

// A page is built again after every Init, from the month table read then: the elements of a page
// built before stay (pages live as long as the control) and are used again.
template <class T>
void Laden(Steuerelementfeld<T>& feld, Int16 Index) {
  if (!feld.existiert(Index)) feld.Load(Index);
}

// A page key: made a child of the page and visible; the end keys of the strip are inactive.
void Seitentaste(Prozedur& p, Steuerelementfeld<Taste>& feld, Int16 Index, Int16 inaktivAuf,
                 const std::function<Bildfeld&()>& seite) {
  p([&] { Laden(feld, Index); });
  p([&] { feld(Index).setContainer(seite()); });
  p([&] { feld(Index).setVisible(true); });
  p([&] {
    if (Index == inaktivAuf) feld(Index).setEnabled(false);
  });
  p([&] { feld(Index).setBildAktiv(true); });
}

}  // namespace

void ErstelleMonat(Kalender& k, Int16 Index) {
  Prozedur p(k.umgebung, "ErstelleMonat");
  const Int16 nr = p.wert(Int16(0), [&] { return Int16::gerundet(Index.wert() / 100.0); });
  auto E = [&]() -> const MonatInfo& { return k.monate().Monate[nr - 1]; };
  // Fetched afresh for every step, so a page that could not be created fails each step alone.
  const std::function<Bildfeld&()> seite = [&]() -> Bildfeld& { return k.o.KalenderPic(Index); };

  p([&] {
    if (!k.o.KalenderPic.existiert(Index)) {
      k.o.KalenderPic.Load(Index);
      return;
    }
    // Built before: hidden while it is painted anew, and a new back colour clears the earlier
    // month's drawing down to the page picture.
    seite().setVisible(false);
    seite().setBackColor(seite().backColor());
  });
  p([&] { seite().setContainer(vorhanden(k.o.HauptPic)); });

  Seitentaste(p, k.o.TasteZurueck, Index, kLetzteSeite, seite);
  Seitentaste(p, k.o.TasteVor, Index, kErsteSeite, seite);

  p([&] { Laden(k.o.TextMonat, Index); });
  p([&] { k.o.TextMonat(Index).setContainer(seite()); });
  p([&] { k.o.TextMonat(Index).setVisible(true); });

  for (int i = 0; i <= 6; ++i) {
    const Int16 w = p.wert(Int16(0), [&] { return Index + i; });
    p([&] { Laden(k.o.WoTage, w); });
    p([&] { k.o.WoTage(w).setContainer(seite()); });
    // The copy starts at the Left of WoTage(0); each weekday takes its own template's column.
    p([&] { k.o.WoTage(w).setLeftTwips(k.o.WoTage(i).leftTwips()); });
    p([&] { k.o.WoTage(w).setText("@ShiftData.2" + std::to_string(i + 1)); });
    p([&] { k.o.WoTage(w).setVisible(true); });
  }

  // Rows the month does not use are covered in the face colour down to the page bottom.
  p([&] {
    const TastenRaster& g = k.raster;
    Int16 oben;
    if (E().Anzahl <= 28) {
      oben = g.zeile(4).ende;
    } else if (E().Anzahl <= 35) {
      oben = g.zeile(5).ende;
    } else {
      return;
    }
    seite().fillRect(0, CSng(oben), seite().widthTwips(), seite().heightTwips(), kHellgrau);
  });

  const Int16 anzahl = p.wert(Int16(0), [&] { return E().Anzahl; });
  for (Int16 n = 1; n <= anzahl; ++n) {
    TastenRechteck r{};
    if (!p([&] { r = k.raster.rechteck(n); })) continue;
    Tageszelle zelle;
    p([&] { zelle.Status = E().Status[n - 1]; });
    p([&] { zelle.Tag = E().Tag[n - 1]; });
    p([&] { zelle.Monat = E().Monat; });
    SchreibeTageszahl(p, k.umgebung, k.raster, k.heute(), seite, r, zelle, 0, 0);
    if (nr == k.auswahl().Seite && n == k.auswahl().Taste) {
      p([&] { k.ansicht().TasteZeichnen({nr, n, Tastenbild::Markiert}); });
      p([&] { k.KalenderTasteGedrueckt(); });
    }
  }

  p([&] { seite().setVisible(true); });
}

}  // namespace pym
