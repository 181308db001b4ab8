/*
 * Checks a text store that reads one file per language code from a folder and looks texts up by
 * key. The fixture writes an English and an Arabic file into a temporary folder, and the tests
 * built on it create a store there, switch its language and watch what its listeners hear. Failed
 * switches and broken lines are covered too. The last test does without the fixture and reads the
 * language files in the source tree.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/host/DateiTextSpeicher.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

class HostDateiTextSpeicherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Blanks around the equals sign and a CR before the line feed must not reach the text: the
    // second line has to read as plain "January".
    tmp.datei("en.txt", "@ShiftData.21=Sun\n@Standard.201 = January\r\n# comment\n");
    // The name is in capitals while the tests ask for "ar", so the file has to be found in either
    // letter case.
    tmp.datei("AR.txt",
              "direction=rtl\n@ShiftData.21=\xD8\xA3\xD8\xAD\xD8\xAF\n"
              "@Standard.201=\xD9\x8A\xD9\x86\xD8\xA7\xD9\x8A\xD8\xB1\n");
  }
  test::HostTempOrdner tmp;
};

TEST_F(HostDateiTextSpeicherTest, TextsOfTheCurrentLanguageAndEmptyForAMissingKey) {
  DateiTextSpeicher t(tmp.pfad(), "en");
  EXPECT_TRUE(t.ladeFehler().empty());
  EXPECT_EQ(t.sprache(), "en");
  EXPECT_FALSE(t.rechtsNachLinks());
  EXPECT_EQ(t.text("@ShiftData.21"), "Sun");
  EXPECT_EQ(t.text("@Standard.201"), "January");
  EXPECT_EQ(t.text("@Standard.202"), "");
  // This file has no direction line, so the key is simply missing, and left to right is what
  // applies without one.
  EXPECT_EQ(t.text("direction"), "");
}

TEST_F(HostDateiTextSpeicherTest, ChangingTheLanguageLoadsItsFileAndTellsEveryListener) {
  DateiTextSpeicher t(tmp.pfad(), "en");
  std::vector<std::string> gehoert;
  // The listener reads a text while it is being called, so the new file must be loaded before
  // anyone is told. The returned handle keeps the registration alive and has to be held.
  auto a = t.beiSprachwechsel([&] { gehoert.push_back("a:" + t.text("@ShiftData.21")); });
  auto b = t.beiSprachwechsel([&] { gehoert.push_back("b"); });
  t.setSprache("ar");
  EXPECT_EQ(gehoert, (std::vector<std::string>{"a:\xD8\xA3\xD8\xAD\xD8\xAF", "b"}));
  EXPECT_EQ(t.sprache(), "ar");
  EXPECT_TRUE(t.rechtsNachLinks());
  EXPECT_EQ(t.text("@Standard.201"), "\xD9\x8A\xD9\x86\xD8\xA7\xD9\x8A\xD8\xB1");

  // A released handle is not called any more, also when released by an earlier listener.
  gehoert.clear();
  std::shared_ptr<void> c;
  // Assigning to a drops its first listener. The new one is registered before c, so it runs first
  // and releases c before c's turn comes; with b released too, only "a2" is heard.
  a = t.beiSprachwechsel([&] {
    gehoert.push_back("a2");
    c.reset();
  });
  c = t.beiSprachwechsel([&] { gehoert.push_back("c"); });
  b.reset();
  t.setSprache("en");
  EXPECT_EQ(gehoert, (std::vector<std::string>{"a2"}));
  EXPECT_FALSE(t.rechtsNachLinks());
}

TEST_F(HostDateiTextSpeicherTest, ALanguageThatCannotBeLoadedChangesNothing) {
  DateiTextSpeicher t(tmp.pfad(), "en");
  int gehoert = 0;
  auto h = t.beiSprachwechsel([&] { ++gehoert; });
  // The code becomes part of a file name, so an empty one or one with path parts must fail just
  // like "fr", which has no file.
  for (const char* code : {"fr", "../en", "", "en/../en"}) {
    t.setSprache(code);
    EXPECT_EQ(t.sprache(), "en") << code;
    EXPECT_EQ(t.text("@ShiftData.21"), "Sun") << code;
    EXPECT_FALSE(t.ladeFehler().empty()) << code;
  }
  EXPECT_EQ(gehoert, 0);
}

TEST_F(HostDateiTextSpeicherTest, BadLinesAreListedAndTheOtherTextsLoaded) {
  tmp.datei("de.txt", "@ShiftData.21=So\nkaputt\ndirection=sideways\n@Standard.201=Januar\n");
  DateiTextSpeicher t(tmp.pfad(), "de");
  EXPECT_EQ(t.sprache(), "de");
  EXPECT_EQ(t.text("@Standard.201"), "Januar");
  ASSERT_EQ(t.ladeFehler().size(), 2u);
  std::string alle = t.ladeFehler()[0] + "\n" + t.ladeFehler()[1];
  EXPECT_NE(alle.find("de.txt:2"), std::string::npos) << alle;
  EXPECT_NE(alle.find("de.txt:3"), std::string::npos) << alle;
}

// The texts that ship with the panel program.
TEST(HostTexte, ShippedLanguagesCarryEveryCaptionTheControlUses) {
  // Three steps up from tests/platform/ and this file's name lead to the project root.
  const auto ordner = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                      "assets" / "texts";
  struct Sprache {
    const char* code;
    bool rtl;
    const char* sonntag;
    const char* januar;
    const char* dezember;
  };
  for (const Sprache& s :
       {Sprache{"en", false, "Sun", "January", "December"},
        Sprache{"de", false, "So", "Januar", "Dezember"},
        Sprache{"ar", true, "\xD8\xA3\xD8\xAD\xD8\xAF", "\xD9\x8A\xD9\x86\xD8\xA7\xD9\x8A\xD8\xB1",
                "\xD8\xAF\xD9\x8A\xD8\xB3\xD9\x85\xD8\xA8\xD8\xB1"}}) {
    DateiTextSpeicher t(ordner, s.code);
    EXPECT_TRUE(t.ladeFehler().empty()) << s.code;
    EXPECT_EQ(t.sprache(), s.code);
    EXPECT_EQ(t.rechtsNachLinks(), s.rtl) << s.code;
    EXPECT_EQ(t.text("@ShiftData.21"), s.sonntag) << s.code;
    EXPECT_EQ(t.text("@Standard.201"), s.januar) << s.code;
    EXPECT_EQ(t.text("@Standard.212"), s.dezember) << s.code;
    std::set<std::string> verschieden;
    for (int i = 1; i <= 7; ++i) verschieden.insert(t.text("@ShiftData.2" + std::to_string(i)));
    for (int i = 201; i <= 212; ++i) verschieden.insert(t.text("@Standard." + std::to_string(i)));
    // 7 weekdays and 12 months make 19 different texts. A single missing one would still count as
    // a distinct "", hence the next check.
    EXPECT_EQ(verschieden.size(), 19u) << s.code;
    EXPECT_FALSE(verschieden.count("")) << s.code;
  }
}

}  // namespace
}  // namespace pym
