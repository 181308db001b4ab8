// The month pages as Start builds them: day numbers in their three looks and their centring, the
// today circle, blanked rows, the page keys and the weekday captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Seitenpixel.h"
#include "calendar/Kalender.h"
#include "platform/qt/QtBildfeld.h"
#include "support/KalenderInnen.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// The panel's date is 29 May 2024. May starts on a Wednesday (day d is key d + 3 on page 1, 35
// cells), April on a Monday (day d is key d + 1 on page 2), March on a Friday (42 cells, page 3).
class ErstelleMonatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = std::make_unique<Panel>(PanelOptionen{1280, {2024, 5, 29}});
    panel->schicht(0, "100524", "01");
    panel->init();
  }
  Kalender& k() { return Innen::kalender(panel->s()); }
  Bildfeld& seite(int p) { return k().o.KalenderPic(100 * p); }
  std::vector<Punkt> innen(int p, int taste, Farbe f) {
    const PixelRechteck r = tastePixel(k(), taste);
    return punkteIn(seite(p), r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y2 - 3, f);
  }
  bool hatKreis(int p, int taste) {
    const PixelRechteck r = tastePixel(k(), taste);
    const int radius =
        static_cast<int>(k().raster.TastenHoehe.wert() * 0.4F / StandardUmgebung().dienste.twipsProPixelY);
    return !punkteIn(seite(p), r.mitteX() - radius - 1, r.mitteY() - 2, r.mitteX() - radius + 2,
                     r.mitteY() + 3, kGrau)
                .empty();
  }

  std::unique_ptr<Panel> panel;
};

TEST_F(ErstelleMonatTest, TheDigitsFollowTheState) {
  panel->start();
  EXPECT_FALSE(innen(1, 13, kWeiss).empty()) << "day with a shift";
  EXPECT_TRUE(innen(1, 13, kSchwarz).empty());
  EXPECT_FALSE(innen(1, 15, kSchwarz).empty()) << "day without a shift";
  EXPECT_TRUE(innen(1, 15, kWeiss).empty());
  EXPECT_FALSE(innen(1, 1, kGrau).empty()) << "28 April on the May page";
  EXPECT_TRUE(innen(1, 1, kSchwarz).empty());
  EXPECT_TRUE(innen(1, 1, kWeiss).empty());
  // Both numbers have two digits: the shift day's is written in the larger font.
  EXPECT_GT(umriss(innen(1, 13, kWeiss)).hoehe(), umriss(innen(1, 15, kSchwarz)).hoehe());
}

TEST_F(ErstelleMonatTest, SingleDigitDaysByTheWidthOfZero) {
  panel->start();
  Bildfeld& s = seite(1);
  const Kalender& kal = k();
  const float px = StandardUmgebung().dienste.twipsProPixelX, py = StandardUmgebung().dienste.twipsProPixelY;
  s.setFontSize(static_cast<float>(kal.raster.SchriftNormal.wert()));
  const float w1 = std::nearbyint(s.textWidth("0")), w2 = std::nearbyint(s.textWidth("00"));
  const float th = std::nearbyint(s.textHeight("0"));
  // Glyphs do not start exactly at the print position; the offset is taken from a print of the same
  // text into the blanked sixth row.
  auto abstand = [&](const std::string& text) {
    const int x0 = 20, y0 = 420;
    s.setForeColor(kSchwarz);
    s.setCurrentX(static_cast<float>(x0) * px);
    s.setCurrentY(static_cast<float>(y0) * py);
    s.print(text);
    const Umriss u = umriss(punkteIn(s, x0 - 5, y0 - 5, x0 + 60, y0 + 40, kSchwarz));
    s.fillRect(static_cast<float>(x0 - 5) * px, static_cast<float>(y0 - 5) * py,
               static_cast<float>(x0 + 60) * px, static_cast<float>(y0 + 40) * py, kHellgrau);
    return Punkt{u.links - x0, u.oben - y0};
  };
  const int dy = static_cast<int>(std::floor((960 - th) / 2 / py));
  struct Fall {
    int taste;
    std::string text;
    float breite;
  } const faelle[] = {{8, "5", w1}, {12, "9", w1}, {13 + 2, "12", w2}, {33, "30", w2}};
  for (const auto& f : faelle) {
    const Punkt a = abstand(f.text);
    const PixelRechteck r = tastePixel(kal, f.taste);
    const int dx = static_cast<int>(std::floor((960 - f.breite) / 2 / px));
    const Umriss u = umriss(innen(1, f.taste, kSchwarz));
    EXPECT_EQ(u.links, r.x1 + dx + a.x) << "day " << f.text;
    EXPECT_EQ(u.oben, r.y1 + dy + a.y) << "day " << f.text;
  }
}

