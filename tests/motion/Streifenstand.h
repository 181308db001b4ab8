#pragma once
// The strip, its window, the six pages and the motion timer as plain objects in memory, with virtual
// time, so the motion members run on real state without any window. Geometry of a 1280-pixel panel:
// pages 6990 wide, gap 300, lead-in 3000, window 7080 (Rand 45), 15 twips per pixel, KorrX 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/Kalender.h"
#include "global/MGlobal.h"
#include "motion/Bewegung.h"
#include "motion/Bewegungsumgebung.h"
#include "motion/KalenderTippziel.h"
#include "global/Umgebung.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include "support/Bewegungseinblick.h"
#include "support/Fakes.h"

namespace pym::test {

inline constexpr float kPeriode = 7290.0F;
inline constexpr float kTpp = 15.0F;

// The strip, its window and the six pages as motion sees them: the strip's Left, a window 7080
// wide, pages 6990 wide side by side; the motion timer, and the host's clock for the ticks and the
// pending events. `fehlt` stands for a strip or pages that were never created.
class Streifenmodell : public Bewegungsumgebung {
 public:
  enum class Fehlt { Nichts, Streifen, Seiten };
  float links = 0;
  Fehlt fehlt = Fehlt::Nichts;
  Zeitgeber* zeitgeber = nullptr;
  Zeitquelle* uhr = nullptr;
  float left() const override {
    if (fehlt == Fehlt::Streifen) throw Laufzeitfehler::ObjektFehlt();
    return links;
  }
  void setLeft(float t) override {
    if (fehlt == Fehlt::Streifen) throw Laufzeitfehler::ObjektFehlt();
    links = t;
  }
  float fensterBreite() const override { return 7080; }
  bool seiteVorhanden(Int16 Index) const override {
    return fehlt != Fehlt::Seiten && Index.wert() % 100 == 0 && Index >= 100 && Index <= 600;
  }
  float seitenLeft(Int16 Index) const override {
    return static_cast<float>(6 - seite(Index)) * kPeriode + 3000.0F;
  }
  float seitenBreite(Int16 Index) const override {
    seite(Index);
    return 6990;
  }
  Zeitgeber& timer() const override { return vorhanden(zeitgeber); }
  std::int32_t tickzahl() const override {
    return static_cast<std::int32_t>(vorhanden(uhr).GetTickCount());
  }
  void ausstehendeEreignisse() override { vorhanden(uhr).DoEvents(); }

 private:
  int seite(Int16 Index) const {
    if (fehlt == Fehlt::Seiten || Index.wert() % 100 != 0 || Index < 100 || Index > 600)
      throw Laufzeitfehler::ElementFehlt(Index.wert());
    return Index.wert() / 100;
  }
};

class Eingabefeld : public Textfeld {
 public:
  std::string inhalt;
  std::string typName() const override { return "TextBox"; }
  float leftTwips() const override { return 0; }
  float topTwips() const override { return 0; }
  float widthTwips() const override { return 0; }
  float heightTwips() const override { return 0; }
  void setLeftTwips(float) override {}
  void setTopTwips(float) override {}
  void setWidthTwips(float) override {}
  void setHeightTwips(float) override {}
  bool visible() const override { return false; }
  void setVisible(bool) override {}
  void setContainer(Bildfeld&) override {}
  std::string text() const override { return inhalt; }
  void setText(const std::string& t) override {
    inhalt = t;
    if (Change) Change();
  }
};

// Strip Left that centres the page at Strecke = s × Periode (s = 0 centres page 6).
inline float linksBei(double s) {
  return static_cast<float>(-(s * kPeriode + 3000.0 - 45.0));
}

class Streifenstand : public ::testing::Test {
 protected:
  Streifenstand() : zeit(Datum{2024, 5, 20}, [this] { beiEreignissen(); }) {
    u.dienste.zeit = &zeit;
    u.dienste.errKomponente = [this] { return std::make_unique<AufzeichnendeErrKomponente>(berichte); };
    u.global.KorrX = 1.0F;
    u.dienste.twipsProPixelX = kTpp;
    u.dienste.twipsProPixelY = kTpp;

    timer = zeit.neuerZeitgeber();
    timer->setInterval(20);
    timer->Timer = [this] { bewegung.TimerBewegung_Timer(); };
    o.TimerBewegung = timer.get();
    streifen.zeitgeber = timer.get();
    streifen.uhr = &zeit;
    o.Text1 = &text1;
    o.Text2 = &text2;
    o.Text3 = &text3;
    text1.Change = [this] { bewegung.Text1_Change(&text1); };
    text2.Change = [this] { bewegung.Text2_Change(&text2); };
    text3.Change = [this] { bewegung.Text3_Change(&text3); };

    bewegung.Einrichten({6990, 300, 3000});
    text1.setText("30");
    text2.setText("10");
    text3.setText("2");
  }

  // Places the strip exactly at Strecke = s × Periode.
  void stelle(double s) {
    b.HauptPicLinks = linksBei(s);
    streifen.links = std::floor(b.HauptPicLinks / kTpp) * kTpp;
  }

  // A drag that ends at Strecke s and is released with speed V (twips per millisecond times the
  // ratio, positive = pointer moved left) 10 ms after its direction began; then the motion runs to
  // its end. Returns the page centred at the end, 0 if none.
  int loslassen(double s, float V) {
    stelle(s);
    b.Uebergehen(Geste::Ziehen);
    b.Richtung = V > 0 ? -1 : 1;
    b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
    zeit.vergehen(10);
    const float X = 20000.0F;  // strip frame
    b.MausRGX = streifen.links + X + V * 10.0F / b.VerhaeltnisPixelMaus;
    b.MausRauf(0, X);
    EXPECT_TRUE(zeit.bisRuhe(10000));
    return zentrierteSeite();
  }

  // A glide between pages, its timer running after the first tick.
  void gleitetZwischenSeiten() {
    stelle(2.3);
    b.Uebergehen(Geste::Gleiten);
    b.Geschwindigkeit = -400;
    b.Richtung = -1;
    b.TimerBewegung_Timer();
    ASSERT_TRUE(timer->enabled());
  }

  // A drag from page 4 centred, 10 pixels to the left of the press at 20000.
  void ziehtAufSeiteVier() {
    stelle(2.0);
    b.MausRunter(0, 20000);
    b.MausBewegen(0, 20000 - 10 * kTpp);
    ASSERT_EQ(b.Zustand, Geste::Ziehen);
  }

  int zentrierteSeite() const {
    for (int n = 0; n <= 5; ++n)
      if (streifen.links == linksBei(n)) return 6 - n;
    return 0;
  }

  void beiEreignissen() {
    spur.push_back(streifen.links);
    if (waehrendEreignissen) waehrendEreignissen();
  }

  VirtuelleZeit zeit;
  std::vector<Bericht> berichte;
  // The test's own environment: nothing to put back afterwards. It goes before the component
  // writing into `berichte` would.
  Umgebung u;
  Streifenmodell streifen;
  std::unique_ptr<Zeitgeber> timer;
  Eingabefeld text1, text2, text3;
  Oberflaeche o;
  Eigenschaften e;
  Kalender k{u, o, e};
  KalenderTippziel tippziel{k};
  Bewegung bewegung{u, streifen, tippziel};
  Bewegungseinblick b{bewegung};
  std::vector<float> spur;  // the strip's Left each time the motion let events through
  std::function<void()> waehrendEreignissen;  // stands for a pointer event handled at that moment
};

}  // namespace pym::test
