#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

#include "ArchivUmgebung.h"
#include "support/AlsGewoehnlicherBenutzer.h"
#include "archive/SchichtTabelle.h"
#include "core/Prozedur.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

std::string sieben(const char* ende = "\r\n") {
  std::string s;
  for (int k = 1; k <= 7; ++k) s += "Zeile " + std::to_string(k) + ";" + std::to_string(k) + "a;b" + ende;
  return s;
}

class SchichtZeitLesen : public ::testing::Test {
 protected:
  // Scans an archive holding one shift file and returns that file's path.
  fs::path einlesen(const std::string& inhalt) {
    const fs::path p = u.archiv / "HX7S130524_01.CSV";
    ArchivUmgebung::schreiben(p, inhalt);
    t->SchichtenErfassen(u.umgebung(), u.quelle());
    EXPECT_EQ(t->SchichtAnzahl, 1);
    return p;
  }
  std::string zeitAus(const std::string& inhalt) {
    einlesen(inhalt);
    t->SchichtZeitLesen(u.umgebung().dienste, 0);
    return t->Schichten[0].Zeit;
  }
  // Reads entry 0 as the day list does: under its own name, carrying on after a failure.
  void lesenWieDieTagesliste() {
    Prozedur p(u.umgebung(), "KalenderTasteGedrückt");
    p([&] { t->SchichtZeitLesen(u.umgebung().dienste, 0); });
    p([&] { weiter = true; });
  }
  void erwarteBericht(double nummer) {
    ASSERT_EQ(u.fixture.berichte.size(), 1U);
    EXPECT_EQ(u.fixture.berichte[0].nummer, nummer);
    EXPECT_EQ(u.fixture.berichte[0].prozedur, "KalenderTasteGedrückt");
    EXPECT_EQ(u.fixture.berichte[0].quelle, "ZelvoPYMShiftSelect");
    EXPECT_EQ(t->Schichten[0].Zeit, "");
    EXPECT_TRUE(weiter);
  }

  ArchivUmgebung u;
  std::unique_ptr<SchichtTabelle> t = std::make_unique<SchichtTabelle>();
  bool weiter = false;
};

TEST_F(SchichtZeitLesen, TakesEightCharactersAfterEachOfTheFirstTwoSemicolons) {
  struct Fall {
    std::string zeile8, zeit;
  };
  for (const Fall& f : {
           Fall{"Schicht;06:00:00;14:00:00;480", "06:00:00-14:00:00"},
           Fall{"ABCDEFGHIJ", "ABCDEFGH-ABCDEFGH"},              // no semicolon: from the start, twice
           Fall{"Schicht;06:00:00 bis 14:00", "06:00:00-06:00:00"},  // one: the same eight twice
           Fall{"S;6:00;14:00;1", "6:00;14:-14:00;1"},           // by count, past the next semicolon
           Fall{";;", ";-"},
           Fall{"", "-"},
       }) {
    SCOPED_TRACE(f.zeile8);
    EXPECT_EQ(zeitAus(sieben() + f.zeile8 + "\r\nZeile 9;9a;b\r\n"), f.zeit);
  }
}

TEST_F(SchichtZeitLesen, CountsLinesEndedByCrLfLfOrCr) {
  // A 64 KiB line puts its CR at the end of one read and its LF at the start of the next.
  const std::string lang(64 * 1024 - 1, 'x');
  struct Fall {
    const char* name;
    std::string inhalt;
  };
  for (const Fall& f : {
           Fall{"LF", sieben("\n") + "Zeile 8;8a;8b\nZeile 9;9a;9b\n"},
           Fall{"CR", sieben("\r") + "Zeile 8;8a;8b\rZeile 9;9a;9b\r"},
           Fall{"mixed", "1\r\n2\n3\r4\r\n5\n\r7\r\nZeile 8;8a;8b\n\rZeile 9"},  // LF then CR is two ends
           Fall{"empty lines", "\r\n\r\n\r\n\r\n\r\n\r\n\r\nZeile 8;8a;8b\r\n"},
           Fall{"CR LF split across reads", lang + "\r\n" + "2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nZeile 8;8a;8b\r\n9"},
           Fall{"last line without end", sieben() + "Zeile 8;8a;8b"},
       }) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(zeitAus(f.inhalt), "8a;8b-8b");
  }
}

