// The key grid and the hit test that inverts it, on the metrics of both panel families.
#include <gtest/gtest.h>

#include "calendar/TastenRaster.h"
#include "core/Laufzeitfehler.h"
#include "support/DiensteFixture.h"

namespace pym {
namespace {

// The pitch is 45 + 960 = 1005 both across and down, so key n starts at ((n - 1) % 7) * 1005 and
// 1140 + ((n - 1) / 7) * 1005. The literal numbers in the tables below follow from these values
// and must be recomputed when one changes.
TastenRaster Raster1280() {
  TastenRaster r;
  r.TastenOben = 1140;
  r.TastenAbstand = 45;
  r.TastenBreite = 960;
  r.TastenHoehe = 960;
  r.SchriftNormal = 16;
  r.SchriftSchicht = 20;
  return r;
}

// Keys here are not square: the pitch is 630 across but 585 down, so a mix-up of the two axes
// shows on this grid, while equal pitches hide it on the large one.
TastenRaster Raster800() {
  TastenRaster r;
  r.TastenOben = 660;
  r.TastenAbstand = 45;
  r.TastenBreite = 585;
  r.TastenHoehe = 540;
  r.SchriftNormal = 9;
  r.SchriftSchicht = 12;
  return r;
}

struct RechteckFall {
  int n;
  int x1, y1, x2, y2;
};

TEST(TastenRaster, RectanglesOnTheLargeGrid) {
  const TastenRaster r = Raster1280();
  const RechteckFall faelle[] = {
      {1, 0, 1140, 960, 2100},         // Sunday of row 1 starts at the page edge
      {7, 6030, 1140, 6990, 2100},     // Saturday of row 1 ends at the page's right edge
      {8, 0, 2145, 960, 3105},         // row 2
      {42, 6030, 6165, 6990, 7125},    // last row ends at the page bottom
  };
  for (const auto& f : faelle) {
    const TastenRechteck k = r.rechteck(f.n);
    EXPECT_EQ(k.x1, f.x1) << "key " << f.n;
    EXPECT_EQ(k.y1, f.y1) << "key " << f.n;
    EXPECT_EQ(k.x2, f.x2) << "key " << f.n;
    EXPECT_EQ(k.y2, f.y2) << "key " << f.n;
  }
}

// Key 42 is column 6, row 5 counted from zero, which gives 3780, 3585 to 4365, 4125.
TEST(TastenRaster, TheLastKeysRectangleOnTheSmallGrid) {
  const TastenRechteck k = Raster800().rechteck(42);
  EXPECT_EQ(k.x1, 6 * (45 + 585));
  EXPECT_EQ(k.y1, 660 + 5 * (45 + 540));
  EXPECT_EQ(k.x2, 6 * (45 + 585) + 585);
  EXPECT_EQ(k.y2, 660 + 5 * (45 + 540) + 540);
}

// Keys count from 1 to 42; the numbers just outside either end raise error 9 instead of yielding a
// rectangle beyond the page.
TEST(TastenRaster, NoKeyOutsideTheGrid) {
  const TastenRaster r = Raster1280();
  for (int n : {0, 43, -1}) {
    try {
      r.rechteck(n);
      ADD_FAILURE() << "key " << n << " has a rectangle";
    } catch (const Laufzeitfehler& f) {
      EXPECT_EQ(f.nummer(), 9);
    }
  }
}

TEST(TastenRaster, TheDigitLookFollowsTheState) {
  const TastenRaster r = Raster1280();
  EXPECT_EQ(r.look(1).schrift, 16);
  EXPECT_EQ(r.look(1).farbe, 0x000000u);
  EXPECT_EQ(r.look(2).schrift, 20);
  EXPECT_EQ(r.look(2).farbe, 0xFFFFFFu);
  // States other than 1 and 2 share the grey digit in the normal size, negative ones included.
  for (int s : {0, 3, -1}) {
    EXPECT_EQ(r.look(s).schrift, 16) << "state " << s;
    EXPECT_EQ(r.look(s).farbe, 0x808080u) << "state " << s;
  }
}

// The coordinates are floats so that a point half a unit inside an edge can be tested; taste 0
// means that no key is hit.
struct TrefferFall {
  float x, y;
  int taste;
  const char* warum;
};

// All four edges of a key are exclusive: x = 1005 misses key 2 and 1005.5 hits it. A hit is (row -
// 1) * 7 + column, so 4500, 4500 lies in column 5 (4020 to 4980) and row 4 (4155 to 5115), giving
// 3 * 7 + 5 = 26.
TEST(WelcheTaste, OnTheLargeGrid) {
  test::DiensteFixture dienste;
  const TastenRaster r = Raster1280();
  const TrefferFall faelle[] = {
      {480, 1600, 1, "inside key 1"},
      {1500, 1600, 2, "inside key 2"},
      {6500, 6500, 42, "inside key 42"},
      {980, 1600, 0, "horizontal gap between keys 1 and 2"},
      {480, 2120, 0, "vertical gap between rows 1 and 2"},
      {0, 1600, 0, "left edge of column 1"},
      {-10, 1600, 0, "left of the grid"},
      {960, 1600, 0, "right edge of key 1"},
      {1005, 1600, 0, "left edge of key 2"},
      {1005.5F, 1600, 2, "just inside key 2"},
      {6990, 1600, 0, "right edge of column 7"},
      {7200, 1600, 0, "right of the grid"},
      {480, 1140, 0, "top edge of row 1"},
      {480, 500, 0, "caption band above the grid"},
      {480, 1140.5F, 1, "just below the top edge"},
      {480, 7125, 0, "bottom edge of row 6"},
      {480, 7000, 36, "row 6 also when the month has 35 cells"},
      {4500, 4500, 26, "row 4, column 5"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(WelcheTaste(dienste.umgebung, r, 300, f.x, f.y).wert(), f.taste) << f.warum << " (" << f.x << ", " << f.y << ")";
}

TEST(WelcheTaste, OnTheSmallGrid) {
  test::DiensteFixture dienste;
  const TastenRaster r = Raster800();
  const TrefferFall faelle[] = {
      {300, 900, 1, "inside key 1"},
      {600, 900, 0, "gap after column 1"},
      {640, 900, 2, "inside key 2"},
      {6 * 630 + 300, 660 + 5 * 585 + 270, 42, "inside key 42"},
      {300, 660 + 540 + 20, 0, "gap below row 1"},
      {300, 660 + 6 * 585, 0, "below the grid"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(WelcheTaste(dienste.umgebung, r, 100, f.x, f.y).wert(), f.taste) << f.warum << " (" << f.x << ", " << f.y << ")";
}

// Column 2 would run from 20045 to 40045, past 32767. The point at x = 30000 lies right of column
// 1, so the search needs that bound; the overflow reaches the caller as key 0 and one report, not
// as an exception.
TEST(WelcheTaste, OverflowOfABoundIsReported) {
  test::DiensteFixture dienste;
  TastenRaster r = Raster1280();
  r.TastenBreite = 20000;  // the bound of column 2 leaves 16 bits
  EXPECT_EQ(WelcheTaste(dienste.umgebung, r, 100, 30000, 1600).wert(), 0);
  ASSERT_EQ(dienste.berichte.size(), 1u);
  EXPECT_EQ(dienste.berichte[0].nummer, 6);
  EXPECT_EQ(dienste.berichte[0].prozedur, "WelcheTaste");
  // Column 1 is found before any bound overflows.
  EXPECT_EQ(WelcheTaste(dienste.umgebung, r, 100, 480, 1600).wert(), 1);
  // Still the one report of the first call.
  EXPECT_EQ(dienste.berichte.size(), 1u);
}

}  // namespace
}  // namespace pym
