// Key drawing on the real page images of a started control, checked pixel by pixel: the press
// shift, the release, marking and unmarking, and the bevel rings of both panel families.
#include <gtest/gtest.h>

#include <memory>

#include "calendar/Kalender.h"
#include "Seitenpixel.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// May 2024 starts on a Wednesday: day d is key d + 3 on page 1.
constexpr int kTag10 = 13;  // has a shift
constexpr int kTag12 = 15;  // no shift
constexpr int kHeute = 23;  // 20 May, the panel's date

class ZeichneTasteTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    panel = std::make_unique<Panel>(PanelOptionen{GetParam()});
    panel->schicht(0, "100524", "01");
    panel->initUndStart();
  }
  Kalender& k() { return Innen::kalender(panel->s()); }
  Bildfeld& seite() { return k().o.KalenderPic(100); }
  int rahmen() { return k().raster.RahmenBreite.wert(); }

  // Every ring: the upper and left lines in `oben`, the lower and right lines in `unten`. The
  // corners are left out, where the lines of the two colours meet.
  void pruefeRahmen(const PixelRechteck& r, int ringe, Farbe oben, Farbe unten) {
    for (int i = 0; i < ringe; ++i) {
      for (int x = r.x1 + 3; x < r.x2 - 3; ++x) {
        EXPECT_EQ(seite().punkt(x, r.y1 + i), oben) << "ring " << i << " top, x " << x;
        EXPECT_EQ(seite().punkt(x, r.y2 - 1 - i), unten) << "ring " << i << " bottom, x " << x;
      }
      for (int y = r.y1 + 3; y < r.y2 - 3; ++y) {
        EXPECT_EQ(seite().punkt(r.x1 + i, y), oben) << "ring " << i << " left, y " << y;
        EXPECT_EQ(seite().punkt(r.x2 - 1 - i, y), unten) << "ring " << i << " right, y " << y;
      }
    }
  }

  std::unique_ptr<Panel> panel;
};

TEST_P(ZeichneTasteTest, PressingShiftsTheFaceAndReleasingRestoresIt) {
  const PixelRechteck r = tastePixel(k(), kTag12);
  const int w = r.x2 - r.x1, h = r.y2 - r.y1;
  const Ausschnitt vorher = kopie(seite(), r.x1, r.y1, r.x2, r.y2);
  ASSERT_FALSE(punkteIn(seite(), r.x1, r.y1, r.x2, r.y2, kSchwarz).empty()) << "no number to move";

  // The colour is passed but must not matter for a press.
  ZeichneTaste(k(), 100, kTag12, true, kHellblau, false);
  int verschieden = 0;
  for (int y = r.y1 + 2; y < r.y1 + 2 + h - 6; ++y)
    for (int x = r.x1 + 2; x < r.x1 + 2 + w - 6; ++x)
      if (seite().punkt(x + 1, y + 1) != vorher.at(x, y)) ++verschieden;
  EXPECT_EQ(verschieden, 0) << "face not moved one pixel right and down";
  EXPECT_TRUE(punkteIn(seite(), r.x1, r.y1, r.x2, r.y2, kHellblau).empty());
  pruefeRahmen(r, rahmen(), kGrau, kWeiss);

  ZeichneTaste(k(), 100, kTag12, false, kHellgrau, false);
  verschieden = 0;
  for (int y = r.y1 + 2; y < r.y2 - 4; ++y)
    for (int x = r.x1 + 2; x < r.x2 - 4; ++x)
      if (seite().punkt(x, y) != vorher.at(x, y)) ++verschieden;
  EXPECT_EQ(verschieden, 0) << "face not back in place after the release";
  pruefeRahmen(r, rahmen(), kWeiss, kGrau);
}

