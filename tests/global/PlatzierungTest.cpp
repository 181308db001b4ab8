/*
 * Checks PosObjekt and KorrekturTwipPix with objects and services held in memory. Each test first
 * sets up a panel, which fills f.umgebung, then places an object or converts a value and reads the
 * result from the object's fields or the return value. Runtime errors don't reach the test as
 * exceptions: they arrive as entries in f.berichte, with error number and procedure name. The
 * expected values rest on cutting down to whole pixels.
 */
#include <gtest/gtest.h>

#include "global/MGlobal.h"
#include "support/DiensteFixture.h"
#include "tests/global/TestObjekt.h"

namespace pym {
namespace {

using test::DiensteFixture;
using test::TestObjekt;

// GoogleTest builds a new fixture for each test, so variables, twips per pixel and reports from
// one test don't reach the next.
class PlatzierungTest : public ::testing::Test {
 protected:
  // Has to run before any placement. Tests that change the twips per pixel call it again before
  // they go on.
  void panel(const char* aufloesung, bool arabisch = false) {
    f.variablen.werte["parameter<.aufloesung>"] = aufloesung;
    f.variablen.werte["Ch-1.param_client<.arabisch>"] = arabisch ? "True" : "False";
    HoleAufloesung(f.umgebung, 1280);
  }
  // The call every placement of the initialisation makes: scale all four, standard design values.
  void platziere(Objekt& o, bool schrift, float breite = 0) {
    // The four zeros, in the order height, left, top, width, mean that no value is given, so the
    // object's own is scaled. The 8 is the smallest font size.
    PosObjekt(f.umgebung, o, 0, 0, 0, breite, schrift, 8, 1280, 15, 15, false);
  }
  static TestObjekt sprachText(float punkte, int ausrichtung = 0) {
    TestObjekt o("VWSIndex");
    o.schrift = punkte;
    // The assignment itself, whatever the text, gives the object a font class; left unset, the
    // property would raise 438.
    o.schriftKlasse = "";
    o.ausrichtung = Int16(ausrichtung);
    return o;
  }
  DiensteFixture f;
};

TEST_F(PlatzierungTest, OnTheDesignPanelNothingMovesButTheFontClassIsSet) {
  panel("1280");
  TestObjekt o = sprachText(18);
  // 1492.5 twips are 99.5 pixels. Cutting to whole pixels would give 1485, so the unchanged value
  // shows that the design panel skips the rounding too.
  o.links = 1492.5F;
  o.oben = 300;
  o.breite = 4005;
  o.hoehe = 555;
  platziere(o, true);
  EXPECT_EQ(*o.schriftKlasse, "LSU18");
  EXPECT_FLOAT_EQ(o.links, 1492.5F);
  EXPECT_FLOAT_EQ(o.oben, 300);
  EXPECT_FLOAT_EQ(o.breite, 4005);
  EXPECT_FLOAT_EQ(o.hoehe, 555);

  TestObjekt ohneSchrift = sprachText(18);
  platziere(ohneSchrift, false);
  EXPECT_EQ(*ohneSchrift.schriftKlasse, "");
  EXPECT_TRUE(f.berichte.empty());
}

TEST_F(PlatzierungTest, FontFollowsThePanelHeightButNotBelowTheMinimum) {
  struct Fall {
    const char* panel;
    float punkte;
    const char* klasse;
  };
  // On the 800 panel the height factor is 0.5859375: 12 points give 7.03 and are raised to 8,
  // while 20 give 11.72 and are cut to 11.
  for (const Fall& c : {Fall{"800", 12, "LSU8"}, Fall{"800", 20, "LSU11"},
                        Fall{"1024", 16, "LSU12"}, Fall{"1280", 13, "LSU13"}}) {
    panel(c.panel);
    TestObjekt o = sprachText(c.punkte);
    platziere(o, true);
    EXPECT_EQ(*o.schriftKlasse, c.klasse) << c.panel << " " << c.punkte;
    // A language-bound text takes its size through the class, not the font.
    EXPECT_FLOAT_EQ(*o.schrift, c.punkte);
  }
  panel("800");
  TestObjekt taste("Label");
  taste.schrift = 16;
  platziere(taste, true);
  // 16 × 0.5859375 is 9.375, cut to 9. The label has neither font class nor alignment, and the
  // empty report list shows that no 438 came of it.
  EXPECT_FLOAT_EQ(*taste.schrift, 9);
  EXPECT_TRUE(f.berichte.empty());
}

TEST_F(PlatzierungTest, RightToLeftPanelMirrorsOnlyThePlainAlignments) {
  struct Fall {
    bool arabisch, keineSpiegelung;
    int vorher, nachher;
  };
  // Plain alignments 0 to 2 move up by 3; 3 and 5 are already mirrored and must not move again.
  // The last two cases switch mirroring off, by the argument and by the panel.
  for (const Fall& c : {Fall{true, false, 0, 3}, Fall{true, false, 1, 4}, Fall{true, false, 2, 5},
                        Fall{true, false, 3, 3}, Fall{true, false, 5, 5},
                        Fall{true, true, 2, 2}, Fall{false, false, 2, 2}}) {
    panel("1024", c.arabisch);
    TestObjekt o = sprachText(16, c.vorher);
    PosObjekt(f.umgebung, o, 0, 0, 0, 0, true, 8, 1280, 15, 15, c.keineSpiegelung);
    EXPECT_EQ(*o.ausrichtung, c.nachher) << c.arabisch << c.keineSpiegelung << c.vorher;
  }
  // Mirroring belongs to the font step: without it the alignment stays.
  panel("1024", true);
  TestObjekt o = sprachText(16, 2);
  platziere(o, false);
  EXPECT_EQ(*o.ausrichtung, 2);
}

TEST_F(PlatzierungTest, ScaledCoordinatesAreCutDownToWholePixels) {
  panel("800");
  TestObjekt seite("PictureBox");
  seite.breite = 6990;
  seite.hoehe = 5000;
  seite.oben = 300;
  seite.links = -100;
  platziere(seite, false);
  EXPECT_FLOAT_EQ(seite.breite, 4365);  // int(6990 × 0.625 ÷ 15) × 15
  EXPECT_FLOAT_EQ(seite.hoehe, 2925);   // int(5000 × 0.5859375 ÷ 15) × 15
  EXPECT_FLOAT_EQ(seite.oben, 165);     // int(11.71875) × 15
  // −100 × 0.625 ÷ 15 is −4.17, which goes to −5 and so to −75; truncating toward zero would give
  // −60.
  EXPECT_FLOAT_EQ(seite.links, -75);    // int() goes down, also below zero

  // A screen of 12 twips per pixel: the raster is 12 × 12 ÷ 15 = 9.6 design twips.
  f.umgebung.dienste.twipsProPixelX = 12;
  panel("800");
  TestObjekt schmal("PictureBox");
  schmal.breite = 6990;
  platziere(schmal, false);
  EXPECT_FLOAT_EQ(schmal.breite, 455 * 12);  // int(6990 × 0.625 ÷ 9.6) × 12
}

TEST_F(PlatzierungTest, AGivenValueIsSetUnscaled) {
  panel("800");
  TestObjekt o("Label");
  o.breite = 3000;
  o.hoehe = 600;
  platziere(o, false, 2625);
  EXPECT_FLOAT_EQ(o.breite, 2625);
  EXPECT_FLOAT_EQ(o.hoehe, 345);  // int(600 × 0.5859375 ÷ 15) × 15, still scaled
  // Four different values expose swapped arguments. 111 is no multiple of 15, so a given value
  // isn't cut to whole pixels either.
  PosObjekt(f.umgebung, o, 111, 222, 333, 444, false, 8, 1280, 15, 15, false);
  EXPECT_FLOAT_EQ(o.hoehe, 111);
  EXPECT_FLOAT_EQ(o.links, 222);
  EXPECT_FLOAT_EQ(o.oben, 333);
  EXPECT_FLOAT_EQ(o.breite, 444);
}

TEST_F(PlatzierungTest, AMissingPropertyIsReportedAndTheObjectStillPlaced) {
  panel("800", true);
  TestObjekt bild("PictureBox");
  bild.breite = 6990;
  platziere(bild, true);
  EXPECT_FLOAT_EQ(bild.breite, 4365);
  // One report although font, font class and alignment are all missing: the first 438 ends the
  // font step, and the geometry is still placed. ASSERT, because the next lines index the list.
  ASSERT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(f.berichte[0].nummer, 438);
  EXPECT_EQ(f.berichte[0].prozedur, "PosObjekt");

  // Without an alignment the font class is still set.
  TestObjekt text = sprachText(20);
  text.ausrichtung.reset();
  text.breite = 6990;
  platziere(text, true);
  EXPECT_EQ(*text.schriftKlasse, "LSU11");
  EXPECT_FLOAT_EQ(text.breite, 4365);
  ASSERT_EQ(f.berichte.size(), 2u);
  EXPECT_EQ(f.berichte[1].nummer, 438);
}

TEST_F(PlatzierungTest, KorrekturTwipPixRoundsDownToWholePixels) {
  panel("1280");
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 44, true, 1280, 15, 15), 30);
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 44, false, 1280, 15, 15), 30);
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 45, true, 1280, 15, 15), 45);
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, -1, true, 1280, 15, 15), -15);
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 0, false, 1280, 15, 15), 0);
  // Only the Y value changes, so the calls with false move to the new raster and those with true
  // keep 15.
  f.umgebung.dienste.twipsProPixelY = 12;  // raster 9.6: int(9.6) × int(44 ÷ 9.6) = 9 × 4
  panel("1280");
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 44, false, 1280, 15, 15), 36);
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 44, true, 1280, 15, 15), 30);
  EXPECT_TRUE(f.berichte.empty());
}

TEST_F(PlatzierungTest, KorrekturTwipPixBeyondSixteenBitsIsReportedAndGivesZero) {
  panel("1280");
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 32767, true, 1280, 15, 15), 32760);
  // 40000 would round down to 39990, beyond 32767. The returned 0 looks like a genuine 0; only the
  // report tells them apart.
  EXPECT_EQ(KorrekturTwipPix(f.umgebung, 40000, true, 1280, 15, 15), 0);
  ASSERT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(f.berichte[0].nummer, 6);
  EXPECT_EQ(f.berichte[0].prozedur, "KorrekturTwipPix");
}

}  // namespace
}  // namespace pym