TEST_F(ErstelleMonatTest, TheTodayCircleOnlyInItsOwnMonth) {
  panel->start();
  EXPECT_TRUE(hatKreis(1, 32)) << "29 May";
  EXPECT_FALSE(hatKreis(1, 2)) << "29 April shown on the May page";
  EXPECT_FALSE(hatKreis(2, 30)) << "29 April on its own page";
  EXPECT_FALSE(hatKreis(1, 31)) << "28 May";
}

TEST_F(ErstelleMonatTest, UnusedRowsAreGrey) {
  // A table entry of 28 cells is blanked from the lower edge of row 4.
  KalenderInnen::monate(k()).Monate[5].Anzahl = 28;
  panel->start();
  const float py = StandardUmgebung().dienste.twipsProPixelY, px = StandardUmgebung().dienste.twipsProPixelX;
  auto nurGrauAb = [&](int p, int y) {
    const Bildfeld& s = seite(p);
    const int b = static_cast<int>(s.widthTwips() / px), h = static_cast<int>(s.heightTwips() / py);
    return punkteIn(s, 0, y, b, h, kHellgrau).size() == static_cast<std::size_t>(b * (h - y));
  };
  const int unterZeile4 = (1140 + 4 * 960 + 3 * 45) / 15, unterZeile5 = (1140 + 5 * 960 + 4 * 45) / 15;
  EXPECT_TRUE(nurGrauAb(1, unterZeile5)) << "May: 35 cells";
  EXPECT_FALSE(innen(1, 35, kGrau).empty()) << "1 June in row 5";
  EXPECT_FALSE(innen(3, 36, kSchwarz).empty()) << "March: 42 cells, 31 March in row 6";
  EXPECT_FALSE(nurGrauAb(3, unterZeile5));
  EXPECT_TRUE(nurGrauAb(6, unterZeile4)) << "entry of 28 cells";
  EXPECT_FALSE(nurGrauAb(6, unterZeile4 - 20));
}

TEST_F(ErstelleMonatTest, PageKeysAndWeekdays) {
  panel->start();
  const Oberflaeche& o = k().o;
  for (int p = 1; p <= 6; ++p) {
    const int i = 100 * p;
    EXPECT_EQ(o.TasteVor(i).enabled(), p != 1) << "page " << p;
    EXPECT_EQ(o.TasteZurueck(i).enabled(), p != 6) << "page " << p;
    EXPECT_TRUE(o.TasteVor(i).bildAktiv() && o.TasteZurueck(i).bildAktiv()) << "page " << p;
    EXPECT_TRUE(o.TasteVor(i).visible() && o.TasteZurueck(i).visible() && o.TextMonat(i).visible());
    EXPECT_TRUE(o.KalenderPic(i).visible());
    for (int w = 0; w <= 6; ++w) {
      EXPECT_EQ(o.WoTage(i + w).text(), "@ShiftData.2" + std::to_string(w + 1));
      EXPECT_EQ(o.WoTage(i + w).leftTwips(), o.WoTage(w).leftTwips());
      EXPECT_TRUE(o.WoTage(i + w).visible());
    }
  }
}

TEST_F(ErstelleMonatTest, ASecondBuildRepaintsThePageFromThePagePicture) {
  // Pages are built again after every Init; the elements stay, and what was drawn before goes.
  panel->start();
  const QImage vorher = dynamic_cast<const QtBildfeld&>(k().o.KalenderPic(100)).bild().copy();
  k().o.KalenderPic(100).fillRect(0, 0, 3000, 3000, kHellblau);
  panel->berichte.clear();
  ErstelleMonat(k(), 100);
  EXPECT_TRUE(panel->berichte.empty());
  EXPECT_TRUE(k().o.KalenderPic(100).visible());
  EXPECT_EQ(dynamic_cast<const QtBildfeld&>(k().o.KalenderPic(100)).bild(), vorher);
}

}  // namespace
}  // namespace pym::test
