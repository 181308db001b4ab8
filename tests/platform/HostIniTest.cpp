#include <gtest/gtest.h>

#include "platform/host/Ini.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

TEST(HostIni, SectionsKeysAndCommentsInAnyLetterCase) {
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
  EXPECT_EQ(ini.wert("host", "empty"), "");
  EXPECT_EQ(ini.wert("host", "ArchivDir"), "D:\\Archiv");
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
  const std::vector<int> erwartet{2, 4, 5, 7, 8, 9, 10};
  ASSERT_EQ(ini.fehler().size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i)
    EXPECT_EQ(ini.fehler()[i].zeile, erwartet[i]) << i;
  EXPECT_NE(ini.fehler()[4].grund.find("LANGUAGE"), std::string::npos);
  EXPECT_EQ(ini.wert("", "top"), "level");
  EXPECT_EQ(ini.wert("host", "language"), "de");
  EXPECT_EQ(ini.wert("host", "bad"), std::nullopt);
  // Under the broken header "[a]b]" a key belongs to no section, not to the one before.
  EXPECT_EQ(ini.wert("host", "texts"), std::nullopt);
  EXPECT_TRUE(ini.eintraege("a]b").empty());
}

TEST(HostIni, FileThatCannotBeReadIsOneErrorAtLineZero) {
  test::HostTempOrdner tmp;
  const Ini fehlt = Ini::ausDatei(tmp.pfad() / "none.ini");
  ASSERT_EQ(fehlt.fehler().size(), 1u);
  EXPECT_EQ(fehlt.fehler()[0].zeile, 0);

  const Ini ini = Ini::ausDatei(tmp.datei("panel.ini", "[host]\naufloesung=800\n"));
  EXPECT_TRUE(ini.fehler().empty());
  EXPECT_EQ(ini.wert("host", "aufloesung"), "800");
}

}  // namespace
}  // namespace pym
