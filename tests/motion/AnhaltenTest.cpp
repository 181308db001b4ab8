// The one reset of motion, and the centring answer read through the strip alone, with the strip in
// memory.
#include <gtest/gtest.h>

#include "Streifenstand.h"
#include "motion/Mittig.h"

namespace pym::test {
namespace {

using Anhalten = Streifenstand;
using MittigeSeiteAmStreifen = Streifenstand;

TEST_F(Anhalten, AGlideStopsWhereItIsAndItsValuesAreACreatedControls) {
  ASSERT_NO_FATAL_FAILURE(gleitetZwischenSeiten());
  const float links = streifen.links;

  Prozedur p(u, "StartLet");
  bewegung.Anhalten(p);
  const Bewegungswerte frisch;
  EXPECT_FALSE(timer->enabled());
  EXPECT_EQ(streifen.links, links);
  EXPECT_EQ(b.Zustand, Geste::Ruhe);
  EXPECT_EQ(b.Geschwindigkeit, frisch.Geschwindigkeit);
  EXPECT_EQ(b.Richtung, frisch.Richtung);
  EXPECT_EQ(b.LetzterPlatz, frisch.LetzterPlatz);
  EXPECT_EQ(b.Wendungen, frisch.Wendungen);
  EXPECT_EQ(b.HauptPicLinks, frisch.HauptPicLinks);
  // The geometry and the tuning stay as set.
  EXPECT_EQ(b.SeitenBreite, 6990.0F);
  EXPECT_EQ(b.VerhaeltnisPixelMaus, 2.0F);
  ASSERT_TRUE(zeit.bisRuhe(1000));
  EXPECT_EQ(streifen.links, links) << "no tick moved it afterwards";
  EXPECT_TRUE(berichte.empty());
}

TEST_F(Anhalten, APointerStillHeldKeepsItsPressAndItsNextMoveIsMeasuredFromThere) {
  ASSERT_NO_FATAL_FAILURE(ziehtAufSeiteVier());
  const float druck = b.MausRGX;

  Prozedur p(u, "InitLet");
  bewegung.Anhalten(p);
  EXPECT_EQ(b.Zustand, Geste::Gedrueckt) << "the drag is over, the pointer is still down";
  EXPECT_EQ(b.MausRGX, druck);
  // Within the 4-pixel threshold of the press: still a press, not a drag.
  b.MausBewegen(0, druck - streifen.links - 3 * kTpp);
  EXPECT_EQ(b.Zustand, Geste::Gedrueckt);
  b.MausBewegen(0, druck - streifen.links - 5 * kTpp);
  EXPECT_EQ(b.Zustand, Geste::Ziehen);
  EXPECT_TRUE(berichte.empty());
}

TEST_F(MittigeSeiteAmStreifen, TheCentredPageIsReadFromTheStripAlone) {
  for (int n = 0; n <= 5; ++n) {
    stelle(n);
    EXPECT_EQ(MittigeSeite(streifen, kTpp), 6 - n) << "Strecke " << n << " periods";
    EXPECT_TRUE(Mittig(streifen, 6 - n, kTpp));
  }
  stelle(2.5);
  EXPECT_EQ(MittigeSeite(streifen, kTpp), 0) << "between pages";
  stelle(1.0);
  streifen.fehlt = Streifenmodell::Fehlt::Seiten;
  EXPECT_EQ(MittigeSeite(streifen, kTpp), 0) << "before the pages exist";
}

}  // namespace
}  // namespace pym::test
