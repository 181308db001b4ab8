// Whole motions on the motion members with the strip in memory: a release at a position and speed,
// then the glide timer in virtual time until the motion ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "motion/Gleiten.h"
#include "Streifenstand.h"

namespace pym::test {
namespace {

class GleitenAblauf : public Streifenstand {
 protected:
  // What every finished motion leaves: one page centred to the pixel and the tick state reset.
  void pruefeRuhe() {
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(b.HauptPicLinks, streifen.links);
    EXPECT_EQ(b.Richtung.wert(), 0);
    EXPECT_EQ(b.Wendungen.wert(), 0);
    EXPECT_EQ(b.LetzterPlatz.wert(), -2);
    EXPECT_FALSE(b.PlatzGewechselt);
    EXPECT_FALSE(b.Verschoben);
    EXPECT_TRUE(berichte.empty());
  }
};

struct Loslassen {
  double strecke;  // in Perioden from the oldest page's centred position
  float V;         // release speed, positive = pointer moved left (towards newer months)
  int seite;
};

TEST_F(GleitenAblauf, TheEndPageFollowsTheStartingPointAndSpeed) {
  const Loslassen faelle[] = {
      {2.3, 0, 4},   {2.7, 0, 3},    {2.45, 0, 4}, {2.55, 0, 3},  {2.0, 0, 4},
      {2.0, 60, 3},  {2.0, 40, 4},   {2.0, -60, 5}, {4.0, 300, 1}, {1.0, -300, 6},
      {-0.14, 360, 1}, {0.0, 30, 6}, {5.0, 0, 1},  {5.2, 0, 1},   {-0.2, 0, 6},
      {3.0, 1000, 1}, {3.0, -1000, 6},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("Strecke " + std::to_string(f.strecke) + ", V " + std::to_string(f.V));
    EXPECT_EQ(loslassen(f.strecke, f.V), f.seite);
    pruefeRuhe();
  }
}

// The page a glide comes to rest on, told at any tick, is where the timer then leaves the strip.
TEST_F(GleitenAblauf, TheRestingPlaceToldDuringAGlideIsWhereItEnds) {
  const Loslassen faelle[] = {{2.3, 0, 4}, {2.0, 60, 3}, {2.0, -60, 5}, {4.0, 300, 1}, {3.0, -1000, 6}};
  int gefragt = 0;
  for (const auto& f : faelle) {
    for (int takte = 0; takte <= 6; takte += 3) {
      SCOPED_TRACE("Strecke " + std::to_string(f.strecke) + ", V " + std::to_string(f.V) + ", tick " +
                   std::to_string(takte));
      stelle(f.strecke);
      b.Uebergehen(Geste::Ziehen);
      b.Richtung = f.V > 0 ? -1 : 1;
      b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
      zeit.vergehen(10);
      b.MausRGX = streifen.links + 20000.0F + f.V * 10.0F / b.VerhaeltnisPixelMaus;
      b.MausRauf(0, 20000.0F);
      zeit.vergehen(static_cast<std::uint32_t>(20 * takte));
      if (!timer->enabled()) continue;
      ++gefragt;
      const Int16 seite = b.Einrastziel();
      const float links = Endstand(b.Stand(), b.Fenster()).Links;
      ASSERT_TRUE(zeit.bisRuhe(10000));
      EXPECT_EQ(streifen.links, links);
      EXPECT_EQ(zentrierteSeite(), seite.wert());
      EXPECT_EQ(zentrierteSeite(), f.seite);
    }
  }
  EXPECT_GE(gefragt, 10) << "most glides still run at the ticks asked";
}

TEST_F(GleitenAblauf, AVeryFastReleaseStaysInTheBandAndEndsOnTheEndPage) {
  // 60 and 300 pixels in a millisecond; towards newer months from every page but the oldest
  // (there the glide is not free and the zone factors brake it page by page), towards older
  // months from every page.
  const float baender = 1500;  // half a lead-in past an end page
  for (float V : {1800.0F, 9000.0F, -1800.0F, -9000.0F}) {
    for (int n = 0; n <= 5; ++n) {
      if (V > 0 && n == 0) continue;
      SCOPED_TRACE("Strecke " + std::to_string(n) + ", V " + std::to_string(V));
      spur.clear();
      EXPECT_EQ(loslassen(n, V), V > 0 ? 1 : 6);
      pruefeRuhe();
      ASSERT_FALSE(spur.empty());
      EXPECT_GE(*std::min_element(spur.begin(), spur.end()), linksBei(5) - baender);
      EXPECT_LE(*std::max_element(spur.begin(), spur.end()), linksBei(0) + baender);
    }
  }
}

TEST_F(GleitenAblauf, AReleaseAtRestOnAPageSpringsRightAndBack) {
  EXPECT_EQ(loslassen(2.0, 0), 4);
  ASSERT_FALSE(spur.empty());
  EXPECT_GT(*std::max_element(spur.begin(), spur.end()), linksBei(2.0));
}

TEST_F(GleitenAblauf, BeforeTheOldestPageTheFreeGlideEndsAtOnce) {
  stelle(-0.14);
  b.Uebergehen(Geste::Ziehen);
  b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
  zeit.vergehen(10);
  b.MausRGX = streifen.links + 20000 + 360 * 10 / 2.0F;
  b.MausRauf(0, 20000);
  EXPECT_FALSE(b.Fliessen);
  EXPECT_LT(b.Geschwindigkeit, -100.0F);  // the zone factors carry it on towards newer months
  ASSERT_TRUE(zeit.bisRuhe(10000));
  EXPECT_EQ(zentrierteSeite(), 1);
}

TEST_F(GleitenAblauf, AFastGlideLosesATenthPerTick) {
  stelle(1.0);
  b.Fliessen = true;
  b.Geschwindigkeit = -1000;
  b.Richtung = -1;
  b.TimerBewegung_Timer();
  EXPECT_TRUE(b.Fliessen);
  EXPECT_EQ(b.Geschwindigkeit, -1000 * 0.9F);
  EXPECT_EQ(b.HauptPicLinks, linksBei(1.0) - 900);
  EXPECT_TRUE(timer->enabled());
}

TEST_F(GleitenAblauf, AStandstillBetweenPagesIsPushedBack) {
  for (int richtung : {-1, 1}) {
    SCOPED_TRACE(richtung);
    stelle(2.5);
    b.Richtung = richtung;
    b.Geschwindigkeit = 0.5F * static_cast<float>(-richtung);
    b.Fliessen = false;
    const float vorher = b.HauptPicLinks;
    b.TimerBewegung_Timer();
    EXPECT_EQ(b.Richtung.wert(), -richtung);
    EXPECT_EQ(b.HauptPicLinks - vorher, -100.0F * static_cast<float>(richtung));
    EXPECT_TRUE(timer->enabled());
    ASSERT_TRUE(zeit.bisRuhe(10000));
    EXPECT_NE(zentrierteSeite(), 0);
  }
}

TEST_F(GleitenAblauf, TurnsBetweenPagesAtMostTwice) {
  // Slow, between pages, Platz changed: the first and second reversal happen, a third does not.
  for (int wendungen : {0, 1, 2}) {
    SCOPED_TRACE(wendungen);
    stelle(2.5);
    b.Richtung = -1;
    b.Geschwindigkeit = -20;
    b.Wendungen = wendungen;
    b.LetzterPlatz = 0;  // the strip has changed slot since the last reversal
    b.PlatzGewechselt = false;
    b.TimerBewegung_Timer();
    const bool gewendet = wendungen < 2;
    EXPECT_EQ(b.Wendungen.wert(), gewendet ? wendungen + 1 : wendungen);
    EXPECT_EQ(b.Richtung.wert(), gewendet ? 1 : -1);
    EXPECT_EQ(b.Geschwindigkeit > 0, gewendet);
    EXPECT_TRUE(timer->enabled());
    ASSERT_TRUE(zeit.bisRuhe(10000));
    EXPECT_NE(zentrierteSeite(), 0);
    EXPECT_EQ(b.Wendungen.wert(), 0);
  }
}

TEST_F(GleitenAblauf, AfterTwoTurnsItSnapsEvenWhenFast) {
  stelle(3.01);  // within the snap limit after page 3's centred position
  b.Richtung = -1;
  b.Geschwindigkeit = -400;
  b.Wendungen = 2;
  b.TimerBewegung_Timer();
  EXPECT_FALSE(timer->enabled());
  EXPECT_EQ(zentrierteSeite(), 3);
}

TEST_F(GleitenAblauf, APressDuringTheTickTakesOverTheStrip) {
  stelle(2.5);
  b.Uebergehen(Geste::Gleiten);
  b.Richtung = -1;
  b.Geschwindigkeit = -600;
  b.Fliessen = false;
  // The press arrives while the tick lets pending events through.
  bool gedrueckt = false;
  waehrendEreignissen = [&] {
    if (!gedrueckt) {
      gedrueckt = true;
      b.MausRunter(0, 10000);
    }
  };
  b.TimerBewegung_Timer();
  waehrendEreignissen = nullptr;
  EXPECT_TRUE(gedrueckt);
  EXPECT_TRUE(b.MausUnten);
  EXPECT_FALSE(timer->enabled());
  const float stand = streifen.links;
  zeit.vergehen(200);
  EXPECT_EQ(streifen.links, stand);
  // The press goes on as a drag: no 4-pixel threshold, the strip follows at once.
  b.MausBewegen(0, 10000 - 15);
  b.MausBewegen(0, 10000 - 30);
  EXPECT_LT(streifen.links, stand);
}

// A paging click handled while the tick lets events through (at the zone factor of a braking glide,
// or at the end of a free one) takes effect and ends the tick: the strip stays on the page it
// centred, the timer stays off and the gesture says idle.
TEST_F(GleitenAblauf, ACentringDuringTheTickEndsTheTick) {
  for (const bool fliessen : {false, true}) {
    SCOPED_TRACE(fliessen);
    stelle(2.5);
    b.Uebergehen(Geste::Gleiten);
    b.Richtung = -1;
    b.Geschwindigkeit = -600;
    b.Fliessen = fliessen;
    timer->setEnabled(true);
    bool geklickt = false;
    float zentriert = 0;
    waehrendEreignissen = [&] {
      if (geklickt) return;
      geklickt = true;
      Int16 seite = 2;
      b.PositionierenKalender(seite);
      zentriert = streifen.links;
    };
    zeit.vergehen(20);
    waehrendEreignissen = nullptr;
    ASSERT_TRUE(geklickt);
    EXPECT_EQ(streifen.links, zentriert);
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(b.Zustand, Geste::Ruhe);
    zeit.vergehen(200);
    EXPECT_EQ(streifen.links, zentriert);
  }
}

TEST_F(GleitenAblauf, APressDuringTheReleaseKeepsDragging) {
  // The press arrives at each moment the release lets events through: while it reads the zone
  // factor, and at the end of its own first glide tick. The finger's X is in the window; the
  // handlers get it in the strip's frame, as the pages deliver it.
  auto druecke = [&](float x) { b.MausRunter(0, x - streifen.links); };
  auto ziehe = [&](float x) { b.MausBewegen(0, x - streifen.links); };
  for (int moment = 1; moment <= 2; ++moment) {
    SCOPED_TRACE(moment);
    stelle(2.2);
    b.Uebergehen(Geste::Ziehen);
    b.Richtung = -1;
    b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
    zeit.vergehen(10);
    b.MausRGX = streifen.links + 20000 + 600 * 10 / 2.0F;  // a fast release towards newer months
    int ereignisse = 0;
    waehrendEreignissen = [&] {
      if (++ereignisse == moment) druecke(3000);
    };
    b.MausRauf(0, 20000);
    waehrendEreignissen = nullptr;
    // A press while the release reads the zone factor ends the release there: no glide tick runs.
    ASSERT_EQ(ereignisse, moment);
    EXPECT_TRUE(b.MausUnten);
    EXPECT_FALSE(timer->enabled());
    const float stand = streifen.links;
    zeit.vergehen(200);
    EXPECT_EQ(streifen.links, stand);  // the glide does not go on under the finger
    // The finger drags: the strip follows it to the right and back.
    ziehe(3300);
    ziehe(3600);
    EXPECT_GT(streifen.links, stand);
    const float gezogen = streifen.links;
    ziehe(3450);  // the reversal itself does not move the strip
    ziehe(3300);
    EXPECT_LT(streifen.links, gezogen);
    // Released slowly, it springs onto a page.
    zeit.vergehen(500);
    b.MausRauf(0, 3300 - streifen.links);
    EXPECT_FALSE(b.MausUnten);
    ASSERT_TRUE(zeit.bisRuhe(10000));
    EXPECT_NE(zentrierteSeite(), 0);
    EXPECT_TRUE(berichte.empty());
  }
}

}  // namespace
}  // namespace pym::test