TEST_F(SchichtZeitLesen, FewerThanEightLinesLeaveZeitEmptyAndAreReadAgain) {
  for (const std::string& inhalt : {std::string(), sieben(), sieben("\n"), sieben("\r"),
                                    std::string(8 * 64 * 1024, 'x')}) {  // one line, all of the search
    EXPECT_EQ(zeitAus(inhalt), "");
  }
  // A line end after line 7's is an empty line 8.
  EXPECT_EQ(zeitAus(sieben() + "\r\n"), "-");

  const fs::path p = einlesen(sieben());
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  ASSERT_EQ(t->Schichten[0].Zeit, "");
  ArchivUmgebung::schreiben(p, sieben() + "Schicht;06:00:00;14:00:00\r\n");
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  EXPECT_EQ(t->Schichten[0].Zeit, "06:00:00-14:00:00");
  EXPECT_THAT(u.fixture.berichte, ::testing::IsEmpty());
}

TEST_F(SchichtZeitLesen, AFilledTimeSpanIsNotReadAgain) {
  const fs::path p = einlesen(sieben() + "Schicht;06:00:00;14:00:00\r\n");
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  fs::remove(p);
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  EXPECT_EQ(t->Schichten[0].Zeit, "06:00:00-14:00:00");
}

TEST_F(SchichtZeitLesen, ConvertsTheEightBitTextFromWindows1252) {
  // Counted in the file's single-byte characters: ° and € are one character each there.
  EXPECT_EQ(zeitAus(sieben() + "Fr\xFCh;06:00\xB0\x80;22:00\r\n"), "06:00\u00B0\u20AC;-22:00");
  EXPECT_EQ(zeitAus(sieben() + "S;\x81\x9F\xFF\r\n"), "\u0081\u0178\u00FF-\u0081\u0178\u00FF");
}

// Makes `pfad` a file of `groesse` bytes, most of it a hole that reads as NUL bytes, with `kopf`
// at the start and `fuss` at the end.
void dunnBesetzt(const fs::path& pfad, const std::string& kopf, off_t groesse, const std::string& fuss) {
  ArchivUmgebung::schreiben(pfad, kopf);
  const int fd = ::open(pfad.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, fuss.data(), fuss.size(), groesse - static_cast<off_t>(fuss.size())),
            static_cast<ssize_t>(fuss.size()));
  ::close(fd);
}

TEST_F(SchichtZeitLesen, HundredMegabyteLinesAreSkippedOrCutNotHeld) {
  constexpr off_t k100MB = 100LL * 1024 * 1024;
  const fs::path p = u.archiv / "HX7S130524_01.CSV";

  // Line 8 of 100 MB: only its start is needed.
  dunnBesetzt(p, sieben() + "Schicht;06:00:00;14:00:00;", k100MB, "\r\n");
  t->SchichtenErfassen(u.umgebung(), u.quelle());
  t->SchichtZeitLesen(u.umgebung().dienste, 0);
  EXPECT_EQ(t->Schichten[0].Zeit, "06:00:00-14:00:00");

  EXPECT_THAT(u.fixture.berichte, ::testing::IsEmpty());
}

