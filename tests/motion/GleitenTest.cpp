#include <gtest/gtest.h>

#include "motion/Gleiten.h"

namespace pym {
namespace {

const StreifenGeometrie kStreifen{6990, 300, 3000, 45};

TEST(FreiesGleitenEndet, WhenSlowOrWhenAnEndPageIsInTheWindow) {
  const struct {
    float v, links;
    bool endet;
  } faelle[] = {
      {100, -20000, false},  {-100, -20000, false}, {99.9F, -20000, true}, {-99.9F, -20000, true},
      {500, -3000, false},   {500, -2999, true},    // the oldest page's left edge in the window
      {-500, -39450, false}, {-500, -39451, true},  // the newest page's left edge out of it
  };
  for (const auto& f : faelle)
    EXPECT_EQ(FreiesGleitenEndet(f.v, f.links, kStreifen), f.endet) << f.v << " at " << f.links;
}

TEST(Bremsfaktor, BrakesHarderAfterEveryTurn) {
  const struct {
    float f;
    int wendungen;
    float ergebnis;
  } faelle[] = {
      {0.7F, 0, 0.7F * 0.65F}, {0.7F, 1, 0.7F * 0.4F},  {0.7F, 2, 0.7F * 0.25F},
      {0.7F, 7, 0.7F * 0.25F}, {-0.3F, 0, -0.3F * 0.65F}, {0.99F, 1, 0.99F * 0.4F},
      {1.0F, 0, 1.0F},         {-1.0F, 2, -1.0F},        {1.3F, 0, 1.3F},
      {-1.7F, 1, -1.7F},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Bremsfaktor(f.f, f.wendungen), f.ergebnis) << f.f << ", " << f.wendungen;
}

TEST(StillstandSchieben, PushesAgainstTheDirection) {
  const struct {
    float v;
    int richtung;
    float neuV;
    int neuRichtung;
  } faelle[] = {
      {0.5F, -1, 100, 1},  {-0.99F, 1, -100, -1}, {0, 0, -100, -1},
      {1.0F, -1, 1.0F, -1}, {-1.0F, 1, -1.0F, 1},  {30, 1, 30, 1},
  };
  for (const auto& f : faelle) {
    float v = f.v;
    Int16 r = f.richtung;
    StillstandSchieben(v, r);
    EXPECT_EQ(v, f.neuV) << f.v << ", " << f.richtung;
    EXPECT_EQ(r.wert(), f.neuRichtung) << f.v << ", " << f.richtung;
  }
}

TEST(Entscheide, GoOnTurnOrSnap) {
  using G = GleitSchritt;
  const struct {
    float v, rest;
    int wendungen;
    bool gewechselt;
    G ergebnis;
  } faelle[] = {
      {50, 10, 0, true, G::Weiter},       {-50, 7000, 1, true, G::Weiter},  // fast: on, even near a page
      {60, 10, 2, true, G::Einrasten},    // after two reversals speed no longer counts
      {49, 3000, 0, true, G::Wenden},     {-49, 3000, 1, true, G::Wenden},
      {49, 3000, 1, false, G::Weiter},    {20, 3000, 2, true, G::Weiter},   // no third reversal
      {49, 250, 0, true, G::Einrasten},   {49, 251, 0, true, G::Wenden},
      {49, 6830, 1, true, G::Einrasten},  {49, 6829, 1, true, G::Wenden},
      {-10, -50, 0, true, G::Einrasten},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Entscheide(f.v, f.rest, f.wendungen, f.gewechselt, 7080, 1), f.ergebnis)
        << f.v << ", Rest " << f.rest << ", " << f.wendungen;
  // The snap limits scale with the panel.
  EXPECT_EQ(Entscheide(10, 200, 0, true, 4425, 0.625F), G::Wenden);
}

TEST(Einrasten, ThePageFollowsThePositionWithinTheStrip) {
  const struct {
    float links;
    int n;
  } faelle[] = {
      {-2955, 0},      {1000, 0},        // glided past the oldest page: still page 6
      {-3644, 0},      {-3646, 1},       // half a Periode from the strip's 0 (not from the page)
      {-2955 - 2 * 7290.0F, 2},
      {-39405, 5},     {-50000, 5},      // past the newest page: page 1
  };
  for (const auto& f : faelle) EXPECT_EQ(EinrastPlatz(f.links, 7290).wert(), f.n) << f.links;
}

TEST(Einrasten, LeftCentresThePageOnWholePixels) {
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(EinrastLinks(n, kStreifen, 15), -(7290.0F * n + 2955));
  // An 800-pixel panel: the geometry scaled by 0.625 does not fall on whole pixels.
  const StreifenGeometrie klein{4368.75F, 187.5F, 1875, 28.125F};
  const float exakt = -(4556.25F * 2 + 1875 - 28.125F);
  const float links = EinrastLinks(2, klein, 15);
  EXPECT_EQ(links, -10965.0F);
  EXPECT_LE(links, exakt);
  EXPECT_GT(links, exakt - 15);
}

}  // namespace
}  // namespace pym
