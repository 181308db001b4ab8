#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "ArchivUmgebung.h"
#include "archive/SchichtTabelle.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SchichtenErfassen : public ::testing::Test {
 protected:
  std::vector<std::string> erfassen(const ArchivQuelle& q) {
    t->SchichtenErfassen(u.umgebung(), q);
    return ArchivUmgebung::tabelle(*t);
  }
  std::vector<std::string> erfassen() { return erfassen(u.quelle()); }

  ArchivUmgebung u;
  std::unique_ptr<SchichtTabelle> t = std::make_unique<SchichtTabelle>();
};

TEST_F(SchichtenErfassen, EmptyArchiveGivesNoShiftsAndNoReport) {
  EXPECT_THAT(erfassen(), IsEmpty());
  EXPECT_EQ(t->SchichtAnzahl, 0);
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, TakesFieldsFromTheNameAndTheFolderFromWhereItLies) {
  ArchivUmgebung::schicht(u.nummeriert(3) / "HX7S130524_02.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX7S140524_01.CSV");
  // The panel's disk ignores letter case, so a lower-case name is a shift file too.
  ArchivUmgebung::schicht(u.archiv / "hx7s150524_01.csv");

  EXPECT_THAT(erfassen(), ElementsAre("240513 02 3 HX7S130524_02.CSV", "240514 01 - HX7S140524_01.CSV",
                                      "240515 01 - hx7s150524_01.csv"));
  // Datei is the mapped folder followed by the name exactly as listed.
  EXPECT_EQ(t->Schichten[0].Datei, u.nummeriert(3).string() + "/HX7S130524_02.CSV");
  EXPECT_EQ(t->Schichten[2].Datei, u.archiv.string() + "/hx7s150524_01.csv");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t->Schichten[i].Zeit, "");
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, SortsByDateThenShiftNumber) {
  ArchivUmgebung::schicht(u.archiv / "HX7S010124_01.CSV");
  ArchivUmgebung::schicht(u.nummeriert(1) / "HX7S311223_01.CSV");
  ArchivUmgebung::schicht(u.nummeriert(2) / "HX7S020124_03.CSV");
  ArchivUmgebung::schicht(u.nummeriert(4) / "HX7S020124_01.CSV");
  EXPECT_THAT(erfassen(), ElementsAre("231231 01 1 HX7S311223_01.CSV", "240101 01 - HX7S010124_01.CSV",
                                      "240102 01 4 HX7S020124_01.CSV", "240102 03 2 HX7S020124_03.CSV"));
}

TEST_F(SchichtenErfassen, EqualShiftsEndInTheOrderTheExchangeSortGivesThem) {
  // Scan order 240102/1, 240102/2, 240101/3. The first pass exchanges entry 1 with entry 3 and
  // so puts folder 2's copy ahead of folder 1's; a stable sort would not.
  ArchivUmgebung::schicht(u.nummeriert(1) / "HX7S020124_01.CSV");
  ArchivUmgebung::schicht(u.nummeriert(2) / "HX7S020124_01.CSV");
  ArchivUmgebung::schicht(u.nummeriert(3) / "HX7S010124_01.CSV");
  EXPECT_THAT(erfassen(), ElementsAre("240101 01 3 HX7S010124_01.CSV", "240102 01 2 HX7S020124_01.CSV",
                                      "240102 01 1 HX7S020124_01.CSV"));
}

