#pragma once
// The whole control offscreen, driven through its window by real pointer events in virtual time,
// with what the gesture tests read back: the centred page, the selected day, a key's pixels.
#include <gtest/gtest.h>

#include <QPoint>
#include <vector>

#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "support/Bewegungseinblick.h"
#include "support/Panel.h"

namespace pym::test {

class Gesten : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.schicht(0, "130524", "01");  // 13 May 2024: page 1
    panel.schicht(0, "200424", "01");  // 20 April 2024: page 2
    panel.initUndStart();
  }

  const Oberflaeche& o() const { return Innen::oberflaeche(panel.s()); }
  const Bewegungswerte& b() const {
    return Bewegungseinblick::werte(Innen::bewegung(panel.s()));
  }
  const TastenRaster& raster() const { return Innen::kalender(panel.s()).raster; }
  const Auswahl& auswahl() const { return Innen::kalender(panel.s()).auswahl(); }
  const MonatInfo& monat(int seite) const { return Innen::kalender(panel.s()).monate().Monate[seite - 1]; }

  // The page whose left edge lies exactly one margin inside the window, 0 when none does.
  // Exactly centred: after a motion the strip stands on whole pixels.
  int zentrierteSeite() const {
    for (int s = 1; s <= 6; ++s)
      if (Mittenabstand(Innen::kern(panel.s()).b.lage(), s) == 0.0F) return s;
    return 0;
  }
  int gewaehlt() const { return 100 * auswahl().Seite.wert() + auswahl().Taste.wert(); }

  // A control pixel on the window's key area at window pixel x.
  QPoint imFenster(int x) const {
    return {static_cast<int>(o().FensterPic->leftTwips() / 15) + x,
            static_cast<int>((o().FensterPic->topTwips() + 4500) / 15)};
  }
  // Centre of a key control on its page, in control pixels.
  QPoint mitte(const Objekt& taste, int seite) const {
    const float x = o().FensterPic->leftTwips() + o().HauptPic->leftTwips() +
                    o().KalenderPic(100 * seite).leftTwips() + taste.leftTwips() + taste.widthTwips() / 2;
    const float y = o().FensterPic->topTwips() + o().HauptPic->topTwips() +
                    o().KalenderPic(100 * seite).topTwips() + taste.topTwips() + taste.heightTwips() / 2;
    return {static_cast<int>(x / 15), static_cast<int>(y / 15)};
  }
  void zurueck(int seite) { panel.tippen(mitte(o().TasteZurueck(100 * seite), seite)); }
  void vor(int seite) { panel.tippen(mitte(o().TasteVor(100 * seite), seite)); }
  // Centres a page with the paging keys of the pages on the way.
  void zeige(int seite) {
    for (int c = zentrierteSeite(); c != 0 && c != seite; c = zentrierteSeite())
      c < seite ? zurueck(c) : vor(c);
    ASSERT_EQ(zentrierteSeite(), seite);
  }

  // Press, then `schritte` moves of dx ÷ schritte pixels each `ms` apart, then `pause` ms still,
  // then release where the pointer is.
  QPoint wischen(QPoint von, int dx, int schritte, int ms, int pause) {
    panel.druecken(von);
    return wischenAb(von, dx, schritte, ms, pause);
  }
  // The same with the pointer already down at `von`.
  QPoint wischenAb(QPoint von, int dx, int schritte, int ms, int pause) {
    QPoint p = von;
    for (int i = 1; i <= schritte; ++i) {
      panel.warten(ms);
      p = von + QPoint(dx * i / schritte, 0);
      panel.bewegen(p);
    }
    panel.warten(pause);
    panel.loslassen(p);
    return p;
  }

  // The pixels of one key's rectangle on a page (to see press feedback come and go).
  std::vector<Farbe> tastenPixel(int seite, int taste) const {
    const TastenRechteck r = raster().rechteck(taste);
    std::vector<Farbe> px;
    const Bildfeld& s = o().KalenderPic(100 * seite);
    for (int y = r.y1.wert() / 15; y < r.y2.wert() / 15; ++y)
      for (int x = r.x1.wert() / 15; x < r.x2.wert() / 15; ++x) px.push_back(s.punkt(x, y));
    return px;
  }

  Panel panel;
};

}  // namespace pym::test
