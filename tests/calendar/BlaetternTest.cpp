// The paging keys of the built pages, tapped through the window: each key centres the neighbour of
// its own page, and the outer keys of the strip do nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Seitenpixel.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// Taps the paging keys at window positions and then asks the panel which page is centred. The tap
// point is computed from where the page lies at that moment, so a test has to name the page that
// is currently in the middle. Controls of page p carry the index 100 * p; the back key leads to
// the next higher page number, the forward key to the next lower.
class BlaetternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = std::make_unique<Panel>();
    panel->initUndStart();
  }
  const Oberflaeche& o() { return Innen::oberflaeche(panel->s()); }
  int zentrierteSeite() { return panel->mittigeSeite(); }
  void tippe(const Taste& t, int seite) {
    const Bildfeld& page = o().KalenderPic(100 * seite);
    // Adding up the offsets of the nested containers gives the key's place in the window in twips,
    // and half its size aims at the middle.
    const float x = o().FensterPic->leftTwips() + o().HauptPic->leftTwips() + page.leftTwips() + t.leftTwips() + t.widthTwips() / 2;
    const float y = o().FensterPic->topTwips() + o().HauptPic->topTwips() + page.topTwips() + t.topTwips() + t.heightTwips() / 2;
    panel->tippen({static_cast<int>(std::lround(x / StandardUmgebung().dienste.twipsProPixelX)),
                   static_cast<int>(std::lround(y / StandardUmgebung().dienste.twipsProPixelY))});
  }
  void vor(int seite) { tippe(o().TasteVor(100 * seite), seite); }
  void zurueck(int seite) { tippe(o().TasteZurueck(100 * seite), seite); }

  std::unique_ptr<Panel> panel;
};

TEST_F(BlaetternTest, OnTheFirstPage) {
  ASSERT_EQ(zentrierteSeite(), 1);
  vor(1);
  EXPECT_EQ(zentrierteSeite(), 1) << "the inactive forward key";
  o().TasteVor(100).Click();
  EXPECT_EQ(zentrierteSeite(), 1) << "forward on page 1, called directly";
  zurueck(1);
  EXPECT_EQ(zentrierteSeite(), 2);
}

TEST_F(BlaetternTest, OnAMiddlePage) {
  zurueck(1);
  zurueck(2);
  ASSERT_EQ(zentrierteSeite(), 3);
  vor(3);
  EXPECT_EQ(zentrierteSeite(), 2);
  zurueck(2);
  ASSERT_EQ(zentrierteSeite(), 3);
  zurueck(3);
  EXPECT_EQ(zentrierteSeite(), 4);
}

TEST_F(BlaetternTest, OnTheLastPage) {
  // Five taps lead from page 1 to 6, each on the page that the tap before it centred.
  for (int p = 1; p <= 5; ++p) zurueck(p);
  ASSERT_EQ(zentrierteSeite(), 6);
  zurueck(6);
  EXPECT_EQ(zentrierteSeite(), 6) << "the inactive back key";
  o().TasteZurueck(600).Click();
  EXPECT_EQ(zentrierteSeite(), 6) << "back on page 6, called directly";
  vor(6);
  EXPECT_EQ(zentrierteSeite(), 5);
}

}  // namespace
}  // namespace pym::test