TEST_F(SchichtenErfassen, ListsOnlyRegularFilesWithAShiftName) {
  const fs::path a = u.archiv;
  ArchivUmgebung::schicht(a / "HX7S130524_01.CSV");
  for (const char* name : {"HX7S13AB24_02.CSV",    // letters in the date
                           "HX7S130524-03.CSV",    // no underscore
                           "HX7130524_04.CSV",     // no appendix
                           "HX8S130524_05.CSV",    // another machine
                           "HX7S130524_061.CSV",   // one character too many
                           "HX7S130524_07.CSV.bak",
                           "HX7S130524_16.CSX",    // another ending of the same length
                           "HX7S130524_17\x0e" "CSV",  // '.' but for the bit that tells a letter's case
                           "HX\x17S130524_18.CSV",  // '7' so
                           ".HX7S130524_08.CSV"})  // hidden
    ArchivUmgebung::schicht(a / name);
  fs::create_directories(a / "HX7S130524_09.CSV");  // a folder named like a shift file
  ASSERT_EQ(::mkfifo((a / "HX7S130524_10.CSV").c_str(), 0644), 0);
  fs::create_symlink(a / "HX7S130524_01.CSV", a / "HX7S130524_11.CSV");  // to a regular file
  fs::create_symlink(a / "fehlt.CSV", a / "HX7S130524_12.CSV");          // dangling
  fs::create_symlink(a / "HX7S130524_13.CSV", a / "HX7S130524_13.CSV");  // loop
  fs::create_symlink(a / "HX7S130524_09.CSV", a / "HX7S130524_14.CSV");  // to a folder
  fs::create_symlink(a / "HX7S130524_10.CSV", a / "HX7S130524_15.CSV");  // to the FIFO

  EXPECT_THAT(erfassen(), ElementsAre("240513 01 - HX7S130524_01.CSV", "240513 11 - HX7S130524_11.CSV"));
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, OnlyRealCalendarDatesAreShiftsAndTheOthersAreCountedInOneReport) {
  // DDMMYY of each name; the years run from 2000, so 00 and every fourth year are leap years.
  const std::vector<std::string> echt = {"010124", "310124", "290224", "290200", "280223", "300424",
                                         "311299", "290296"};
  const std::vector<std::string> unmoeglich = {"000124", "320124", "290223", "300224", "310424",
                                               "010024", "011324", "991399", "999999", "290299",
                                               "310624", "000000"};
  for (const std::string& d : echt) ArchivUmgebung::schicht(u.archiv / ("HX7S" + d + "_01.CSV"));
  for (std::size_t i = 0; i < unmoeglich.size(); ++i)
    ArchivUmgebung::schicht(u.nummeriert(static_cast<int>(i % 8) + 1) / ("HX7S" + unmoeglich[i] + "_01.CSV"));
  ArchivUmgebung::schicht(u.archiv / "HX8S320524_01.CSV");  // another machine's: no count

  erfassen();
  std::vector<std::string> liste;
  for (int i = 0; i < t->SchichtAnzahl; ++i) liste.push_back(t->Schichten[i].Datum);
  EXPECT_THAT(liste, ElementsAre("000229", "230228", "240101", "240131", "240229", "240430", "960229",
                                 "991231"));
  ASSERT_EQ(u.fixture.berichte.size(), 1U);
  EXPECT_EQ(u.fixture.berichte[0].nummer, 13);
  EXPECT_EQ(u.fixture.berichte[0].beschreibung,
            "Type mismatch: 12 files with an impossible date were left out");
}

TEST_F(SchichtenErfassen, AShiftNumberIsAnyTwoCharactersInCharacterCodeOrder) {
  const std::vector<std::string> nummern = {"A1", "01", "a1", "1A", "10", "Z9", "-5", " 1", "~~"};
  for (std::size_t i = 0; i < nummern.size(); ++i)
    ArchivUmgebung::schicht(u.nummeriert(static_cast<int>(i % 8) + 1) /
                            ("HX7S130524_" + nummern[i] + ".CSV"));
  ArchivUmgebung::schicht(u.archiv / "HX7S120524_ZZ.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX7S140524_  .CSV");
  // A byte from 0x80 up does not make one character: UTF-8 "ä" is two bytes, Latin-1 "ä1" is not
  // UTF-8.
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_\xC3\xA4.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_\xE4" "1.CSV");

  erfassen();
  // Oracle: the day's numbers sorted as strings, which compare by character code.
  std::vector<std::string> tag = nummern;
  std::sort(tag.begin(), tag.end());
  std::vector<std::string> erwartet = {"240512ZZ"};
  for (const std::string& n : tag) erwartet.push_back("240513" + n);
  erwartet.push_back("240514  ");
  std::vector<std::string> liste;
  for (int i = 0; i < t->SchichtAnzahl; ++i)
    liste.push_back(t->Schichten[i].Datum + t->Schichten[i].Nummer);
  EXPECT_EQ(liste, erwartet);
  EXPECT_EQ(erwartet[1], "240513 1");  // a space sorts before every digit and letter
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, NameWithBytesThatAreNotUtf8IsFoundAndReadByThoseBytes) {
  const std::string maschine = "X\xE9\xFF";  // Latin-1 bytes, invalid as UTF-8
  const std::string name = "H" + maschine + "S130524_01.CSV";
  ArchivUmgebung::schicht(u.archiv / name, "Schicht;06:00:00;14:00:00");

  EXPECT_THAT(erfassen({maschine, "S", u.archiv.string()}), ElementsAre("240513 01 - " + name));
  EXPECT_EQ(t->Schichten[0].Datei, u.archiv.string() + "/" + name);
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  EXPECT_EQ(t->Schichten[0].Zeit, "06:00:00-14:00:00");
}

