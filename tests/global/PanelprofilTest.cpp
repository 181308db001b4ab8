#include <gtest/gtest.h>

#include "global/Panelprofil.h"

namespace pym {
namespace {

struct Fall {
  int breite;
  float twipsProPixel;
  float hoehe, korrX, korrY;
  int oben, tBreite, tHoehe, abstand, rahmen;
  float listenBreite;
  float seitenBreite, seitenAbstand, vorlauf;
};

void pruefen(const Fall& f) {
  SCOPED_TRACE(testing::Message() << f.breite << " pixels at " << f.twipsProPixel << " twips");
  const Panelprofil p = Profil(f.breite, f.twipsProPixel, f.twipsProPixel);
  EXPECT_EQ(p.breite, f.breite);
  EXPECT_EQ(p.hoehe, f.hoehe);
  EXPECT_FLOAT_EQ(p.korr.x, f.korrX);
  EXPECT_FLOAT_EQ(p.korr.y, f.korrY);
  EXPECT_EQ(p.tastenOben, f.oben);
  EXPECT_EQ(p.tastenBreite, f.tBreite);
  EXPECT_EQ(p.tastenHoehe, f.tHoehe);
  EXPECT_EQ(p.tastenAbstand, f.abstand);
  EXPECT_EQ(p.rahmenBreite, f.rahmen);
  EXPECT_EQ(p.listenBreite, f.listenBreite);
  EXPECT_FLOAT_EQ(p.streifen.SeitenBreite, f.seitenBreite);
  EXPECT_FLOAT_EQ(p.streifen.SeitenAbstand, f.seitenAbstand);
  EXPECT_FLOAT_EQ(p.streifen.Vorlauf, f.vorlauf);
  EXPECT_EQ(p.streifen.Rand, 0.0F);
}

// The three shipped panels as they have always been laid out: the 800 panel with its own grid, a
// fixed shift list and pages scaled down; 1024 with the design grid cut to its pixels; 1280 the
// design itself. Any other width by the rule: a 4:3 panel, the design grid at
// int(twips × factor ÷ 15) × 15, a bevel of 2 × factor pixels rounded, pages never narrower than
// the design's and, wider, page, gap and lead-in cut to whole pixels like the grid.
TEST(Profil, TheShippedWidthsKeepTheirLayoutAndAnyOtherFollowsTheRule) {
  for (const Fall& f : {
           Fall{800, 15, 600, 0.625F, 0.5859375F, 660, 585, 540, 45, 1, 2625, 4368.75F, 187.5F,
                1875},
           Fall{1024, 15, 768, 0.8F, 0.75F, 855, 765, 720, 30, 2, 0, 6990, 300, 3000},
           Fall{1280, 15, 1024, 1, 1, 1140, 960, 960, 45, 2, 0, 6990, 300, 3000},
           // 534.4, 480, 450 and 22.5 twips: 35, 32, 30 and 1 whole pixels.
           Fall{640, 15, 480, 0.5F, 0.46875F, 525, 480, 450, 15, 1, 0, 6990, 300, 3000},
           // Factor 683/640 across, 1024.5/1024 down: 1140.6, 1024.5, 960.5 and 48.0 twips; page,
           // gap and lead-in 7459.6, 320.2 and 3201.6 twips: 497, 21 and 213 whole pixels.
           Fall{1366, 15, 1024.5F, 1.0671875F, 1.00048828F, 1140, 1020, 960, 45, 2, 0, 7455, 315,
                3195},
           Fall{1920, 15, 1440, 1.5F, 1.40625F, 1590, 1440, 1350, 60, 3, 0, 10485, 450, 4500},
       })
    pruefen(f);
}

// On a screen of 10 twips per pixel (144 dpi) a design pixel is 100/15 twips: the grid is cut to
// those pixels and counted in the screen's; the 800 and 1280 grids are design values and stay.
TEST(Profil, OnAnotherScreenTheGridIsCutToItsPixelsExceptTheDesignedOnes) {
  for (const Fall& f : {
           Fall{800, 10, 600, 0.625F, 0.5859375F, 660, 585, 540, 45, 1, 2625, 4368.75F, 187.5F,
                1875},
           // 128.25, 115.2, 108 and 5.4 pixels of 100/15 twips.
           Fall{1024, 10, 768, 0.8F, 0.75F, 1280, 1150, 1080, 50, 2, 0, 6990, 300, 3000},
           Fall{1280, 10, 1024, 1, 1, 1140, 960, 960, 45, 2, 0, 6990, 300, 3000},
       })
    pruefen(f);
}

}  // namespace
}  // namespace pym