TEST_F(SchichtZeitLesen, LineEightIsSoughtInTheFirstHalfMebibyteOnlyAndBeyondThatOneReportSaysSo) {
  constexpr off_t kSuche = 8 * 64 * 1024;
  const std::string zeile8 = "\r\nS;22:00:00;06:00:00\r\n";
  const fs::path p = u.archiv / "HX7S130524_01.CSV";
  struct Fall {
    const char* was;
    std::string kopf;
    off_t groesse;
    std::string fuss;
    bool gefunden;
  };
  const std::vector<Fall> faelle = {
      {"line 8 starting in the last byte searched", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", kSuche + 20, zeile8, true},
      {"line 8 starting just past the search", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", kSuche + 21, zeile8, false},
      {"a 100 MB line 3 before line 8", "1\r\n2\r\n3", 100LL * 1024 * 1024, "\r\n4\r\n5\r\n6\r\n7" + zeile8, false},
      // Sparse, so it takes no disk space; read to its end it held the screen for seconds.
      {"16 GB without a line end", "Schicht;06:00:00", 16LL * 1024 * 1024 * 1024, "x", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    fs::remove(p);
    dunnBesetzt(p, f.kopf, f.groesse, f.fuss);
    t->SchichtenErfassen(u.umgebung(), u.quelle());
    u.fixture.berichte.clear();
    weiter = false;
    lesenWieDieTagesliste();
    if (f.gefunden) {
      EXPECT_EQ(t->Schichten[0].Zeit, "22:00:00-06:00:00");
      EXPECT_THAT(u.fixture.berichte, ::testing::IsEmpty());
    } else {
      ASSERT_NO_FATAL_FAILURE(erwarteBericht(57));
      EXPECT_THAT(u.fixture.berichte[0].beschreibung, ::testing::HasSubstr("not within the first 524288 bytes"));
    }
  }
}

TEST_F(SchichtZeitLesen, ASlowReadIsGivenUpAfterATenthOfASecondWithOneReport) {
  // A clock that moves 30 ms at every look: reading stops after three 64 KiB pieces.
  auto jetzt = std::chrono::steady_clock::time_point{};
  int gelesen = 0;
  PosixDateisystem langsam([&] {
    ++gelesen;
    return jetzt += std::chrono::milliseconds(30);
  });
  u.umgebung().dienste.dateisystem = &langsam;
  einlesen(std::string(6 * 64 * 1024, 'x') + "\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nS;06:00:00;14:00:00\r\n");
  lesenWieDieTagesliste();
  ASSERT_NO_FATAL_FAILURE(erwarteBericht(57));
  EXPECT_THAT(u.fixture.berichte[0].beschreibung, ::testing::HasSubstr("not found within 100 ms"));
  EXPECT_EQ(gelesen, 5);
  u.umgebung().dienste.dateisystem = &u.dateisystem;
}

TEST_F(SchichtZeitLesen, FileRemovedAfterTheScanIsReportedUnderTheCaller) {
  fs::remove(einlesen(sieben() + "S;06:00:00;14:00:00\r\n"));
  lesenWieDieTagesliste();
  erwarteBericht(53);
}

TEST_F(SchichtZeitLesen, FifoInPlaceOfTheFileIsRefusedWithoutBlocking) {
  const fs::path p = einlesen(sieben() + "S;06:00:00;14:00:00\r\n");
  fs::remove(p);
  ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);  // no writer: a blocking open would never return
  lesenWieDieTagesliste();
  erwarteBericht(75);
}

TEST_F(SchichtZeitLesen, FolderInPlaceOfTheFileIsRefused) {
  const fs::path p = einlesen(sieben() + "S;06:00:00;14:00:00\r\n");
  fs::remove(p);
  fs::create_directory(p);
  lesenWieDieTagesliste();
  erwarteBericht(75);
}

TEST_F(SchichtZeitLesen, FileWithoutReadPermissionIsReportedUnderTheCaller) {
  const fs::path p = einlesen(sieben() + "S;06:00:00;14:00:00\r\n");
  fs::permissions(p, fs::perms::none);
  for (fs::path o = p.parent_path(); o != u.wurzel.parent_path(); o = o.parent_path())
    fs::permissions(o, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  {
    AlsGewoehnlicherBenutzer benutzer;
    if (!benutzer.moeglich()) GTEST_SKIP() << "cannot drop the file-system privileges of root";
    lesenWieDieTagesliste();
  }
  erwarteBericht(70);
}

TEST_F(SchichtZeitLesen, IndexOutsideTheListedShiftsIsSubscriptOutOfRange) {
  einlesen(sieben() + "S;06:00:00;14:00:00\r\n");
  for (int i : {-1, 1, 999, 1000}) {
    try {
      t->SchichtZeitLesen(u.umgebung().dienste, i);
      ADD_FAILURE() << i;
    } catch (const Laufzeitfehler& f) {
      EXPECT_EQ(f.nummer(), 9) << i;
    }
  }
}

}  // namespace
}  // namespace pym::test