TEST_P(ZeichneTasteTest, MarkingFillsTheFaceInsideTheFrame) {
  const int rb = rahmen();
  EXPECT_EQ(rb, GetParam() == 800 ? 1 : 2);
  const PixelRechteck r = tastePixel(k(), kHeute);

  ZeichneTaste(k(), 100, kHeute, true, kHellblau, true);
  EXPECT_EQ(seite().punkt(r.x1 + rb, r.y1 + rb + 2), kHellblau);
  EXPECT_EQ(seite().punkt(r.x2 - rb - 3, r.y2 - rb - 1), kHellblau);
  // One ring leaves the second pixel to the fill, two rings draw over it.
  EXPECT_EQ(seite().punkt(r.x1 + 1, r.mitteY()), rb == 1 ? kHellblau : kGrau);
  EXPECT_EQ(seite().punkt(r.mitteX(), r.y1 + 1), rb == 1 ? kHellblau : kGrau);
  pruefeRahmen(r, rb, kGrau, kWeiss);

  const int ix1 = r.x1 + rb + 1, iy1 = r.y1 + rb + 1, ix2 = r.x2 - rb - 1, iy2 = r.y2 - rb - 1;
  const auto zahlMarkiert = punkteIn(seite(), ix1, iy1, ix2, iy2, kSchwarz);
  ASSERT_FALSE(zahlMarkiert.empty()) << "number not redrawn on the fill";
  const Umriss zahl = umriss(zahlMarkiert);
  // The today circle, taken above and below the number so that no text edge is counted.
  auto kreis = [&](int versatz) {
    auto oben = punkteIn(seite(), ix1, iy1, ix2, zahl.oben - 3 + versatz, kGrau);
    auto unten = punkteIn(seite(), ix1, zahl.unten + 3 + versatz, ix2, iy2, kGrau);
    oben.insert(oben.end(), unten.begin(), unten.end());
    return oben;
  };
  const auto kreisMarkiert = kreis(0);
  ASSERT_FALSE(kreisMarkiert.empty()) << "today circle not redrawn";
  // The circle's top lies 0.4 key heights above the key centre.
  const int radius =
      static_cast<int>(k().raster.TastenHoehe.wert() * 0.4F / dienste().twipsProPixelY);
  EXPECT_FALSE(punkteIn(seite(), r.mitteX() - 1, r.mitteY() - radius - 1, r.mitteX() + 2,
                        r.mitteY() - radius + 2, kGrau)
                   .empty());

  ZeichneTaste(k(), 100, kHeute, false, kHellgrau, true);
  EXPECT_TRUE(punkteIn(seite(), r.x1, r.y1, r.x2, r.y2, kHellblau).empty());
  EXPECT_EQ(seite().punkt(r.x1 + rb, r.y1 + rb + 2), kHellgrau);
  pruefeRahmen(r, rb, kWeiss, kGrau);
  // Released, number and circle lie one pixel up and left of their pressed place.
  auto verschoben = [](std::vector<Punkt> v) {
    for (Punkt& p : v) p = {p.x - 1, p.y - 1};
    return v;
  };
  EXPECT_EQ(punkteIn(seite(), ix1 - 1, iy1 - 1, ix2 - 1, iy2 - 1, kSchwarz), verschoben(zahlMarkiert));
  EXPECT_EQ(kreis(-1), verschoben(kreisMarkiert));
}

TEST_P(ZeichneTasteTest, AShiftDayIsWrittenAgainWhiteAndLarger) {
  const PixelRechteck r = tastePixel(k(), kTag10);
  for (Farbe flaeche : {kHellblau, kHellgrau}) {
    ZeichneTaste(k(), 100, kTag10, true, flaeche, true);
    const auto weiss = punkteIn(seite(), r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y2 - 3, kWeiss);
    EXPECT_FALSE(weiss.empty()) << "on face " << std::hex << flaeche;
    EXPECT_TRUE(punkteIn(seite(), r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y2 - 3, kSchwarz).empty());
  }
}

TEST_P(ZeichneTasteTest, KeyZeroDrawsNothing) {
  const Bildfeld& s = seite();
  const int b = static_cast<int>(s.width() / dienste().twipsProPixelX);
  const int h = static_cast<int>(s.height() / dienste().twipsProPixelY);
  const Ausschnitt vorher = kopie(s, 0, 0, b, h);
  ZeichneTaste(k(), 100, 0, true, kHellblau, true);
  ZeichneTaste(k(), 100, 0, false, kHellgrau, false);
  EXPECT_EQ(kopie(s, 0, 0, b, h).farben, vorher.farben);
}

INSTANTIATE_TEST_SUITE_P(Panels, ZeichneTasteTest, ::testing::Values(800, 1024, 1280));

}  // namespace
}  // namespace pym::test
