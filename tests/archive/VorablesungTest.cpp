// The listing of the archive's folders begun ahead on a worker: the table and the reports are those
// of a scan that lists the folders itself, and a listing the scan cannot trust is not used.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <tuple>

#include "ArchivUmgebung.h"
#include "support/ZaehlendesDateisystem.h"
#include "tools/musterarchiv/Musterarchiv.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

struct Ergebnis {
  std::vector<std::string> tabelle;
  std::vector<std::tuple<double, std::string, std::string>> berichte;
};

class Vorablesung : public ::testing::Test {
 protected:
  Vorablesung() { u.umgebung().dienste.dateisystem = &dateisystem; }

  // A scan of the archive, with its folders listed ahead or by the scan itself.
  Ergebnis erfassen(bool vorab, const ArchivQuelle& q) {
    u.fixture.berichte.clear();
    dateisystem.vorab = vorab;
    auto t = std::make_unique<SchichtTabelle>();
    t->SchichtenErfassen(u.umgebung(), q, SchichtTabelle::Vorablesung(u.umgebung().dienste, q));
    Ergebnis e{ArchivUmgebung::tabelle(*t), {}};
    for (const Bericht& b : u.fixture.berichte) e.berichte.emplace_back(b.nummer, b.beschreibung, b.prozedur);
    return e;
  }
  // Both ways, with the listings counted: the scan's own on this thread, the ahead one elsewhere.
  void beideGleich(const ArchivQuelle& q) {
    const Ergebnis selbst = erfassen(false, q);
    const Ergebnis vorab = erfassen(true, q);
    EXPECT_EQ(vorab.tabelle, selbst.tabelle);
    EXPECT_EQ(vorab.berichte, selbst.berichte);
    for (const std::string ordner : {"Shift.1/", "Shift.8/", "Archiv/"}) {
      const auto l = dateisystem.listungen(ordner);
      EXPECT_EQ(l.hier, 1) << ordner;
      EXPECT_EQ(l.anderswo, 1) << ordner;
    }
  }
  // An empty file that the name check alone decides on.
  static void leer(const fs::path& pfad) { ArchivUmgebung::schreiben(pfad, ""); }

  ArchivUmgebung u;
  ZaehlendesDateisystem dateisystem;
};

class VorablesungMusterarchiv : public Vorablesung, public ::testing::WithParamInterface<Datum> {};

TEST_P(VorablesungMusterarchiv, ListedAheadItGivesTheTableOfAScanThatListsItself) {
  const auto a = muster::MusterarchivSchreiben(u.wurzel, GetParam());
  const ArchivQuelle q{a.MaschinenBezeichnung, a.ArchivAppendix, a.archivOrdner.string()};
  beideGleich(q);
  EXPECT_GT(erfassen(true, q).tabelle.size(), 100U);
}

INSTANTIATE_TEST_SUITE_P(Days, VorablesungMusterarchiv,
                         ::testing::Values(Datum{2024, 5, 13}, Datum{2025, 1, 7}, Datum{2024, 3, 1}));

// More shifts than the table holds, equal keys in several folders and dates that are no day: the
// newest-thousand cut, the order of equal entries and both counts of the report.
TEST_F(Vorablesung, AFullArchiveWithEqualKeysGivesTheSameTableAndReport) {
  char name[40];
  for (int i = 0; i < 3000; ++i) {
    std::snprintf(name, sizeof name, "HX7S%02d%02d%02d_%02d.CSV", 1 + i % 28, 1 + i / 28 % 12, 20 + i / 336,
                  1 + i % 3);
    leer((i % 9 < 8 ? u.nummeriert(1 + i % 9) : u.archiv) / name);
  }
  for (int k = 1; k <= 8; ++k) leer(u.nummeriert(k) / "HX7S150524_01.CSV");  // one key in every folder
  leer(u.archiv / "HX7S150524_01.CSV");
  leer(u.archiv / "HX7S310224_01.CSV");  // no day
  beideGleich(u.quelle());
  const Ergebnis e = erfassen(false, u.quelle());
  EXPECT_EQ(e.tabelle.size(), 1000U);
  ASSERT_EQ(e.berichte.size(), 1U);
  EXPECT_EQ(std::get<0>(e.berichte[0]), 9);
}

TEST_F(Vorablesung, AFolderThatFailsToListAheadIsReportedAsTheScanReportsIt) {
  for (int k = 1; k <= 8; ++k) ArchivUmgebung::schicht(u.nummeriert(k) / ("HX7S1" + std::to_string(k) + "0524_01.CSV"));
  ArchivUmgebung::schicht(u.archiv / "HX7S200524_01.CSV");
  dateisystem.scheitert = "Shift.4/";
  beideGleich(u.quelle());
  const Ergebnis e = erfassen(true, u.quelle());
  EXPECT_EQ(e.tabelle.size(), 8U);
  ASSERT_EQ(e.berichte.size(), 1U);
  EXPECT_EQ(e.berichte[0], std::make_tuple(57.0, std::string("Device I/O error"), std::string("SchichtenErfassen")));
}

// The host may change the properties between the beginning of Init and its scan (from the handler
// of a report): the scan then reads the source it is given, not the one listed ahead.
TEST_F(Vorablesung, AListingAheadOfAnotherSourceIsNotTakenUp) {
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_01.CSV");
  ArchivUmgebung::schicht(u.archiv / "HX8S140524_02.CSV");
  const fs::path anderes = u.wurzel / "Anderes";
  ArchivUmgebung::schicht(anderes / "HX7S150524_03.CSV");
  dateisystem.vorab = true;
  // Another machine on the same folders, then another archive folder.
  SchichtTabelle t;
  SchichtTabelle::Vorablesung vorab(u.umgebung().dienste, u.quelle());
  dateisystem.warten("Archiv/", 1);
  t.SchichtenErfassen(u.umgebung(), {"X8", "S", u.archiv.string()}, std::move(vorab));
  EXPECT_EQ(ArchivUmgebung::tabelle(t), std::vector<std::string>{"240514 02 - HX8S140524_02.CSV"});
  EXPECT_EQ(dateisystem.listungen("Archiv/").hier, 1);
  vorab = SchichtTabelle::Vorablesung(u.umgebung().dienste, u.quelle());
  t.SchichtenErfassen(u.umgebung(), {"X7", "S", anderes.string()}, std::move(vorab));
  EXPECT_EQ(ArchivUmgebung::tabelle(t), std::vector<std::string>{"240515 03 - HX7S150524_03.CSV"});
  EXPECT_EQ(dateisystem.listungen("Anderes/").hier, 1);
}

TEST_F(Vorablesung, AFileSystemNotToBeReadFromAWorkerIsListedByTheScanAlone) {
  ArchivUmgebung::schicht(u.archiv / "HX7S130524_01.CSV");
  EXPECT_EQ(erfassen(false, u.quelle()).tabelle.size(), 1U);
  EXPECT_EQ(dateisystem.listungen("Archiv/").hier, 1);
  EXPECT_EQ(dateisystem.listungen("Archiv/").anderswo, 0);
}

}  // namespace
}  // namespace pym::test
