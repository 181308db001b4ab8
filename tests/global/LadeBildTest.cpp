/*
 * Tests LadeBild, which has the file name service turn a picture name into a path, passes the path
 * to the picture loader and returns the picture. When that fails it returns null and shows one
 * message, without an error report. TestLader plays the loader and notes each path it is asked
 * for.
 */
#include <gtest/gtest.h>

#include <set>

#include "global/MGlobal.h"
#include "support/DiensteFixture.h"

namespace pym {
namespace {

using test::DiensteFixture;

struct TestBild : Bild {
  int breitePixel() const override { return 96; }
  int hoehePixel() const override { return 64; }
};

// Knows a few files; any other raises 53 as the platform's loader does.
struct TestLader : BildLader {
  std::set<std::string> dateien;
  std::vector<std::string> geladen;
  // Switches an unknown file from raising an error to returning null, the other way a loader can
  // fail.
  bool leerStattFehler = false;
  BildPtr laden(const std::string& pfad) override {
    // Noted before the lookup, so that failed attempts show up too.
    geladen.push_back(pfad);
    if (dateien.count(pfad)) return std::make_shared<TestBild>();
    if (leerStattFehler) return nullptr;
    throw Laufzeitfehler::DateiNichtGefunden();
  }
};

class LadeBildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.dateinamen.wurzel = "/pics";
    f.umgebung.dienste.bildLader = &lader;
  }
  DiensteFixture f;
  TestLader lader;
};

TEST_F(LadeBildTest, LoadsTheFileTheFileNameServiceNames) {
  // The path as resolved under the root /pics, with the backslash of the name turned into a slash.
  lader.dateien = {"/pics/Standard/Left_800.gif"};
  const BildPtr bild = LadeBild(f.umgebung.dienste, "Standard\\Left_800.gif");
  ASSERT_NE(bild, nullptr);
  EXPECT_EQ(bild->breitePixel(), 96);
  EXPECT_EQ(lader.geladen, (std::vector<std::string>{"/pics/Standard/Left_800.gif"}));
  EXPECT_TRUE(f.meldung.texte.empty());
}

TEST_F(LadeBildTest, AMissingPictureShowsOneMessageAndNoReport) {
  for (const bool leer : {false, true}) {
    f.meldung.texte.clear();
    lader.leerStattFehler = leer;
    EXPECT_EQ(LadeBild(f.umgebung.dienste, "Standard\\OK_Small_1024.gif"), nullptr);
    // The message names the resolved path, and its text is the same for both kinds of failure.
    EXPECT_EQ(f.meldung.texte,
              (std::vector<std::string>{
                  "Picture '/pics/Standard/OK_Small_1024.gif' can not be loaded !"}))
        << leer;
  }
  EXPECT_TRUE(f.berichte.empty());
  EXPECT_EQ(f.umgebung.global.ErrAnzahl, 0);
}

TEST_F(LadeBildTest, WithoutAFileNameServiceTheMessageNamesThePictureAsGiven) {
  f.umgebung.dienste.dateinamen = nullptr;
  EXPECT_EQ(LadeBild(f.umgebung.dienste, "Standard\\ESC_Small_800.gif"), nullptr);
  EXPECT_EQ(f.meldung.texte, (std::vector<std::string>{
                                 "Picture 'Standard\\ESC_Small_800.gif' can not be loaded !"}));
  // With no path resolved, the loader is not asked at all.
  EXPECT_TRUE(lader.geladen.empty());
  EXPECT_TRUE(f.berichte.empty());
}

}  // namespace
}  // namespace pym
