// Key drawing on the real page images of a started control, checked pixel by pixel: the press
// shift, the release, marking and unmarking, and the bevel rings of both panel families.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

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
      static_cast<int>(k().raster.TastenHoehe.wert() * 0.4F / StandardUmgebung().dienste.twipsProPixelY);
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
  const int b = static_cast<int>(s.widthTwips() / StandardUmgebung().dienste.twipsProPixelX);
  const int h = static_cast<int>(s.heightTwips() / StandardUmgebung().dienste.twipsProPixelY);
  const Ausschnitt vorher = kopie(s, 0, 0, b, h);
  ZeichneTaste(k(), 100, 0, true, kHellblau, true);
  ZeichneTaste(k(), 100, 0, false, kHellgrau, false);
  EXPECT_EQ(kopie(s, 0, 0, b, h).farben, vorher.farben);
}

TEST_P(ZeichneTasteTest, DrawingAKeyLeavesEverythingOutsideItsRectangleAlone) {
  const Bildfeld& s = seite();
  const int b = static_cast<int>(s.widthTwips() / StandardUmgebung().dienste.twipsProPixelX);
  const int h = static_cast<int>(s.heightTwips() / StandardUmgebung().dienste.twipsProPixelY);
  struct Zeichnung {
    bool gedrueckt, fuellen;
    Farbe farbe;
  };
  const Zeichnung faelle[] = {{true, true, kHellblau}, {false, true, kHellgrau},
                              {true, false, kHellblau}, {false, false, kHellgrau}};
  for (int taste : {kTag12, kHeute}) {
    const PixelRechteck r = tastePixel(k(), taste);
    for (const Zeichnung& z : faelle) {
      SCOPED_TRACE("key " + std::to_string(taste) + (z.gedrueckt ? " pressed" : " released") +
                   (z.fuellen ? " filled" : " copied"));
      const Ausschnitt vorher = kopie(s, 0, 0, b, h);
      ZeichneTaste(k(), 100, taste, z.gedrueckt, z.farbe, z.fuellen);
      int aussen = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
          const bool drin = x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2;
          if (!drin && s.punkt(x, y) != vorher.at(x, y)) ++aussen;
        }
      EXPECT_EQ(aussen, 0) << "pixels changed outside the key";
      pruefeRahmen(r, rahmen(), z.gedrueckt ? kGrau : kWeiss, z.gedrueckt ? kWeiss : kGrau);
    }
  }
}

TEST_P(ZeichneTasteTest, TheTodayCircleOfAFreshPageIsCentredOnItsKey) {
  // Drawn from the rule: the circle's topmost and bottommost pixels lie 0.4 key heights from the
  // key's centre, the top row centred on it.
  const PixelRechteck r = tastePixel(k(), kHeute);
  const float px = StandardUmgebung().dienste.twipsProPixelX, py = StandardUmgebung().dienste.twipsProPixelY;
  const TastenRechteck t = k().raster.rechteck(kHeute);
  const float mx = (static_cast<float>(t.x1.wert()) + k().raster.TastenBreite.wert() / 2.0F) / px;
  const float my = (static_cast<float>(t.y1.wert()) + k().raster.TastenHoehe.wert() / 2.0F) / py;
  const float radius = k().raster.TastenHoehe.wert() * 0.4F / py;
  const Umriss zahl = umriss(punkteIn(seite(), r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y2 - 3, kSchwarz));
  ASSERT_FALSE(zahl.leer());
  const auto oben = punkteIn(seite(), r.x1 + 3, r.y1 + 3, r.x2 - 3, zahl.oben - 3, kGrau);
  const auto unten = punkteIn(seite(), r.x1 + 3, zahl.unten + 3, r.x2 - 3, r.y2 - 3, kGrau);
  ASSERT_FALSE(oben.empty());
  ASSERT_FALSE(unten.empty());
  const int kopf = oben.front().y, fuss = unten.back().y;
  int links = 1 << 30, rechts = -1;
  for (const Punkt& q : oben)
    if (q.y == kopf) links = std::min(links, q.x), rechts = std::max(rechts, q.x);
  EXPECT_NEAR(kopf, my - radius, 0.75);
  EXPECT_NEAR(fuss, my + radius, 0.75);
  EXPECT_NEAR((links + rechts) / 2.0, mx, 0.75);
}