TEST_F(SchichtenErfassen, MachineNameAndAppendixMatchOnlyThemselves) {
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_01.CSV");
  ArchivUmgebung::schicht(u.archiv / "H..S130524_02.CSV");
  // Reachable only if the machine name were allowed to add a path: Archiv/H../X7S…
  ArchivUmgebung::schicht(u.archiv / "H.." / "X7S130524_03.CSV");
  ArchivUmgebung::schicht(u.wurzel / "HX7S130524_04.CSV");

  struct Fall {
    std::string maschine, appendix;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"*", "S", {}},
      {"X*", "S", {}},
      {"?7", "S", {}},
      {"X?", "S", {}},
      {"X7", "?", {}},
      {"X7", "*", {}},
      {"../X7", "S", {}},
      {"/X7", "S", {}},
      {"X7/../X7", "S", {}},
      {"../../HX7", "S", {}},
      {"..", "S", {"240513 02 - H..S130524_02.CSV"}},  // a literal name that stays in the folder
      {"x7", "s", {"240513 01 - HX7S130524_01.CSV"}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(erfassen({f.maschine, f.appendix, u.archiv.string()}), f.erwartet)
        << f.maschine << " " << f.appendix;
  }
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, LetterCaseIsIgnoredThroughZInEveryPartOfTheName) {
  // The last letter of the alphabet in the machine name and the appendix, in either case on the
  // disk and in the properties; the name keeps its own spelling.
  ArchivUmgebung::schicht(u.archiv / "hz7s130524_01.csv");
  ArchivUmgebung::schicht(u.archiv / "HX7Z140524_02.CSV");
  ArchivUmgebung::schicht(u.archiv / "Hz7Z150524_03.Csv");
  struct Fall {
    std::string maschine, appendix;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"Z7", "S", {"240513 01 - hz7s130524_01.csv"}}, {"z7", "s", {"240513 01 - hz7s130524_01.csv"}},
      {"X7", "z", {"240514 02 - HX7Z140524_02.CSV"}}, {"x7", "Z", {"240514 02 - HX7Z140524_02.CSV"}},
      {"Z7", "Z", {"240515 03 - Hz7Z150524_03.Csv"}}, {"z7", "z", {"240515 03 - Hz7Z150524_03.Csv"}},
      {"Y7", "S", {}},                                {"X7", "Y", {}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(erfassen({f.maschine, f.appendix, u.archiv.string()}), f.erwartet)
        << f.maschine << " " << f.appendix;
  }
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, FieldsFollowAnAppendixOfAnyLength) {
  ArchivUmgebung::schicht(u.archiv / "HX7130524_04.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX7SS140524_05.CSV");
  EXPECT_THAT(erfassen({"X7", "", u.archiv.string()}), ElementsAre("240513 04 - HX7130524_04.CSV"));
  EXPECT_THAT(erfassen({"X7", "SS", u.archiv.string()}), ElementsAre("240514 05 - HX7SS140524_05.CSV"));
}

TEST_F(SchichtenErfassen, ArchiveFolderThatIsMissingOrAFileAddsNothing) {
  ArchivUmgebung::schicht(u.nummeriert(8) / "HX7S130524_01.CSV");
  ArchivUmgebung::schreiben(u.wurzel / "eineDatei", "kein Ordner\r\n");
  for (const fs::path& archivDir :
       {u.wurzel / "fehlt", u.wurzel / "eineDatei", u.wurzel / "eineDatei" / "darunter"}) {
    EXPECT_THAT(erfassen({"X7", "S", archivDir.string()}), ElementsAre("240513 01 8 HX7S130524_01.CSV"))
        << archivDir;
  }
  EXPECT_THAT(u.fixture.berichte, IsEmpty());
}

