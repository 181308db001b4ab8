// The initialisation that assigning Init runs: fit the control to the panel, load its pictures (or
// draw them for a width or scale factor whose pictures do not ship), place the templates, remember
// today, read the archive and lay out the six months. Every step is reported on its own under
// "InitLet" and the sequence goes on.
#include <algorithm>

#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "platform/Dienste.h"
#include "platform/bilder/Bildsatz.h"
#include "platform/bilder/Masse.h"
#include "shell/Steuerelement.h"

namespace pym {

namespace {

// Every placement scales from the 1280-pixel design at 15 twips per pixel, never below 8 points.
void skalieren(Objekt& o, bool schrift, float breite = 0) {
  PosObjekt(o, 0, 0, 0, breite, schrift, 8, 1280, 15, 15, false);
}

// The design grid fitted to the panel like a placed object: int(value × factor ÷ raster) whole
// pixels. On the design panel objects are not scaled, whatever the screen's twips per pixel, so the
// grid keeps its design values there and still fills the unscaled page exactly.
Int16 rasterwert(Int16 twips, float faktor, float twipsProPixel) {
  if (MGlobal().Aufloesung == 1280) return twips;
  const double raster = static_cast<double>(twipsProPixel) * twipsProPixel / 15;
  return Int16::abgerundet(twips.wert() * faktor / raster) * Int16::gerundet(twipsProPixel);
}

BildPtr bitmap(const std::string& name, const std::string& R) {
  return dienste().bildLader->laden(dienste().programmOrdner + "/" + name + R + ".bmp");
}

// A key's picture: the shipped file, or the one drawn for the width.
void tastenbild(Taste& t, const std::string& name, const std::string& R, const BildPtr* gezeichnet) {
  t.setPicture(gezeichnet ? *gezeichnet : LadeBild("Standard\\" + name + R + ".gif"));
  t.setBildAktiv(true);
}

}  // namespace

void Steuerelement::InitSequenz(bool archivLesen) {
  Prozedur p("InitLet");
  Oberflaeche& o = f.o;
  TastenRaster& r = k.raster;
  const MGlobalWerte& g = MGlobal();
  const auto ist800 = [&g] { return g.Aufloesung == 800; };

  // A glide under way stops where it is; the motion starts as a created control's.
  p([&] { o.TimerBewegung->setEnabled(false); });
  p([&] { b.Zuruecksetzen(); });
  // Nothing of an earlier opening survives: no page of another month or size, no selection.
  k.Zuruecknehmen(p);
  SeitenEntladen(p, k);
  // A repeated initialisation scales from the design values, not from the last run's result; the
  // strip keeps its place among the months.
  const float streifenLinks = p.wert(0.0F, [&] { return vorhanden(o.HauptPic).left(); });
  p([&] { f.entwurfWiederherstellen(); });
  p([&] { HoleAufloesung(1280); });
  // At another panel width the place belongs to other pages: the strip starts where a created
  // control's does.
  const bool breiteGleich = p.wert(false, [&] { return g.Aufloesung == initBreite_; });
  p([&] { initBreite_ = g.Aufloesung; });
  // The pictures: the files that ship for the width, or on any other width or scale factor the same
  // design drawn to its own sizes at the screen's device pixels, so that every face and symbol fits
  // its object to the pixel and stays sharp.
  const std::string& R = g.AufloesungStr;
  const double verhaeltnis = dienste().pixelVerhaeltnis;
  const bool dateien = bilder::geliefert(g.Aufloesung.wert()) && verhaeltnis == 1.0;
  const auto satz = [&] { return &bilder::gezeichneterBildsatz(g.Aufloesung.wert(), verhaeltnis); };
  p([&] { r.RahmenBreite = bilder::rahmenBreite(g.Aufloesung.wert()); });
  p([&] {
    o.UserControl->setHeight(7425 * g.KorrY);
    o.UserControl->setWidth(11565 * g.KorrX);
  });
  p([&] {
    if (ist800()) {
      r.TastenOben = 660;
      r.TastenBreite = 585;
      r.TastenHoehe = 540;
      r.TastenAbstand = 45;
    } else {
      // Unscaled, the 1280 grid would run past the right and bottom edges of the scaled page on a
      // 1024 panel and hide two weekday columns and two weeks.
      r.TastenOben = rasterwert(1140, g.KorrY, g.TwipsProPixelY);
      r.TastenBreite = rasterwert(960, g.KorrX, g.TwipsProPixelX);
      r.TastenHoehe = rasterwert(960, g.KorrY, g.TwipsProPixelY);
      r.TastenAbstand = rasterwert(45, g.KorrX, g.TwipsProPixelX);
    }
    r.Spalten.clear();
    r.Zeilen.clear();
    if (!bilder::geliefert(g.Aufloesung.wert())) {
      // A page drawn for its width has each key where the design scaled to it puts the key.
      const QSize seite = bilder::seite(bilder::skala(g.Aufloesung.wert()));
      r.aufSeite(seite.width(), seite.height(), Int16::gerundet(g.TwipsProPixelX),
                 Int16::gerundet(g.TwipsProPixelY));
    }
    // The page period never falls short of the scaled page, so that on a wider panel the pages
    // do not overlap.
    const float faktor = ist800() ? g.KorrX : std::max(1.0F, g.KorrX);
    b.SeitenBreite = 6990 * faktor;
    b.SeitenAbstand = 300 * faktor;
    b.Vorlauf = 3000 * faktor;
  });
  p([&] {
    b.GrenzwertFliessen = 30;
    o.Text1->setText("30");
    b.BeschleunigungLoslassen = 10;
    o.Text2->setText("10");
    b.VerhaeltnisPixelMaus = 2;
    o.Text3->setText("2");
  });
  p([&] {
    r.SchriftNormal = Int16::gerundet(16 * g.KorrY);
    r.SchriftSchicht = Int16::gerundet(20 * g.KorrY);
  });
  p([&] {
    o.UserControl->setPicture(dateien ? bitmap("ZelvoPYMShiftSelect_", R) : satz()->steuerelement);
  });
  p([&] { skalieren(o.KalenderPic(0), false); });
  p([&] {
    o.KalenderPic(0).setPicture(dateien ? bitmap("ZelvoPYMShiftSelectDetail_", R) : satz()->seite);
  });
  p([&] { skalieren(o.TasteZurueck(0), true); });
  p([&] { skalieren(o.TextMonat(0), true); });
  p([&] { skalieren(o.TasteVor(0), true); });
  p([&] {
    Taste& zurueck = o.TasteZurueck(0);
    VWSIndex& monat = o.TextMonat(0);
    const float B = zurueck.left() + zurueck.width();
    const float V = o.TasteVor(0).left();
    const float W = monat.width();
    monat.setLeft(B + (V - B - W) / 2);
  });
  p([&] { tastenbild(o.TasteZurueck(0), "Left_", R, dateien ? nullptr : &satz()->links); });
  p([&] { tastenbild(o.TasteVor(0), "Right_", R, dateien ? nullptr : &satz()->rechts); });
  for (int i = 0; i < 7; ++i) p([&] { skalieren(o.WoTage(i), true); });
  p([&] { skalieren(*o.FensterPic, false); });
  p([&] { skalieren(*o.HauptPic, false); });
  p([&] {
    if (breiteGleich) o.HauptPic->setLeft(streifenLinks);
  });
  p([&] { o.HauptPic->setWidth(6 * b.SeitenBreite + 5 * b.SeitenAbstand + 2 * b.Vorlauf); });
  p([&] { skalieren(*o.TasteEsc, false); });
  p([&] { skalieren(*o.TasteOK, false); });
  p([&] { tastenbild(*o.TasteEsc, "ESC_Small_", R, dateien ? nullptr : &satz()->esc); });
  p([&] { tastenbild(*o.TasteOK, "OK_Small_", R, dateien ? nullptr : &satz()->ok); });
  // On the small panel the shift list keeps a fixed width of 2625 twips.
  const float listenBreite = ist800() ? 2625.0F : 0.0F;
  p([&] { skalieren(*o.DatumInd, true, listenBreite); });
  for (int i = 1; i <= 9; ++i) p([&] { skalieren(o.ZeitInd(i), true, listenBreite); });
  const Datum heute = p.wert(Datum{}, [&] { return dienste().zeit->heute(); });
  k.Erfassen(p, heute, archivLesen);
}

}  // namespace pym
