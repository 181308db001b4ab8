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
#include "platform/Dienste.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include "support/Fakes.h"

namespace pym::test {

class Flaeche : public Bildfeld {
 public:
  Flaeche(float l, float w) : links(l), breite(w) {}
  float links, breite;
  std::string typName() const override { return "PictureBox"; }
  float left() const override { return links; }
  float top() const override { return 0; }
  float width() const override { return breite; }
  float height() const override { return 7000; }
  void setLeft(float t) override { links = t; }
  void setTop(float) override {}
  void setWidth(float t) override { breite = t; }
  void setHeight(float) override {}
  bool visible() const override { return true; }
  void setVisible(bool) override {}
  void setContainer(Bildfeld&) override {}
  Bildfeld* klonen() override { return nullptr; }
  Farbe backColor() const override { return 0; }
  void setBackColor(Farbe) override {}
  Farbe foreColor() const override { return 0; }
  void setForeColor(Farbe) override {}
  void setPicture(BildPtr) override {}
  void setFontBold(bool) override {}
  void fillRect(float, float, float, float, Farbe) override {}
  void line(float, float, float, float, Farbe) override {}
  void circle(float, float, float, Farbe) override {}
  float textWidth(const std::string&) const override { return 0; }
  float textHeight(const std::string&) const override { return 0; }
  void setCurrentX(float) override {}
  void setCurrentY(float) override {}
  void print(const std::string&) override {}
  void bitBlt(int, int, int, int, int, int) override {}
  Farbe punkt(int, int) const override { return 0; }
};

class Eingabefeld : public Textfeld {
 public:
  std::string inhalt;
  std::string typName() const override { return "TextBox"; }
  float left() const override { return 0; }
  float top() const override { return 0; }
  float width() const override { return 0; }
  float height() const override { return 0; }
  void setLeft(float) override {}
  void setTop(float) override {}
  void setWidth(float) override {}
  void setHeight(float) override {}
  bool visible() const override { return false; }
  void setVisible(bool) override {}
  void setContainer(Bildfeld&) override {}
  std::string text() const override { return inhalt; }
  void setText(const std::string& t) override {
    inhalt = t;
    if (Change) Change();
  }
};

inline constexpr float kPeriode = 7290.0F;
inline constexpr float kTpp = 15.0F;

// Strip Left that centres the page at Strecke = s × Periode (s = 0 centres page 6).
inline float linksBei(double s) {
  return static_cast<float>(-(s * kPeriode + 3000.0 - 45.0));
}

class Streifenstand : public ::testing::Test {
 protected:
  Streifenstand() : zeit(Datum{2024, 5, 20}, [this] { beiEreignissen(); }) {
    vorher_ = dienste();
    dienste().zeit = &zeit;
    dienste().errKomponente = [this] { return std::make_unique<AufzeichnendeErrKomponente>(berichte); };
    MGlobalZuruecksetzen();
    MGlobal().KorrX = 1.0F;
    MGlobal().TwipsProPixelX = kTpp;
    MGlobal().TwipsProPixelY = kTpp;

    o.FensterPic = &fenster;
    o.HauptPic = &streifen;
    for (int k = 1; k <= 6; ++k) {
      seiten.push_back(std::make_unique<Flaeche>((6 - k) * kPeriode + 3000.0F, 6990.0F));
      o.KalenderPic.entwurf(Int16(100 * k), *seiten.back());
    }
    timer = zeit.neuerZeitgeber();
    timer->setInterval(20);
    timer->Timer = [this] { b.TimerBewegung_Timer(); };
    o.TimerBewegung = timer.get();
    o.Text1 = &text1;
    o.Text2 = &text2;
    o.Text3 = &text3;
    text1.Change = [this] { b.Text1_Change(); };
    text2.Change = [this] { b.Text2_Change(); };
    text3.Change = [this] { b.Text3_Change(); };

    b.SeitenBreite = 6990;
    b.SeitenAbstand = 300;
    b.Vorlauf = 3000;
    text1.setText("30");
    text2.setText("10");
    text3.setText("2");
  }
  ~Streifenstand() override {
    dienste() = vorher_;
    MGlobalZuruecksetzen();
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
    b.Verschoben = true;
    b.Richtung = V > 0 ? -1 : 1;
    b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
    zeit.vergehen(10);
    const float X = 20000.0F;  // strip frame
    b.MausRGX = streifen.links + X + V * 10.0F / b.VerhaeltnisPixelMaus;
    b.MausRauf(0, X);
    EXPECT_TRUE(zeit.bisRuhe(10000));
    return zentrierteSeite();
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
  Flaeche fenster{105, 7080}, streifen{0, 49440};
  std::vector<std::unique_ptr<Flaeche>> seiten;
  std::unique_ptr<Zeitgeber> timer;
  Eingabefeld text1, text2, text3;
  Oberflaeche o;
  Eigenschaften e;
  Kalender k{o, e};
  Bewegung b{k};
  std::vector<float> spur;  // the strip's Left each time the motion let events through
  std::function<void()> waehrendEreignissen;  // stands for a pointer event handled at that moment

 private:
  Dienste vorher_;
};

}  // namespace pym::test