TEST_F(SchichtenErfassen, WindowsStyleArchiveFolderGoesThroughTheDriveMapping) {
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_01.CSV");
  EXPECT_THAT(erfassen({"X7", "S", "C:\\Archiv"}), ElementsAre("240513 01 - HX7S130524_01.CSV"));
  EXPECT_EQ(t->Schichten[0].Datei, u.archiv.string() + "/HX7S130524_01.CSV");

  // Without a mapping, backslashes are the separators of the path as it stands.
  u.umgebung().dienste.pfadAbbilden = nullptr;
  std::string mitBackslash = u.archiv.string();
  std::replace(mitBackslash.begin(), mitBackslash.end(), '/', '\\');
  EXPECT_THAT(erfassen({"X7", "S", mitBackslash}), ElementsAre("240513 01 - HX7S130524_01.CSV"));
  EXPECT_EQ(t->Schichten[0].Datei, u.archiv.string() + "/HX7S130524_01.CSV");
}

TEST_F(SchichtenErfassen, SecondScanReadsTheArchiveAfresh) {
  ArchivUmgebung::schicht(u.nummeriert(1) / "HX7S130524_01.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX7S120524_01.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX7S110524_01.CSV");
  const auto erste = erfassen();
  ASSERT_EQ(erste.size(), 3U);
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  ASSERT_FALSE(t->Schichten[0].Zeit.empty());

  EXPECT_EQ(erfassen(), erste);
  EXPECT_EQ(t->SchichtAnzahl, 3);
  EXPECT_EQ(t->Schichten[0].Zeit, "");  // a fresh entry, read again when it is shown

  fs::remove(u.archiv / "HX7S110524_01.CSV");
  EXPECT_THAT(erfassen(), ElementsAre("240512 01 - HX7S120524_01.CSV", "240513 01 1 HX7S130524_01.CSV"));
  EXPECT_EQ(t->Schichten[2].Datei, "");  // nothing of the earlier scan is left behind
}

TEST_F(SchichtenErfassen, WithoutAFileSystemReportsOnceAndLeavesTheTableEmpty) {
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_01.CSV");
  erfassen();
  u.umgebung().dienste.dateisystem = nullptr;
  EXPECT_THAT(erfassen(), IsEmpty());
  ASSERT_EQ(u.fixture.berichte.size(), 1U);
  EXPECT_EQ(u.fixture.berichte[0].nummer, 91);
  EXPECT_EQ(u.fixture.berichte[0].prozedur, "SchichtenErfassen");
}

}  // namespace
}  // namespace pym::test

namespace pym::test {
namespace {

// The day query against the rule it replaces: every entry whose Datum begins with the day's key,
// in table order, on a table the scan sorted (days with one shift, with several, the same shift in
// several folders, and days before, between and after those in the table).
TEST_F(SchichtenErfassen, DayRangeHoldsExactlyTheDaysEntriesInTableOrder) {
  unsigned zufall = 7;
  const auto naechste = [&] { return (zufall = zufall * 1103515245U + 12345U) >> 16; };
  for (int i = 0; i < 60; ++i) {
    const int tag = 3 + static_cast<int>(naechste() % 12) * 2;  // odd days only: even ones are gaps
    const int nummer = 1 + static_cast<int>(naechste() % 4);
    const int ordner = static_cast<int>(naechste() % 10);
    char name[32];
    std::snprintf(name, sizeof name, "HX7S%02d0524_%02d.CSV", tag, nummer);
    ArchivUmgebung::schicht((ordner == 0 ? u.archiv : u.nummeriert(ordner > 8 ? 8 : ordner)) / name);
  }
  erfassen();
  ASSERT_GT(t->SchichtAnzahl, 20);
  for (int tag = 1; tag <= 31; ++tag) {
    char k[8];
    std::snprintf(k, sizeof k, "2405%02d", tag);
    std::vector<const SchichtInfo*> erwartet, gefunden;
    for (int i = 0; i < t->SchichtAnzahl.wert(); ++i)
      if (t->Schichten[i].Datum.substr(0, 6) == k) erwartet.push_back(&t->Schichten[i]);
    const SchichtTabelle::Bereich b = t->TagesBereich(k);
    for (int i = b.erster.wert(); i < b.ende.wert(); ++i) gefunden.push_back(&t->Schichten[i]);
    EXPECT_EQ(gefunden, erwartet) << k;
  }
  EXPECT_EQ(t->TagesBereich("2405").erster, t->TagesBereich("2405").ende) << "a shorter key is no day";
}

}  // namespace
}  // namespace pym::test
