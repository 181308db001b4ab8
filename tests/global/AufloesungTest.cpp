/*
 * Tests HoleAufloesung, which turns the panel width in a host variable into Aufloesung, its text
 * and the scale factors KorrX and KorrY, and reads the right-to-left flag from a second variable.
 * panel() stores a width and runs the function; the tests then look at f.umgebung.global and
 * f.berichte. The global state lives on from call to call within a test, and the tests of kept
 * values build on that: they read a good value first and a broken one after it.
 */
#include <gtest/gtest.h>

#include "global/MGlobal.h"
#include "support/DiensteFixture.h"

namespace pym {
namespace {

using test::DiensteFixture;

constexpr const char* kAufloesung = "parameter<.aufloesung>";
constexpr const char* kArabisch = "Ch-1.param_client<.arabisch>";

class HoleAufloesungTest : public ::testing::Test {
 protected:
  // Gives the flag a readable value. A missing one is reported too and would upset the report
  // counts of the width tests.
  void SetUp() override { f.variablen.werte[kArabisch] = "False"; }
  void panel(const std::string& aufloesung) {
    f.variablen.werte[kAufloesung] = aufloesung;
    HoleAufloesung(f.umgebung, 1280);
  }
  DiensteFixture f;
};

TEST_F(HoleAufloesungTest, ScaleFactorsForEachPanelWidth) {
  struct Fall {
    const char* variable;
    int aufloesung;
    const char* text;
    float korrX, korrY;
  };
  // KorrX is the width over 1280: 800 / 1280 = 0.625. KorrY takes the height of a 4:3 panel over
  // 1024: 800 × 0.75 = 600, and 600 / 1024 = 0.5859375. The 1280 panel is the exception: it counts
  // as 1024 high and gets 1.0, where the rule would give 0.9375. The last case shows that blanks
  // are ignored, a fraction is rounded, and the text is rebuilt from the rounded number.
  for (const Fall& c : {Fall{"800", 800, "800", 0.625F, 0.5859375F},
                        Fall{"1024", 1024, "1024", 0.8F, 0.75F},
                        Fall{"1280", 1280, "1280", 1.0F, 1.0F},
                        Fall{"1600", 1600, "1600", 1.25F, 0.75F * 1600 / 1024},
                        Fall{"640", 640, "640", 0.5F, 0.46875F},
                        Fall{"1920", 1920, "1920", 1.5F, 1.40625F},
                        Fall{" 1023.5 ", 1024, "1024", 0.8F, 0.75F}}) {
    panel(c.variable);
    const auto& g = f.umgebung.global;
    EXPECT_EQ(g.Aufloesung, c.aufloesung) << c.variable;
    EXPECT_EQ(g.AufloesungStr, c.text) << c.variable;
    EXPECT_FLOAT_EQ(g.KorrX, c.korrX) << c.variable;
    EXPECT_FLOAT_EQ(g.KorrY, c.korrY) << c.variable;
  }
  EXPECT_TRUE(f.berichte.empty());
}

TEST_F(HoleAufloesungTest, AnOtherWidthIsScaledAsAFourToThreePanel) {
  // Sets factors of 1.0 first, so that the ones checked below can only come from the 900: 900 /
  // 1280 = 0.703125.
  panel("1280");
  panel("900");
  EXPECT_EQ(f.umgebung.global.Aufloesung, 900);
  EXPECT_FLOAT_EQ(f.umgebung.global.KorrX, 0.703125F);
  EXPECT_FLOAT_EQ(f.umgebung.global.KorrY, 0.75F * 900 / 1024);
}

// Outside the range the control lays itself out for: the nearest end, said once per run, naming
// the width asked for and the one taken.
TEST_F(HoleAufloesungTest, AWidthOutsideTheRangeTakesTheNearestEndWithOneReport) {
  // Zero and negative widths are readable numbers, so they are raised to 640 like 639 and not
  // treated as unreadable.
  const struct {
    const char* variable;
    int aufloesung;
    float korrX;
  } faelle[] = {{"639", 640, 0.5F}, {"0", 640, 0.5F}, {"-800", 640, 0.5F}, {"1921", 1920, 1.5F},
                {"4096", 1920, 1.5F}};
  for (const auto& c : faelle) {
    f.berichte.clear();
    panel(c.variable);
    EXPECT_EQ(f.umgebung.global.Aufloesung, c.aufloesung) << c.variable;
    EXPECT_EQ(f.umgebung.global.AufloesungStr, std::to_string(c.aufloesung)) << c.variable;
    EXPECT_FLOAT_EQ(f.umgebung.global.KorrX, c.korrX) << c.variable;
    ASSERT_EQ(f.berichte.size(), 1u) << c.variable;
    EXPECT_EQ(f.berichte[0].nummer, 380);
    EXPECT_EQ(f.berichte[0].prozedur, "HoleAufloesung");
    EXPECT_NE(f.berichte[0].beschreibung.find("panel " + std::string(c.variable) +
                                              " pixels wide is outside 640 to 1920, laid out for " +
                                              std::to_string(c.aufloesung)),
              std::string::npos)
        << f.berichte[0].beschreibung;
  }
  // The ends themselves are inside.
  f.berichte.clear();
  panel("640");
  panel("1920");
  EXPECT_TRUE(f.berichte.empty());
}

TEST_F(HoleAufloesungTest, UnreadableResolutionKeepsTheOldValueAndIsReported) {
  // First run: nothing to keep, so the control lays itself out for the design width.
  f.variablen.werte.erase(kAufloesung);
  // Called directly, because panel() would put the variable back.
  HoleAufloesung(f.umgebung, 1280);
  EXPECT_EQ(f.umgebung.global.Aufloesung, 1280);
  EXPECT_FLOAT_EQ(f.umgebung.global.KorrY, 1.0F);
  ASSERT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(f.berichte[0].prozedur, "HoleAufloesung");

  // Provides the value the two broken readings below must leave in place.
  panel("800");
  // "abc" is no number and gives 13. 99999 does not fit in 16 bits and gives 6; unlike 4096 it is
  // not cut to 1920, but leaves the old width standing.
  for (const char* kaputt : {"abc", "99999"}) {
    panel(kaputt);
    EXPECT_EQ(f.umgebung.global.Aufloesung, 800) << kaputt;
    EXPECT_EQ(f.umgebung.global.AufloesungStr, "800") << kaputt;
    EXPECT_FLOAT_EQ(f.umgebung.global.KorrX, 0.625F) << kaputt;
  }
  // One report from the first run and one for each broken text; the readable 800 adds none.
  ASSERT_EQ(f.berichte.size(), 3u);
  EXPECT_EQ(f.berichte[1].nummer, 13);
  EXPECT_EQ(f.berichte[2].nummer, 6);
}

TEST_F(HoleAufloesungTest, RightToLeftFlagFromTheHostVariable) {
  // Both words and numbers are understood, with any non-zero number such as -1 standing for true.
  for (const auto& [text, wert] : std::vector<std::pair<std::string, bool>>{
           {"True", true}, {"0", false}, {"-1", true}, {"false", false}}) {
    f.variablen.werte[kArabisch] = text;
    panel("1024");
    EXPECT_EQ(f.umgebung.global.Arabisch, wert) << text;
  }
  // True is set first because a flag that fell back to false would otherwise look like one that
  // was kept.
  f.variablen.werte[kArabisch] = "True";
  panel("1024");
  for (const char* kaputt : {"ja", ""}) {
    f.variablen.werte[kArabisch] = kaputt;
    panel("1024");
    EXPECT_TRUE(f.umgebung.global.Arabisch) << kaputt;
  }
  f.variablen.werte.erase(kArabisch);
  panel("1024");
  EXPECT_TRUE(f.umgebung.global.Arabisch);
  // The two unreadable texts and the missing variable make three; the readable values before them
  // reported nothing.
  ASSERT_EQ(f.berichte.size(), 3u);
  EXPECT_EQ(f.berichte[0].nummer, 13);
}

}  // namespace
}  // namespace pym
