// Very fast flicks on the whole control at each panel width: tens of pixels within a millisecond or
// two, as a busy panel delivers coalesced moves.
#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <string>

#include "calendar/Kalender.h"
#include "global/MGlobal.h"
#include "motion/Mittig.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

class FastFlick : public ::testing::TestWithParam<int> {
 protected:
  FastFlick() : panel(PanelOptionen{.aufloesung = GetParam()}) {
    panel.schicht(0, "130524", "01");
    panel.initUndStart();
  }

  const Oberflaeche& o() const { return Innen::oberflaeche(panel.s()); }
  const Streifenlage& lage() const { return Innen::kern(panel.s()).b.lage(); }
  float tpp() const { return Innen::kern(panel.s()).umgebung.dienste.twipsProPixelX; }
  // Left edge of page s in the window, and where it lies when the page is centred.
  float seitenLinks(int s) const { return o().HauptPic->leftTwips() + o().KalenderPic(100 * s).leftTwips(); }
  int zentrierteSeite() const { return panel.mittigeSeite(); }
  // Centres a page with the paging keys on the way.
  void zeige(int seite) {
    while (zentrierteSeite() != seite) {
      const int c = zentrierteSeite();
      ASSERT_NE(c, 0);
      const Taste& t = c < seite ? o().TasteZurueck(100 * c) : o().TasteVor(100 * c);
      const float x = o().FensterPic->leftTwips() + o().HauptPic->leftTwips() + o().KalenderPic(100 * c).leftTwips() +
                      t.leftTwips() + t.widthTwips() / 2;
      const float y = o().FensterPic->topTwips() + o().HauptPic->topTwips() + o().KalenderPic(100 * c).topTwips() +
                      t.topTwips() + t.heightTwips() / 2;
      panel.tippen(QPoint(static_cast<int>(x / tpp()), static_cast<int>(y / tpp())));
    }
  }
  QPoint imFenster(int x) const {
    return {static_cast<int>(o().FensterPic->leftTwips() / tpp()) + x,
            static_cast<int>((o().FensterPic->topTwips() + o().FensterPic->heightTwips() / 2) / tpp())};
  }

  // How far (twips) the strip stands beyond an end page's centred position; 0 while between them.
  float jenseits() const {
    return std::max({0.0F, -Mittenabstand(lage(), 1), Mittenabstand(lage(), 6)});
  }
  // Whether some page covers part of the window.
  bool fensterBedeckt() const {
    for (int s = 1; s <= 6; ++s) {
      const float l = seitenLinks(s);
      if (l < o().FensterPic->widthTwips() && l + o().KalenderPic(100 * s).widthTwips() > 0) return true;
    }
    return false;
  }

  Panel panel;
};

struct Flick {
  int von, dx, moves, ms;  // from a centred page: dx pixels in `moves` moves within `ms` ms
};

TEST_P(FastFlick, LandsOnTheEndPageOfItsDirection) {
  const Flick faelle[] = {
      {2, -60, 1, 1}, {2, -60, 2, 2}, {3, -40, 2, 1}, {4, -90, 3, 2}, {5, -60, 1, 1}, {1, -60, 1, 1},
      {5, 60, 1, 1},  {5, 60, 2, 2},  {4, 40, 2, 1},  {3, 90, 3, 2},  {2, 60, 1, 1},  {6, 60, 1, 1},
      {1, 60, 1, 1},  {6, -60, 1, 1}, {6, -40, 2, 2}, {2, -140, 2, 1}, {5, 140, 2, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("from page " + std::to_string(f.von) + ", " + std::to_string(f.dx) + " px in " +
                 std::to_string(f.ms) + " ms");
    zeige(f.von);
    const int richtung = f.dx < 0 ? -1 : 1;
    // Close to the window's edge the flick starts from, so that it stays within the window.
    const int breite = static_cast<int>(o().FensterPic->widthTwips() / tpp());
    const QPoint von = imFenster(richtung < 0 ? breite - 10 : 10);
    panel.druecken(von);
    panel.warten(10);
    QPoint p = von + QPoint(20 * richtung, 0);  // starts the direction; the strip does not move
    panel.bewegen(p);
    const QPoint anlauf = p;
    for (int i = 1; i <= f.moves; ++i) {
      panel.warten(static_cast<std::uint32_t>(f.ms / f.moves));
      p = anlauf + QPoint(f.dx * i / f.moves, 0);
      panel.bewegen(p);
    }
    panel.loslassen(p);
    float weitestens = jenseits();
    bool bedeckt = fensterBedeckt();
    for (int t = 0; t < 10000 && o().TimerBewegung->enabled(); ++t) {
      panel.warten(1);
      weitestens = std::max(weitestens, jenseits());
      bedeckt = bedeckt && fensterBedeckt();
    }
    EXPECT_FALSE(o().TimerBewegung->enabled());
    EXPECT_EQ(zentrierteSeite(), f.dx < 0 ? 1 : 6);
    EXPECT_LE(weitestens, o().KalenderPic(100).widthTwips() / 2);
    EXPECT_TRUE(bedeckt);
  }
  EXPECT_TRUE(panel.berichte.empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, FastFlick, ::testing::Values(800, 1024, 1280));

}  // namespace
}  // namespace pym::test
