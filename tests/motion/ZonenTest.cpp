#include <gtest/gtest.h>

#include "motion/Zonen.h"

namespace pym {
namespace {

const StreifenGeometrie kStreifen{6990, 300, 3000, 45};
constexpr float P = 7290;

struct BereichFall {
  float strecke;
  int bereich;
};

TEST(Bereich, ZoneBoundariesLieAlongTheStrip) {
  const BereichFall faelle[] = {
      {-1500.5F, 0},         {-1500, 1},          {-0.5F, 1},
      {0, 3},                // page 6 centred
      {2795, 3},             {2796, 4},           {3645, 4},  // SeitenBreite ÷ 2.5 and half a Periode
      {3646, 5},             {4494, 5},           {4495, 6},
      {P, 6},                // page 5 centred: an odd multiple falls into the older slot's last zone
      {P + 1, 8},            {2 * P, 13},         // page 4 centred: its own slot
      {3 * P, 16},           {4 * P, 23},         {4 * P + 3646, 25},
      {5 * P, 26},           {5 * P + 1, 28},     {5 * P + 1500, 28},
      {5 * P + 1500.5F, 29},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Bereich(f.strecke, kStreifen).wert(), f.bereich) << "Strecke " << f.strecke;
}

TEST(Platz, RoundsHalvesToEvenAndDoesNotClamp) {
  EXPECT_EQ(Platz(2 * P, P).Platz.wert(), 2);  // 1.5 → 2
  EXPECT_EQ(Platz(3 * P, P).Platz.wert(), 2);  // 2.5 → 2
  EXPECT_FLOAT_EQ(Platz(3 * P, P).Rest, P);
  EXPECT_EQ(Platz(-0.14F * P, P).Platz.wert(), -1);
  EXPECT_NEAR(Platz(-0.14F * P, P).Rest, 0.86F * P, 0.01F);
  EXPECT_THROW(Platz(40000.0F * P, P), Laufzeitfehler);
}

struct FaktorFall {
  int bereich;
  float links, rechts, ruhe;
  bool schrittLinks = true, schrittRechts = true;
};

TEST(FaktorDerZone, FollowsTheTableForEachDirection) {
  // The large factors are the complements of the small ones, formed in single precision.
  const float f185 = 2.0F - 0.15F, f17 = 2.0F - 0.3F, f13 = 2.0F - 0.7F;
  const FaktorFall faelle[] = {
      {0, f185, 0.1F, -f185, true, false},
      {1, f185, 0.15F, -f185},
      {28, 0.15F, f185, f185},
      {29, 0.1F, f185, f185, false, true},
  };
  std::vector<FaktorFall> alle(std::begin(faelle), std::end(faelle));
  for (int s = 0; s <= 4; ++s) {
    alle.push_back({5 * s + 3, 0.7F, f13, f13});
    alle.push_back({5 * s + 4, 0.3F, f17, f17});
    alle.push_back({5 * s + 5, f17, 0.3F, -f17});
    alle.push_back({5 * s + 6, f13, 0.7F, -f13});
  }
  for (const auto& f : alle) {
    SCOPED_TRACE("Bereich " + std::to_string(f.bereich));
    const Zonenfaktor l = FaktorDerZone(f.bereich, -1), r = FaktorDerZone(f.bereich, 1),
                      z = FaktorDerZone(f.bereich, 0);
    EXPECT_EQ(l.Faktor, f.links);
    EXPECT_EQ(r.Faktor, f.rechts);
    EXPECT_EQ(z.Faktor, f.ruhe);
    EXPECT_EQ(l.Schritt, f.schrittLinks);
    EXPECT_EQ(r.Schritt, f.schrittRechts);
  }
  EXPECT_FLOAT_EQ(f185, 1.85F);
  EXPECT_FLOAT_EQ(f17, 1.7F);
  EXPECT_FLOAT_EQ(f13, 1.3F);
}

TEST(DragSchritt, PixelsToTheLeftInTheFourZonesOfAPage) {
  // One pixel (15 twips) to the left, ratio 2, Richtung −1: 0.7, 0.3, 1.7, 1.3 times 30 twips.
  const struct {
    float strecke, schritt;
  } faelle[] = {{2 * P + 10, 21}, {2 * P + 2800, 9}, {2 * P + 3650, 51}, {3 * P - 10, 39}};
  for (const auto& f : faelle) {
    const Zonenfaktor z = FaktorDerZone(Bereich(f.strecke, kStreifen), -1);
    EXPECT_FLOAT_EQ(DragSchritt(1000, 985, 2, z, -1), f.schritt) << "Strecke " << f.strecke;
  }
}

TEST(DragSchritt, NoStepAtRestAndInTheStiffEnds) {
  EXPECT_EQ(DragSchritt(1000, 985, 2, FaktorDerZone(13, 0), 0), 0.0F);
  EXPECT_EQ(DragSchritt(1000, 985, 2, FaktorDerZone(29, -1), -1), 0.0F);
  EXPECT_EQ(DragSchritt(985, 1000, 2, FaktorDerZone(0, 1), 1), 0.0F);
  EXPECT_FLOAT_EQ(DragSchritt(1000, 985, 2, FaktorDerZone(28, -1), -1), 4.5F);
  EXPECT_FLOAT_EQ(DragSchritt(985, 1000, 2, FaktorDerZone(29, 1), 1), -55.5F);
}

TEST(AmGummiband, NoStepLeadsPastTheBand) {
  const float ende = 5 * P + 1500;  // half a lead-in past the newest page
  const struct {
    float vorher, nachher, ergebnis;
  } faelle[] = {
      {4 * P, 5 * P + 1400, 5 * P + 1400},    // within the band: unchanged
      {4 * P, 9 * P, ende},                   // one step far past it: stopped at its edge
      {ende, ende + 0.5F, ende},
      {ende + 700, ende + 900, ende + 700},   // already beyond (a drag): no further out
      {ende + 700, ende + 300, ende + 300},   // inwards: unchanged, also beyond the edge
      {9 * P, 2 * P, 2 * P},
      {P, -1400, -1400},                      // the same before the oldest page
      {P, -4 * P, -1500},
      {-2200, -2300, -2200},
      {-2200, -1800, -1800},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(AmGummiband(f.vorher, f.nachher, kStreifen), f.ergebnis)
        << f.vorher << " -> " << f.nachher;
}

TEST(AufPixel, RoundsTowardsMinusInfinity) {
  EXPECT_EQ(AufPixel(-2954.9F, 15), -2955.0F);
  EXPECT_EQ(AufPixel(-2955.0F, 15), -2955.0F);
  EXPECT_EQ(AufPixel(29.9F, 15), 15.0F);
  EXPECT_EQ(AufPixel(-0.1F, 15), -15.0F);
  EXPECT_THROW(AufPixel(10, 0), Laufzeitfehler);
}

}  // namespace
}  // namespace pym
