// Gestures on the whole control: real pointer events through its window in virtual time.
#include "Gesten.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace pym::test {
namespace {

// Swipes from a centred page: a first move of 20 pixels after 10 ms starts the drag's direction
// (and does not move the strip), then dx pixels in `schritte` moves `ms` apart, `pause` ms still,
// and the release. The release speed is |dx| × 15 × 2 ÷ (schritte × ms + pause).
struct Wisch {
  int von, dx, schritte, ms, pause, nach;
};

TEST_F(Gesten, AFlickEndsOnThePageByDistanceAndSpeed) {
  const Wisch faelle[] = {
      {4, -100, 10, 10, 500, 4},  // slow, strip about 0.29 of a page on: springs back
      {4, -260, 10, 10, 500, 3},  // slow, about 0.73 on: goes on to the newer month
      {4, 100, 10, 10, 500, 4},   {4, 260, 10, 10, 500, 5},
      {4, -20, 2, 5, 0, 3},       // speed 60 from close to the page: one page on
      {4, -4, 1, 3, 0, 4},        // 40: reverses and comes back
      {4, 20, 2, 5, 0, 5},        // −60: one page back
      {2, -50, 5, 1, 0, 1},       // 300 towards newer months: page 1 and no further
      {5, 50, 5, 1, 0, 6},        // −300: page 6
      {1, -100, 5, 1, 0, 1},      // a glide past the newest page comes back onto it
      {6, 100, 5, 1, 0, 6},       // and past the oldest
      {6, -100, 5, 1, 0, 1},      // across all pages
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("from page " + std::to_string(f.von) + ", dx " + std::to_string(f.dx) + " in " +
                 std::to_string(f.schritte) + " × " + std::to_string(f.ms) + " ms");
    zeige(f.von);
    const int richtung = f.dx < 0 ? -1 : 1;
    const QPoint von = imFenster(f.dx < 0 ? 420 : 40);
    panel.druecken(von);
    panel.warten(10);
    const QPoint anlauf = von + QPoint(20 * richtung, 0);
    panel.bewegen(anlauf);
    EXPECT_EQ(zentrierteSeite(), f.von);
    wischenAb(anlauf, f.dx, f.schritte, f.ms, f.pause);
    ASSERT_TRUE(panel.ruhe());
    EXPECT_EQ(zentrierteSeite(), f.nach);
    EXPECT_FALSE(b().Verschoben);
    EXPECT_EQ(b().HauptPicLinks, o().HauptPic->leftTwips());
  }
  EXPECT_TRUE(panel.berichte.empty());
  EXPECT_EQ(gewaehlt(), 0);
}

TEST_F(Gesten, AfterAFlickATapHitsTheRightDay) {
  wischen(imFenster(60), 80, 4, 10, 0);  // towards the older month
  ASSERT_TRUE(panel.ruhe());
  ASSERT_EQ(zentrierteSeite(), 2);
  panel.tippen(panel.tastenMitte(2, 21));  // 20 April 2024 (the month starts on a Monday)
  EXPECT_EQ(gewaehlt(), 221);
  EXPECT_EQ(o().DatumInd->text(), "20.04.2024");
  EXPECT_EQ(Innen::kalender(panel.s()).TagesAnzahl().wert(), 1);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  EXPECT_EQ(zentrierteSeite(), 2);
}

TEST_F(Gesten, FourPixelsStayATapFiveBecomeADrag) {
  // May 2024 starts on a Wednesday: key 16 is the 13th, key 17 the 14th.
  const struct {
    int dx, taste;
    const char* datum;  // the date caption after a tap, nullptr for a drag
  } faelle[] = {{-5, 16, nullptr}, {5, 16, nullptr}, {-4, 16, "13.05.2024"}, {4, 17, "14.05.2024"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.dx);
    zeige(1);
    const int vorher = gewaehlt();
    const float links = o().HauptPic->leftTwips();
    const auto ruhig = tastenPixel(1, f.taste);
    const QPoint p = panel.tastenMitte(1, f.taste);
    panel.druecken(p);
    EXPECT_NE(tastenPixel(1, f.taste), ruhig);  // press feedback
    panel.warten(30);
    panel.bewegen(p + QPoint(f.dx, 0));
    const bool ziehen = f.datum == nullptr;
    EXPECT_EQ(b().Verschoben, ziehen);
    if (ziehen) {
      EXPECT_EQ(tastenPixel(1, f.taste), ruhig);  // taken back at once
    }
    EXPECT_EQ(o().HauptPic->leftTwips(), links);
    panel.loslassen(p + QPoint(f.dx, 0));
    EXPECT_EQ(gewaehlt(), ziehen ? vorher : 100 + f.taste);
    if (!ziehen) {
      EXPECT_FALSE(o().TimerBewegung->enabled());
      EXPECT_EQ(o().HauptPic->leftTwips(), links);
      EXPECT_EQ(o().DatumInd->text(), f.datum);
    }
    ASSERT_TRUE(panel.ruhe());
    EXPECT_EQ(zentrierteSeite(), 1);
  }
}

TEST_F(Gesten, PressingOnOneKeyAndReleasingOnAnotherSelectsNothing) {
  // Straight down to the key below: no horizontal movement, so the press stays a press.
  const auto oben = tastenPixel(1, 16);
  panel.druecken(panel.tastenMitte(1, 16));
  panel.bewegen(panel.tastenMitte(1, 23));
  panel.loslassen(panel.tastenMitte(1, 23));
  EXPECT_EQ(gewaehlt(), 0);
  EXPECT_EQ(tastenPixel(1, 16), oben);
  EXPECT_FALSE(b().Verschoben);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  EXPECT_EQ(zentrierteSeite(), 1);
}

struct Nachbartag {
  int seite, taste;
  int gewaehlt;  // 100 × page + key, 0: the selection stays as it was
  int zentriert;
};

TEST_F(Gesten, TappingDaysOfTheNeighbouringMonths) {
  const Nachbartag faelle[] = {
      {1, 1, 229, 2},   // 28 April in May's first row: April's page, key of the 28th
      {1, 35, 0, 1},    // 1 June: no newer page
      {2, 33, 105, 1},  // 2 May in April's last row: May's page
      {3, 1, 429, 4},   // 25 February in March's first row
      {3, 37, 202, 2},  // 1 April in March's last row
      {6, 1, 0, 6},     // 26 November: no older page
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("page " + std::to_string(f.seite) + " key " + std::to_string(f.taste));
    zeige(f.seite);
    const int vorher = gewaehlt();
    ASSERT_EQ(monat(f.seite).Status[f.taste - 1].wert(), 0);
    const auto pixel = tastenPixel(f.seite, f.taste);
    panel.tippen(panel.tastenMitte(f.seite, f.taste));
    EXPECT_EQ(gewaehlt(), f.gewaehlt != 0 ? f.gewaehlt : vorher);
    EXPECT_EQ(zentrierteSeite(), f.zentriert);
    EXPECT_EQ(tastenPixel(f.seite, f.taste), pixel);  // its press feedback taken back
    EXPECT_FALSE(o().TimerBewegung->enabled());
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Gesten, TappingTheSelectedDayChangesNothing) {
  panel.tippen(panel.tastenMitte(1, 16));
  ASSERT_EQ(gewaehlt(), 116);
  const auto markiert = tastenPixel(1, 16);
  panel.druecken(panel.tastenMitte(1, 16));
  EXPECT_EQ(tastenPixel(1, 16), markiert);  // the selected key gets no press feedback
  panel.loslassen(panel.tastenMitte(1, 16));
  EXPECT_EQ(gewaehlt(), 116);
  EXPECT_EQ(tastenPixel(1, 16), markiert);
}

TEST_F(Gesten, APagingKeyDuringAGlideCentresItsTarget) {
  zeige(4);
  wischen(imFenster(420), -20, 2, 2, 0);  // speed 150 towards newer months
  panel.warten(20);
  ASSERT_TRUE(o().TimerBewegung->enabled());
  // The forward key of a page that is inside the window at this moment.
  int seite = 0;
  for (int s = 2; s <= 6 && seite == 0; ++s) {
    const QPoint p = mitte(o().TasteVor(100 * s), s);
    const float x = static_cast<float>(p.x()) * 15 - o().FensterPic->leftTwips();
    if (x > 300 && x < o().FensterPic->widthTwips() - 300) seite = s;
  }
  ASSERT_NE(seite, 0);
  vor(seite);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  EXPECT_FALSE(b().Verschoben);
  EXPECT_EQ(zentrierteSeite(), seite - 1);
  panel.warten(500);
  EXPECT_EQ(zentrierteSeite(), seite - 1);
}

TEST_F(Gesten, AfterAFlickTheKeysPageFromTheirOwnPage) {
  zeige(2);  // the keys have centred page 2 last
  ASSERT_EQ(b().AktSeite.wert(), 2);
  for (int ziel : {3, 4}) {
    wischen(imFenster(40), 260, 10, 10, 500);
    ASSERT_TRUE(panel.ruhe());
    ASSERT_EQ(zentrierteSeite(), ziel);
  }
  EXPECT_EQ(b().AktSeite.wert(), 2);
  vor(4);
  EXPECT_EQ(zentrierteSeite(), 3);
}

TEST_F(Gesten, ATapBeyondTheCountHasNoEffect) {
  ASSERT_EQ(monat(1).Anzahl.wert(), 35);
  const auto vorher = tastenPixel(1, 36);
  panel.druecken(panel.tastenMitte(1, 36));
  EXPECT_EQ(tastenPixel(1, 36), vorher);  // no feedback
  panel.loslassen(panel.tastenMitte(1, 36));
  EXPECT_EQ(gewaehlt(), 0);
  EXPECT_EQ(tastenPixel(1, 36), vorher);
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Gesten, APressDuringAGlideDragsOnWithoutAThreshold) {
  zeige(4);
  wischen(imFenster(400), -60, 3, 5, 0);
  panel.warten(40);
  ASSERT_TRUE(o().TimerBewegung->enabled());
  const QPoint p = imFenster(200);
  panel.druecken(p);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  const float stand = o().HauptPic->leftTwips();
  panel.warten(200);
  EXPECT_EQ(o().HauptPic->leftTwips(), stand);  // the glide stopped where it was
  panel.bewegen(p + QPoint(-1, 0));  // the direction goes on: no reversal, no threshold
  panel.bewegen(p + QPoint(-2, 0));
  EXPECT_LT(o().HauptPic->leftTwips(), stand);
  panel.warten(500);
  panel.loslassen(p + QPoint(-2, 0));
  ASSERT_TRUE(panel.ruhe());
  EXPECT_NE(zentrierteSeite(), 0);
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Gesten, ATapDuringAGlideSelectsTheDayUnderTheFinger) {
  zeige(4);
  wischen(imFenster(400), -60, 3, 5, 0);
  panel.warten(40);
  const QPoint p = imFenster(236);
  panel.druecken(p);
  const int taste = b().GedrueckteTaste.wert();
  ASSERT_GT(taste, 0);
  // The page under the finger: the one whose extent in the window holds the pointer.
  const float x = static_cast<float>(p.x()) * 15 - o().FensterPic->leftTwips() - o().HauptPic->leftTwips();
  int seite = 0;
  for (int s = 1; s <= 6; ++s) {
    const Bildfeld& k = o().KalenderPic(100 * s);
    if (k.leftTwips() < x && x < k.leftTwips() + k.widthTwips()) seite = s;
  }
  ASSERT_NE(seite, 0);
  panel.loslassen(p);
  ASSERT_TRUE(panel.ruhe());
  ASSERT_NE(monat(seite).Status[taste - 1].wert(), 0);  // a day of that page's own month
  EXPECT_EQ(gewaehlt(), 100 * seite + taste);
  EXPECT_NE(zentrierteSeite(), 0);
}

TEST_F(Gesten, APressDuringTheReleaseItselfKeepsDragging) {
  zeige(4);
  const QPoint finger = imFenster(200);
  const QPoint von = imFenster(400);
  panel.druecken(von);
  for (int i = 1; i <= 3; ++i) {
    panel.warten(5);
    panel.bewegen(von + QPoint(-20 * i, 0));
  }
  // The next press waits in the queue and is handled while the release of the flick lets pending
  // events through.
  QTimer::singleShot(0, &panel.s(), [&] { panel.druecken(finger); });
  panel.loslassen(von + QPoint(-60, 0));
  EXPECT_TRUE(b().MausUnten);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  const float stand = o().HauptPic->leftTwips();
  panel.warten(200);
  EXPECT_EQ(o().HauptPic->leftTwips(), stand);
  panel.bewegen(finger + QPoint(30, 0));
  panel.bewegen(finger + QPoint(60, 0));
  EXPECT_GT(o().HauptPic->leftTwips(), stand);  // the strip follows the finger
  panel.warten(500);
  panel.loslassen(finger + QPoint(60, 0));
  ASSERT_TRUE(panel.ruhe());
  EXPECT_NE(zentrierteSeite(), 0);
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Gesten, OkAndEscEndTheGlideWhereItWouldHaveComeToRest) {
  panel.tippen(panel.tastenMitte(1, 16));  // 13 May with its shift
  panel.tippen(panel.schichtMitte(1));
  ASSERT_TRUE(o().TasteOK->enabled());
  // Where the same flick comes to rest on its own; the glide turns at least once on the way.
  zeige(1);
  wischen(imFenster(60), 80, 4, 5, 0);
  ASSERT_TRUE(panel.ruhe());
  const float ruhe = o().HauptPic->leftTwips();
  const int seite = zentrierteSeite();
  ASSERT_NE(seite, 0);
  const Taste* tasten[] = {o().TasteOK, o().TasteEsc};
  for (const Taste* t : tasten) {
    zeige(1);
    wischen(imFenster(60), 80, 4, 5, 0);
    panel.warten(40);
    ASSERT_TRUE(o().TimerBewegung->enabled());
    ASSERT_NE(zentrierteSeite(), seite);
    panel.tippen(QPoint(static_cast<int>((t->leftTwips() + t->widthTwips() / 2) / 15),
                        static_cast<int>((t->topTwips() + t->heightTwips() / 2) / 15)));
    EXPECT_FALSE(o().TimerBewegung->enabled());
    EXPECT_EQ(b().Zustand, Geste::Ruhe);
    EXPECT_EQ(o().HauptPic->leftTwips(), ruhe);
    EXPECT_EQ(zentrierteSeite(), seite);
    panel.warten(500);
    EXPECT_EQ(o().HauptPic->leftTwips(), ruhe);
  }
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24051301", ""}));
}

TEST_F(Gesten, TerminatingDuringAGlideStopsTheMotionTimer) {
  zeige(1);
  wischen(imFenster(60), 80, 4, 5, 0);
  panel.warten(40);
  ASSERT_TRUE(o().TimerBewegung->enabled());
  Innen::beenden(panel.s());
  EXPECT_FALSE(o().TimerBewegung->enabled());
  const float stand = o().HauptPic->leftTwips();
  panel.warten(500);
  EXPECT_EQ(o().HauptPic->leftTwips(), stand) << "the strip went on moving after the end";
}

TEST_F(Gesten, AReleaseInTheSameMillisecondAsTheDirectionChoice) {
  zeige(4);
  const QPoint p = imFenster(400);
  panel.druecken(p);
  panel.warten(50);
  panel.bewegen(p + QPoint(-20, 0));  // the direction starts here, BTime = now
  panel.bewegen(p + QPoint(-50, 0));
  panel.loslassen(p + QPoint(-50, 0));  // ZeitDiff 1: V = 450 × 2 ÷ 1
  EXPECT_TRUE(b().Fliessen);
  EXPECT_FLOAT_EQ(b().Geschwindigkeit, -(54.0F * (2.0F - 0.7F) + 900 * 10) * 0.9F);
  ASSERT_TRUE(panel.ruhe());
  EXPECT_EQ(zentrierteSeite(), 1);
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Gesten, AFlickAcrossTheCounterWrapGlidesAsAnyOther) {
  // The drag's direction begins 10 ms before the tick counter passes 2^31 or 2^32 and the release
  // comes 5 ms after it. Oracle: the same swipe far from either boundary.
  auto wisch = [&](std::uint32_t grenze) {
    zeige(4);
    const QPoint von = imFenster(400);
    panel.druecken(von);
    panel.warten(10);
    panel.zeit.setTickCount(grenze - 10);
    QPoint p = von + QPoint(-20, 0);
    panel.bewegen(p);  // the direction starts here
    for (int i = 0; i < 3; ++i) {
      panel.warten(5);
      p += QPoint(-20, 0);
      panel.bewegen(p);
    }
    panel.loslassen(p);
    std::vector<float> bahn{o().HauptPic->leftTwips()};
    for (int t = 0; t < 10000 && o().TimerBewegung->enabled(); ++t) {
      panel.warten(1);
      bahn.push_back(o().HauptPic->leftTwips());
    }
    return bahn;
  };
  const std::vector<float> sonst = wisch(1000000);
  const int seite = zentrierteSeite();
  EXPECT_LT(seite, 4);  // a fast swipe towards newer months
  EXPECT_NE(seite, 0);
  for (std::uint64_t grenze : {std::uint64_t{1} << 31, std::uint64_t{1} << 32}) {
    SCOPED_TRACE(grenze);
    EXPECT_EQ(wisch(static_cast<std::uint32_t>(grenze)), sonst);
    EXPECT_EQ(zentrierteSeite(), seite);
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Gesten, AReleaseExactlyAtTheThresholdIsSlow) {
  // After the direction starts, 10 ms and n pixels: V = n × 15 × 2 ÷ 10; 10 pixels give 30.
  for (int n : {10, 11}) {
    SCOPED_TRACE(n);
    zeige(4);
    const QPoint p = imFenster(400);
    panel.druecken(p);
    panel.bewegen(p + QPoint(-20, 0));
    panel.warten(10);
    panel.bewegen(p + QPoint(-20 - n, 0));
    panel.loslassen(p + QPoint(-20 - n, 0));
    EXPECT_EQ(b().Fliessen, n == 11);
    ASSERT_TRUE(panel.ruhe());
  }
}

TEST_F(Gesten, OnTheStripBesideThePagesItDragsWithoutAKey) {
  const QPoint p = imFenster(1);  // the margin left of the centred page: the strip itself
  panel.druecken(p);
  EXPECT_EQ(b().GedrueckteTaste.wert(), 0);
  EXPECT_TRUE(b().MausUnten);
  wischen(p, 100, 10, 10, 500);
  ASSERT_TRUE(panel.ruhe());
  EXPECT_EQ(zentrierteSeite(), 1);
  EXPECT_EQ(gewaehlt(), 0);
}

TEST_F(Gesten, TouchFlicksAndTapsLikeTheMouse) {
  // The test owns the device; deleting it takes it off the window system's list again.
  const std::unique_ptr<QPointingDevice> besitz(QTest::createTouchDevice());
  QPointingDevice* geraet = besitz.get();
  QWindow* fenster = panel.s().windowHandle();
  auto ort = [&](QPoint p) { return panel.s().mapTo(panel.s().window(), p); };
  zeige(4);
  const QPoint von = imFenster(400);
  QTest::touchEvent(fenster, geraet).press(0, ort(von), fenster);
  for (int i = 1; i <= 3; ++i) {
    panel.warten(10);
    QTest::touchEvent(fenster, geraet).move(0, ort(von + QPoint(-20 * i, 0)), fenster);
  }
  QTest::touchEvent(fenster, geraet).release(0, ort(von + QPoint(-60, 0)), fenster);
  ASSERT_TRUE(panel.ruhe());
  EXPECT_EQ(zentrierteSeite(), 3);  // release speed 60, as with the mouse

  const QPoint tag = panel.tastenMitte(3, 15);  // 10 March 2024
  QTest::touchEvent(fenster, geraet).press(0, ort(tag), fenster);
  QTest::touchEvent(fenster, geraet).release(0, ort(tag), fenster);
  EXPECT_EQ(gewaehlt(), 315);
  EXPECT_EQ(o().DatumInd->text(), "10.03.2024");
}

}  // namespace
}  // namespace pym::test
