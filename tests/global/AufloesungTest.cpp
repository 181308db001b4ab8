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
  void SetUp() override { f.variablen.werte[kArabisch] = "False"; }
  void panel(const std::string& aufloesung) {
    f.variablen.werte[kAufloesung] = aufloesung;
    HoleAufloesung(1280);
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
  for (const Fall& c : {Fall{"800", 800, "800", 0.625F, 0.5859375F},
                        Fall{"1024", 1024, "1024", 0.8F, 0.75F},
                        Fall{"1280", 1280, "1280", 1.0F, 1.0F},
                        Fall{"1600", 1280, "1280", 1.0F, 1.0F},
                        Fall{"640", 1280, "1280", 1.0F, 1.0F},
                        Fall{" 1023.5 ", 1024, "1024", 0.8F, 0.75F}}) {
    panel(c.variable);
    const auto& g = MGlobal();
    EXPECT_EQ(g.Aufloesung, c.aufloesung) << c.variable;
    EXPECT_EQ(g.AufloesungStr, c.text) << c.variable;
    EXPECT_FLOAT_EQ(g.KorrX, c.korrX) << c.variable;
    EXPECT_FLOAT_EQ(g.KorrY, c.korrY) << c.variable;
  }
  EXPECT_TRUE(f.berichte.empty());
}

TEST_F(HoleAufloesungTest, AnOtherWidthIsScaledAsAFourToThreePanel) {
  panel("1280");
  panel("900");
  EXPECT_EQ(MGlobal().Aufloesung, 900);
  EXPECT_FLOAT_EQ(MGlobal().KorrX, 0.703125F);
  EXPECT_FLOAT_EQ(MGlobal().KorrY, 0.75F * 900 / 1024);
}

TEST_F(HoleAufloesungTest, UnreadableResolutionKeepsTheOldValueAndIsReported) {
  // First run: nothing to keep, so the control lays itself out for the design width.
  f.variablen.werte.erase(kAufloesung);
  HoleAufloesung(1280);
  EXPECT_EQ(MGlobal().Aufloesung, 1280);
  EXPECT_FLOAT_EQ(MGlobal().KorrY, 1.0F);
  ASSERT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(f.berichte[0].prozedur, "HoleAufloesung");

  panel("800");
  for (const char* kaputt : {"abc", "99999"}) {
    panel(kaputt);
    EXPECT_EQ(MGlobal().Aufloesung, 800) << kaputt;
    EXPECT_EQ(MGlobal().AufloesungStr, "800") << kaputt;
    EXPECT_FLOAT_EQ(MGlobal().KorrX, 0.625F) << kaputt;
  }
  ASSERT_EQ(f.berichte.size(), 3u);
  EXPECT_EQ(f.berichte[1].nummer, 13);
  EXPECT_EQ(f.berichte[2].nummer, 6);
}

TEST_F(HoleAufloesungTest, RightToLeftFlagFromTheHostVariable) {
  for (const auto& [text, wert] : std::vector<std::pair<std::string, bool>>{
           {"True", true}, {"0", false}, {"-1", true}, {"false", false}}) {
    f.variablen.werte[kArabisch] = text;
    panel("1024");
    EXPECT_EQ(MGlobal().Arabisch, wert) << text;
  }
  f.variablen.werte[kArabisch] = "True";
  panel("1024");
  for (const char* kaputt : {"ja", ""}) {
    f.variablen.werte[kArabisch] = kaputt;
    panel("1024");
    EXPECT_TRUE(MGlobal().Arabisch) << kaputt;
  }
  f.variablen.werte.erase(kArabisch);
  panel("1024");
  EXPECT_TRUE(MGlobal().Arabisch);
  ASSERT_EQ(f.berichte.size(), 3u);
  EXPECT_EQ(f.berichte[0].nummer, 13);
}

TEST_F(HoleAufloesungTest, TwipsPerPixelComeFromTheScreen) {
  dienste().twipsProPixelX = 12.0F;
  dienste().twipsProPixelY = 10.0F;
  panel("1024");
  EXPECT_FLOAT_EQ(MGlobal().TwipsProPixelX, 12.0F);
  EXPECT_FLOAT_EQ(MGlobal().TwipsProPixelY, 10.0F);
}

// Pictures ship for three widths; any other takes the set of the nearest one.
TEST(BildAufloesung, TakesItsOwnWidthOrTheNearestWithPictures) {
  const struct {
    int breite;
    const char* satz;
  } faelle[] = {{800, "800"},   {801, "800"},   {911, "800"},   {912, "1024"}, {913, "1024"},
                {1024, "1024"}, {1151, "1024"}, {1152, "1280"}, {1200, "1280"}, {1280, "1280"}};
  for (const auto& f : faelle) EXPECT_EQ(BildAufloesung(Int16(f.breite)), f.satz) << f.breite;
}

}  // namespace
}  // namespace pym
