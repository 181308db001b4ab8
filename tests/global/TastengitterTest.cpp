// The day-key grid laid onto a page of whole pixels: each edge the design scaled to the page,
// rounded on its own. The oracle is the design grid in twips (keys 960 square, 45 apart, the first
// row at 1140 on a 6990 × 7125 page) scaled in double precision.
#include <gtest/gtest.h>

#include <cmath>

#include "global/Tastengitter.h"

namespace pym {
namespace {

double entwurfX(int twips, int seiteBreite) { return twips * seiteBreite / 6990.0; }
double entwurfY(int twips, int seiteHoehe) { return twips * seiteHoehe / 7125.0; }

TEST(Tastengitter, OnTheDesignPageTheKeysAreTheDesignsToThePixel) {
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(Tastenspalte(i, 466).beginn, 67 * (i - 1)) << i;
    EXPECT_EQ(Tastenspalte(i, 466).ende, 67 * (i - 1) + 64) << i;
  }
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Tastenzeile(i, 475).beginn, 76 + 67 * (i - 1)) << i;
    EXPECT_EQ(Tastenzeile(i, 475).ende, 76 + 67 * (i - 1) + 64) << i;
  }
}

// On the 640-pixel page (233 × 222) the column step of 33.5 pixels alternates 34 and 33, so
// Saturday starts at 201 (a uniform whole step of 33 would put it at 198), and the grid's first row
// starts at 36 (the design's 35.5), its last ends on the page's bottom edge.
TEST(Tastengitter, OnTheSmallestPageTheStepAlternatesAndNothingAddsUp) {
  const int links[] = {0, 34, 67, 101, 134, 168, 201};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(Tastenspalte(i, 233).beginn, links[i - 1]) << i;
    EXPECT_EQ(Tastenspalte(i, 233).ende, links[i - 1] + 32) << i;
  }
  EXPECT_EQ(Tastenzeile(1, 222).beginn, 36);
  EXPECT_EQ(Tastenzeile(6, 222).ende, 222);
}

// On every page from the smallest panel's to beyond the largest's: each edge lies within half a
// pixel of the design scaled, the grid ends on the page's right and bottom edges, and neighbouring
// keys keep at least a pixel between them.
TEST(Tastengitter, EveryEdgeIsTheNearestPixelToTheDesignScaledOnAnyPage) {
  for (int breite = 233; breite <= 1100; ++breite) {
    for (int i = 1; i <= 7; ++i) {
      const Tastenband b = Tastenspalte(i, breite);
      EXPECT_LE(std::abs(b.beginn - entwurfX(1005 * (i - 1), breite)), 0.5) << breite << " " << i;
      EXPECT_LE(std::abs(b.ende - entwurfX(1005 * (i - 1) + 960, breite)), 0.5) << breite << " " << i;
      if (i > 1) {
        EXPECT_GE(b.beginn, Tastenspalte(i - 1, breite).ende + 1) << breite << " " << i;
      }
    }
    EXPECT_EQ(Tastenspalte(7, breite).ende, breite);
  }
  for (int hoehe = 222; hoehe <= 1100; ++hoehe) {
    for (int i = 1; i <= 6; ++i) {
      const Tastenband b = Tastenzeile(i, hoehe);
      EXPECT_LE(std::abs(b.beginn - entwurfY(1140 + 1005 * (i - 1), hoehe)), 0.5) << hoehe << " " << i;
      EXPECT_LE(std::abs(b.ende - entwurfY(2100 + 1005 * (i - 1), hoehe)), 0.5) << hoehe << " " << i;
      if (i > 1) {
        EXPECT_GE(b.beginn, Tastenzeile(i - 1, hoehe).ende + 1) << hoehe << " " << i;
      }
    }
    EXPECT_EQ(Tastenzeile(6, hoehe).ende, hoehe);
  }
}

}  // namespace
}  // namespace pym