TEST_P(ZeichneTasteTest, PressingMovesAPatternedFaceByOnePixel) {
  // A host's key face need not be plain: a checkerboard of two colours over the face shows
  // whether the press moves the face or paints a plain one anew.
  const PixelRechteck r = tastePixel(k(), kTag12);
  const float px = StandardUmgebung().dienste.twipsProPixelX, py = StandardUmgebung().dienste.twipsProPixelY;
  for (int y = r.y1 + 3; y < r.y2 - 3; ++y)
    for (int x = r.x1 + 3; x < r.x2 - 3; ++x)
      if ((x / 3 + y / 2) % 2 == 0)
        seite().fillRect(x * px, y * py, (x + 1) * px, (y + 1) * py, kHellblau);
  const Ausschnitt vorher = kopie(seite(), r.x1, r.y1, r.x2, r.y2);

  ZeichneTaste(k(), 100, kTag12, true, kHellgrau, false);
  int verschieden = 0;
  for (int y = r.y1 + 2; y < r.y2 - 4; ++y)
    for (int x = r.x1 + 2; x < r.x2 - 4; ++x)
      if (seite().punkt(x + 1, y + 1) != vorher.at(x, y)) ++verschieden;
  EXPECT_EQ(verschieden, 0) << "face not moved one pixel right and down";
}

TEST_P(ZeichneTasteTest, TheFirstKeyOfAPageShowsItsPressAndItsMarking) {
  // September 2024 starts on a Sunday: its 1st is key 1 of page 1.
  panel.reset();
  panel = std::make_unique<Panel>(PanelOptionen{GetParam(), Datum{2024, 9, 20}});
  panel->initUndStart();
  const PixelRechteck r = tastePixel(k(), 1);
  const int rb = rahmen();
  ASSERT_EQ(k().monate().Monate[0].Tag[0], 1);
  panel->druecken(panel->tastenMitte(1, 1));
  pruefeRahmen(r, rb, kGrau, kWeiss);
  panel->loslassen(panel->tastenMitte(1, 1));
  ASSERT_EQ(k().auswahl().Taste, 1);
  EXPECT_EQ(seite().punkt(r.x1 + rb, r.y1 + rb + 2), kHellblau);
  EXPECT_EQ(seite().punkt(r.x2 - rb - 3, r.y2 - rb - 1), kHellblau);
  pruefeRahmen(r, rb, kGrau, kWeiss);
}

TEST_P(ZeichneTasteTest, DayNumbersArePlacedVerticallyByTheVerticalScaleAlone) {
  // A screen of 144 dpi vertically: the same number stands at the same height in its key whether
  // the screen is 96 or 144 dpi across.
  auto hoeheDerZahl = [this](float twipsX) {
    panel.reset();
    panel = std::make_unique<Panel>(PanelOptionen{GetParam()});
    StandardUmgebung().dienste.twipsProPixelX = twipsX;
    StandardUmgebung().dienste.twipsProPixelY = 10;
    panel->initUndStart();
    std::vector<int> abstand;
    for (int taste : {kTag12, kHeute, 4, 16, 34}) {
      const PixelRechteck r = tastePixel(k(), taste);
      const Umriss zahl = umriss(punkteIn(seite(), r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y2 - 3, kSchwarz));
      abstand.push_back(zahl.leer() ? -1 : zahl.oben - r.y1);
    }
    return abstand;
  };
  const std::vector<int> quadratisch = hoeheDerZahl(10);
  ASSERT_EQ(std::count(quadratisch.begin(), quadratisch.end(), -1), 0);
  EXPECT_EQ(hoeheDerZahl(15), quadratisch);
}

INSTANTIATE_TEST_SUITE_P(Panels, ZeichneTasteTest, ::testing::Values(800, 1024, 1280));

}  // namespace
}  // namespace pym::test
