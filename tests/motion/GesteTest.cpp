// The gesture state: every rule of the transition table, run on the motion members with the strip
// in memory, ends in a state the rule names, with the flags of that state; and the outcomes that
// the data decide (threshold, snap) each happen.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Streifenstand.h"
#include "motion/Geste.h"

namespace pym::test {
namespace {

using Gestenlauf = Streifenstand;

std::string Text(Zeigereingabe e) {
  switch (e) {
    case Zeigereingabe::Druecken: return "press";
    case Zeigereingabe::Bewegen: return "move";
    case Zeigereingabe::Loslassen: return "release";
    case Zeigereingabe::Takt: return "tick";
    case Zeigereingabe::Zentrieren: return "centre";
  }
  return "?";
}

TEST(Gestenregel, OneRuleForEveryStateAndInput) {
  std::set<std::pair<int, int>> paare;
  for (const Gestenregel& r : kGestenregeln) {
    paare.insert({static_cast<int>(r.von), static_cast<int>(r.ein)});
    EXPECT_EQ(&RegelFuer(r.von, r.ein), &r) << Name(r.von) << " " << Text(r.ein);
  }
  EXPECT_EQ(paare.size(), kGestenregeln.size());
}

// Each input as the control delivers it: a press and a release in the strip's frame, a move 8
// pixels left of the press, a tick, centring page 3.
void Ausloesen(Bewegungseinblick& b, const Streifenlage& streifen, Zeigereingabe e) {
  switch (e) {
    case Zeigereingabe::Druecken: b.MausRunter(0, 20000); break;
    case Zeigereingabe::Bewegen: b.MausBewegen(0, b.MausRGX - streifen.left() - 8 * kTpp); break;
    case Zeigereingabe::Loslassen: b.MausRauf(0, 20000); break;
    case Zeigereingabe::Takt: b.TimerBewegung_Timer(); break;
    case Zeigereingabe::Zentrieren: {
      Int16 seite = 3;
      b.PositionierenKalender(seite);
      break;
    }
  }
}

TEST_F(Gestenlauf, EveryRuleEndsInAStateItNamesWithThatStatesFlags) {
  for (const Gestenregel& r : kGestenregeln) {
    SCOPED_TRACE(std::string(Name(r.von)) + " " + Text(r.ein));
    stelle(2.3);  // between pages: a glide tick goes on
    b.MausRGX = streifen.links + 20000;
    b.LetztesX = b.MausRGX;
    b.Richtung = -1;
    b.Geschwindigkeit = -400;
    b.Uebergehen(r.von);
    Ausloesen(b, streifen, r.ein);
    EXPECT_TRUE(b.Zustand == r.nach || b.Zustand == r.oder) << "ended " << Name(b.Zustand);
    EXPECT_EQ(b.MausUnten, FlagsDer(b.Zustand).MausUnten);
    EXPECT_EQ(b.Verschoben, FlagsDer(b.Zustand).Verschoben);
    timer->setEnabled(false);
  }
  EXPECT_TRUE(berichte.empty());
}

TEST_F(Gestenlauf, APressBecomesADragBeyondFourPixels) {
  stelle(2.0);
  b.MausRunter(0, 20000);
  EXPECT_EQ(b.Zustand, Geste::Gedrueckt);
  b.MausBewegen(0, 20000 - 4 * kTpp);
  EXPECT_EQ(b.Zustand, Geste::Gedrueckt);
  b.MausBewegen(0, 20000 - 5 * kTpp);
  EXPECT_EQ(b.Zustand, Geste::Ziehen);
}

TEST_F(Gestenlauf, ATapEndsAtRest) {
  stelle(2.0);
  b.MausRunter(0, 20000);
  b.MausRauf(0, 20000);
  EXPECT_EQ(b.Zustand, Geste::Ruhe);
  EXPECT_FALSE(timer->enabled());
}

TEST_F(Gestenlauf, AReleasedDragGlidesUntilTheSnap) {
  stelle(2.3);
  b.MausRunter(0, 20000);
  for (int i = 1; i <= 10; ++i) {
    zeit.vergehen(10);
    b.MausBewegen(0, 20000 - 30.0F * kTpp * static_cast<float>(i));
  }
  b.MausRauf(0, 20000 - 300 * kTpp);
  EXPECT_EQ(b.Zustand, Geste::Gleiten);
  EXPECT_TRUE(timer->enabled());
  ASSERT_TRUE(zeit.bisRuhe(10000));
  EXPECT_EQ(b.Zustand, Geste::Ruhe);
  EXPECT_NE(zentrierteSeite(), 0);
}

TEST_F(Gestenlauf, APressDuringAGlideDragsAtOnceAndMovesIgnoreTheStateAfterTheRelease) {
  ASSERT_NO_FATAL_FAILURE(gleitetZwischenSeiten());
  b.MausRunter(0, 20000);
  EXPECT_EQ(b.Zustand, Geste::Ziehen);
  EXPECT_FALSE(timer->enabled());
  const float vorher = streifen.links;
  b.MausBewegen(0, 20000 - 2 * kTpp);  // within the threshold, and yet the strip follows
  b.MausBewegen(0, 20000 - 4 * kTpp);
  EXPECT_LT(streifen.links, vorher);
  b.MausRauf(0, 20000 - 4 * kTpp);
  ASSERT_TRUE(zeit.bisRuhe(10000));
  const float ruhe = streifen.links;
  b.MausBewegen(0, 0);  // the pointer is up: a move does nothing
  EXPECT_EQ(streifen.links, ruhe);
  EXPECT_EQ(b.Zustand, Geste::Ruhe);
}

TEST_F(Gestenlauf, ACentringDuringADragLeavesThePointerPressed) {
  ASSERT_NO_FATAL_FAILURE(ziehtAufSeiteVier());
  Int16 seite = 2;
  b.PositionierenKalender(seite);
  EXPECT_EQ(b.Zustand, Geste::Gedrueckt);
  EXPECT_EQ(zentrierteSeite(), 2);
  b.MausRauf(0, 20000 - 10 * kTpp);
  EXPECT_EQ(b.Zustand, Geste::Ruhe);
  EXPECT_EQ(zentrierteSeite(), 2);  // no glide: the drag was over
}

TEST_F(Gestenlauf, APressDuringADragAnchorsTheDragAtTheNewPress) {
  // A press handled while a drag is under way (inside the drag's own event processing) starts
  // the measurement from where it was made, as every press does.
  ASSERT_NO_FATAL_FAILURE(ziehtAufSeiteVier());
  const float links = streifen.links;
  b.MausRunter(0, 18000);
  EXPECT_EQ(b.Zustand, Geste::Ziehen);
  EXPECT_EQ(b.MausRGX, links + 18000);
  EXPECT_EQ(b.LetztesX, links + 18000);
  EXPECT_EQ(b.HauptPicLinks, links);
}

TEST_F(Gestenlauf, AStrayReleaseDuringAGlideLetsItGlideOnToAPage) {
  ASSERT_NO_FATAL_FAILURE(gleitetZwischenSeiten());
  b.MausRauf(0, 20000);
  EXPECT_EQ(b.Zustand, Geste::Gleiten);
  EXPECT_TRUE(b.Verschoben);
  EXPECT_TRUE(timer->enabled()) << "the release stopped the glide between pages";
  ASSERT_TRUE(zeit.bisRuhe(10000));
  EXPECT_EQ(b.Zustand, Geste::Ruhe);
  EXPECT_NE(zentrierteSeite(), 0);
}

TEST_F(Gestenlauf, AStaleTickWhileThePointerIsPressedLeavesThePressAlone) {
  // The press stopped the glide, but a tick already on its way still arrives: it must neither set
  // the glide going again nor snap the strip from under the finger.
  // Fast between pages the tick would go on; slow at a page it would snap.
  const std::pair<double, float> faelle[] = {{2.3, -400.0F}, {2.0, -10.0F}};
  for (const auto& [s, v] : faelle) {
    SCOPED_TRACE(s);
    stelle(s);
    b.Geschwindigkeit = v;
    b.Richtung = -1;
    b.MausRunter(0, 20000);
    ASSERT_EQ(b.Zustand, Geste::Gedrueckt);
    b.TimerBewegung_Timer();
    EXPECT_EQ(b.Zustand, Geste::Gedrueckt);
    EXPECT_TRUE(b.MausUnten);
    EXPECT_FALSE(timer->enabled());
    b.MausRauf(0, 20000);
    EXPECT_EQ(b.Zustand, Geste::Ruhe);
  }
}

// A drag from rest measures its release speed from its own start. A glide that paging cut short
// leaves its direction behind; a flick the same way must not be measured from the start of that
// earlier drag, whose time depends on how long ago it was.
TEST_F(Gestenlauf, AFlickAfterPagingCutAGlideShortIsMeasuredFromItsOwnStart) {
  std::vector<float> geschwindigkeiten;
  for (const std::uint32_t pause : {0U, 5000U}) {
    SCOPED_TRACE(pause);
    ASSERT_NO_FATAL_FAILURE(gleitetZwischenSeiten());
    Int16 seite = 3;
    b.PositionierenKalender(seite);
    zeit.vergehen(pause);
    b.MausRunter(0, 20000);
    for (int i = 1; i <= 5; ++i) {
      zeit.vergehen(8);
      b.MausBewegen(0, 20000 - static_cast<float>(i) * 20 * kTpp);
    }
    b.MausRauf(0, 20000 - 100 * kTpp);
    geschwindigkeiten.push_back(b.Geschwindigkeit);
    timer->setEnabled(false);
  }
  EXPECT_EQ(geschwindigkeiten[0], geschwindigkeiten[1]);
}

}  // namespace
}  // namespace pym::test
