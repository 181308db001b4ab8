/*
 * Checks the reader of the panel's configuration text: sections, keys and values, comments after a
 * value, and the list of errors it keeps beside what it could read. Most tests parse a text held
 * in memory and then ask for single values or for the errors with their line numbers. Others go
 * through a file, where a failure to read shows up as an error in the same list, or parse the
 * example taken from the README.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/host/Ini.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

TEST(HostIni, SectionsKeysAndCommentsInAnyLetterCase) {
  // The text starts with a UTF-8 byte order mark, mixes CRLF and LF, and ends without a line
  // break; none of this may show up in a key or value.
  const Ini ini = Ini::lesen(
      "\xEF\xBB\xBF# panel configuration\r\n"
      "[control]\r\n"
      "  MaschinenBezeichnung = KM 1 \r\n"
      "DatumFormat=2\r\n"
      "; the host side\n"
      "[Host]\n"
      "drive.C = /srv/panel/c\n"
      "language=ar\n"
      "texts = a=b;c#d\n"
      "empty =\n"
      "ArchivDir=D:\\Archiv");
  EXPECT_TRUE(ini.fehler().empty());
  EXPECT_EQ(ini.wert("control", "MaschinenBezeichnung"), "KM 1");
  EXPECT_EQ(ini.wert("CONTROL", "datumformat"), "2");
  EXPECT_EQ(ini.wert("host", "DRIVE.c"), "/srv/panel/c");
  EXPECT_EQ(ini.wert("host", "texts"), "a=b;c#d");  // no comments after a value
  // A key without a value is present and empty, whereas a key that is not there gives nullopt, so
  // callers can tell the two apart.
  EXPECT_EQ(ini.wert("host", "empty"), "");
  EXPECT_EQ(ini.wert("host", "ArchivDir"), "D:\\Archiv");
  // The key exists under [Host] only; a lookup does not fall back to another section.
  EXPECT_EQ(ini.wert("control", "language"), std::nullopt);
  EXPECT_EQ(ini.wert("host", "missing"), std::nullopt);

  const auto host = ini.eintraege("HOST");
  ASSERT_EQ(host.size(), 5u);
  EXPECT_EQ(host[0].schluessel, "drive.C");
  EXPECT_EQ(host[0].zeile, 7);
  EXPECT_EQ(host[4].schluessel, "ArchivDir");
}

TEST(HostIni, BadLinesAreListedWithTheirNumbersAndTheRestIsRead) {
  const Ini ini = Ini::lesen(
      "top = level\n"   // 1: before any section, section ""
      "[host\n"          // 2
      "[host]\n"         // 3
      "just words\n"     // 4
      " = no key\n"      // 5
      "language=de\n"    // 6
      "bad=\xC3\x28\n"   // 7
      "LANGUAGE=en\n"    // 8: the same key again
      "[]\n"             // 9
      "[a]b]\n"          // 10
      "texts=/t\n");     // 11
  const std::vector<int> erwartet{2, 4, 5, 7, 8, 9, 10, 11};
  ASSERT_EQ(ini.fehler().size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i)
    EXPECT_EQ(ini.fehler()[i].zeile, erwartet[i]) << i;
  EXPECT_NE(ini.fehler()[4].grund.find("LANGUAGE"), std::string::npos);
  EXPECT_EQ(ini.wert("", "top"), "level");
  EXPECT_EQ(ini.wert("host", "language"), "de");
  EXPECT_EQ(ini.wert("host", "bad"), std::nullopt);
  // Under the broken header "[a]b]" a key belongs to no section, not to the one before, and says so.
  EXPECT_EQ(ini.wert("host", "texts"), std::nullopt);
  EXPECT_EQ(ini.fehler()[7].grund, "under the bad section header of line 10");
  EXPECT_TRUE(ini.eintraege("a]b").empty());
}

TEST(HostIni, FileThatCannotBeReadIsOneErrorAtLineZero) {
  test::HostTempOrdner tmp;
  const Ini fehlt = Ini::ausDatei(tmp.pfad() / "none.ini");
  ASSERT_EQ(fehlt.fehler().size(), 1u);
  // Real lines count from 1, so 0 marks an error of the file as a whole.
  EXPECT_EQ(fehlt.fehler()[0].zeile, 0);

  const Ini ini = Ini::ausDatei(tmp.datei("panel.ini", "[host]\naufloesung=800\n"));
  EXPECT_TRUE(ini.fehler().empty());
  EXPECT_EQ(ini.wert("host", "aufloesung"), "800");

  // A folder, a device or a file over the limit is one error naming it, never an empty file.
  for (const std::filesystem::path& p : {tmp.ordner("ordner.ini"), std::filesystem::path("/dev/zero"),
                                         tmp.datei("gross.ini", std::string(5 << 20, '#'))}) {
    // The third file is 5 MiB of '#', above the 4 MiB limit. Read as text it would be one long
    // comment, and the failure would look like an empty configuration.
    const Ini schlecht = Ini::ausDatei(p);
    ASSERT_EQ(schlecht.fehler().size(), 1u) << p;
    EXPECT_EQ(schlecht.fehler()[0].zeile, 0);
    EXPECT_NE(schlecht.fehler()[0].grund.find(p.string()), std::string::npos) << schlecht.fehler()[0].grund;
  }
}

TEST(HostIni, AfterABlankASemicolonOrHashStartsAComment) {
  const Ini ini = Ini::lesen(
      "[host]\n"
      "aufloesung = 1024          ; 800, 1024 or 1280\n"
      "arabisch = false\t# right to left\n"
      "drive.C = C:\\a#1;b  ;x\n"
      "texts = ;only a comment\n"
      "pictures=;x\n"
      "errorlog = log ;; #\n");
  EXPECT_TRUE(ini.fehler().empty());
  EXPECT_EQ(ini.wert("host", "aufloesung"), "1024");
  EXPECT_EQ(ini.wert("host", "arabisch"), "false");
  // Here '#' and the first ';' follow a letter and belong to the value; only the ';' after the
  // blanks cuts it off.
  EXPECT_EQ(ini.wert("host", "drive.C"), "C:\\a#1;b");
  EXPECT_EQ(ini.wert("host", "texts"), "");
  // No blank stands between the equals sign and ';', so it is part of the value, unlike in the
  // texts line above it.
  EXPECT_EQ(ini.wert("host", "pictures"), ";x");
  EXPECT_EQ(ini.wert("host", "errorlog"), "log");
}

// The configuration example of the README, as an integrator copies it.
TEST(HostIni, TheReadmeExampleReadsWithoutError) {
  std::ifstream readme(std::string(SHIFTSELECT_SOURCE_DIR) + "/README.md");
  std::string zeile, beispiel;
  bool drin = false;
  // Collects the lines of the first ini block only, as the loop ends at its closing fence.
  while (std::getline(readme, zeile)) {
    if (zeile == "```ini") drin = true;
    else if (drin && zeile == "```") break;
    else if (drin) beispiel += zeile + "\n";
  }
  // A README that cannot be opened, or one without such a block, leaves the text empty, and an
  // empty text would parse without error; so the test stops here.
  ASSERT_NE(beispiel, "");
  const Ini ini = Ini::lesen(beispiel);
  // The streamed part runs only when the check fails, so fehler()[0] is not touched while the list
  // is empty.
  EXPECT_TRUE(ini.fehler().empty()) << ini.fehler()[0].zeile << ": " << ini.fehler()[0].grund;
  EXPECT_EQ(ini.wert("host", "aufloesung"), "1024");
  EXPECT_EQ(ini.wert("host", "arabisch"), "false");
  EXPECT_EQ(ini.wert("host", "language"), "de");
  EXPECT_EQ(ini.wert("host", "drive.C"), "/srv/panel/c");
  EXPECT_EQ(ini.wert("control", "DatumStr"), std::nullopt);
}

TEST(HostIni, ANulByteIsAnErrorOnItsLine) {
  using namespace std::string_literals;
  // The s suffix takes the length from the literal. Converted from a plain C string, the text
  // would end at the NUL and the aufloesung line after it would be lost.
  const Ini ini = Ini::lesen("[host]\nlanguage=de\ntexts=/t\0x\naufloesung=800\n"s);
  ASSERT_EQ(ini.fehler().size(), 1u);
  EXPECT_EQ(ini.fehler()[0].zeile, 3);
  EXPECT_NE(ini.fehler()[0].grund.find("NUL"), std::string::npos);
  EXPECT_EQ(ini.wert("host", "texts"), std::nullopt);
  EXPECT_EQ(ini.wert("host", "aufloesung"), "800");
}

// A key repeated with escape sequences and a huge name: the message is one short line.
TEST(HostIni, TheDuplicateKeyMessageEscapesAndCuts) {
  // The key holds a terminal's escape sequence for clearing the screen, followed by 100,000
  // letters. Printed raw, the message would act on the operator's terminal.
  const std::string schluessel = "\x1B[2J" + std::string(100'000, 'k');
  const Ini ini = Ini::lesen(schluessel + "=1\n" + schluessel + "=2\n");
  ASSERT_EQ(ini.fehler().size(), 1u);
  const std::string& g = ini.fehler()[0].grund;
  EXPECT_EQ(g.find('\x1B'), std::string::npos) << g;
  EXPECT_NE(g.find("\\x1B[2J"), std::string::npos) << g;
  // The size counts bytes, including the written-out escape and the ellipsis that marks the cut.
  EXPECT_LT(g.size(), 200u);
  EXPECT_NE(g.find("…"), std::string::npos);
}

}  // namespace
}  // namespace pym
