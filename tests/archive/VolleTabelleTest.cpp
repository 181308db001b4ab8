// More shift files than the table holds: the newest are kept whole, one report says how many not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "ArchivUmgebung.h"
#include "archive/SchichtTabelle.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

// Name and key of shift k: 250 days of 2023, 28 to a month, six shifts each, so k orders by key.
struct Erzeugt {
  std::string name, schluessel;
};
Erzeugt schicht(int k) {
  const int tagNr = k / 6, jahr = 23, monat = 1 + tagNr / 28, tag = 1 + tagNr % 28;
  char name[64], schluessel[64];
  std::snprintf(name, sizeof name, "HX7S%02d%02d%02d_%02d.CSV", tag, monat, jahr, k % 6 + 1);
  std::snprintf(schluessel, sizeof schluessel, "%02d%02d%02d %02d", jahr, monat, tag, k % 6 + 1);
  return {name, schluessel};
}

void leereDatei(const fs::path& pfad) { ArchivUmgebung::schreiben(pfad, ""); }

TEST(VolleSchichtTabelle, KeepsTheThousandNewestIntactAndReportsTheRestOnce) {
  ArchivUmgebung u;
  auto t = std::make_unique<SchichtTabelle>();
  std::vector<Erzeugt> alle;
  for (int k = 0; k < 1500; ++k) {
    alle.push_back(schicht(k));
    // The newest few in numbered folders, so that the cut runs across folders too.
    leereDatei((k >= 1495 ? u.nummeriert(1500 - k) : u.archiv) / alle.back().name);
  }

  t->SchichtenErfassen(u.umgebung(), u.quelle());

  ASSERT_EQ(t->SchichtAnzahl, 1000);
  for (int i = 0; i < 1000; ++i) {
    const SchichtInfo& e = t->Schichten[i];
    const Erzeugt& soll = alle[500 + i];  // the oldest 500 are the ones left out
    EXPECT_EQ(e.Datum + " " + e.Nummer, soll.schluessel) << i;
    EXPECT_EQ(fs::path(e.Datei).filename(), soll.name) << i;
    EXPECT_TRUE(fs::is_regular_file(e.Datei)) << e.Datei;
    EXPECT_EQ(e.OrdnerNr, 500 + i >= 1495 ? std::to_string(1000 - i) : "") << i;
    EXPECT_EQ(e.Zeit, "");
  }
  ASSERT_EQ(u.fixture.berichte.size(), 1U);
  const Bericht& b = u.fixture.berichte[0];
  EXPECT_EQ(b.prozedur, "SchichtenErfassen");
  EXPECT_EQ(b.quelle, "ZelvoPYMShiftSelect");
  EXPECT_THAT(b.beschreibung, ::testing::HasSubstr("500 older shift files were left out"));

  // A rescan reports again, once, and still holds the same 1000.
  t->SchichtenErfassen(u.umgebung(), u.quelle());
  EXPECT_EQ(t->SchichtAnzahl, 1000);
  EXPECT_EQ(u.fixture.berichte.size(), 2U);
}

TEST(VolleSchichtTabelle, OfTwoEqualShiftsAtTheCutTheEarlierScannedIsKept) {
  ArchivUmgebung u;
  auto t = std::make_unique<SchichtTabelle>();
  for (int k = 0; k < 500; ++k) leereDatei(u.archiv / schicht(k).name);           // older
  const Erzeugt grenze = schicht(500);                                               // at the cut
  for (int k = 501; k < 1500; ++k) leereDatei(u.archiv / schicht(k).name);        // 999 newer
  leereDatei(u.archiv / grenze.name);
  leereDatei(u.nummeriert(2) / grenze.name);  // Shift.2 is scanned before the archive

  t->SchichtenErfassen(u.umgebung(), u.quelle());

  ASSERT_EQ(t->SchichtAnzahl, 1000);
  const SchichtInfo& e = t->Schichten[0];
  EXPECT_EQ(e.Datum + " " + e.Nummer, grenze.schluessel);
  EXPECT_EQ(e.OrdnerNr, "2");
  EXPECT_EQ(t->Schichten[1].Datum + " " + t->Schichten[1].Nummer, schicht(501).schluessel);
  ASSERT_EQ(u.fixture.berichte.size(), 1U);
  EXPECT_THAT(u.fixture.berichte[0].beschreibung, ::testing::HasSubstr("501 older"));
}

// Far more matches in one folder than the table holds, in the order the listing gives them: the
// scan keeps candidates and cuts them to the newest as it goes, so the cut's bound moves many
// times; the result must still be the newest 1000, and of two equal ones at the cut the earlier
// scanned.
TEST(VolleSchichtTabelle, FiveThousandInOneFolderKeepTheThousandNewestWhateverTheListingOrder) {
  ArchivUmgebung u;
  auto t = std::make_unique<SchichtTabelle>();
  // Shift k of 5000, in key order: six a day, 28 days a month, from January 2010.
  const auto schichtVon = [](int k) {
    const int rest = k % 2016, jahr = 10 + k / 2016, monat = 1 + rest / 168, tag = 1 + rest % 168 / 6;
    char name[64], schluessel[64];
    std::snprintf(name, sizeof name, "HX7S%02d%02d%02d_%02d.CSV", tag, monat, jahr, rest % 6 + 1);
    std::snprintf(schluessel, sizeof schluessel, "%02d%02d%02d %02d", jahr, monat, tag, rest % 6 + 1);
    return Erzeugt{name, schluessel};
  };
  for (int k = 0; k < 5000; ++k) leereDatei(u.archiv / schichtVon(k).name);
  leereDatei(u.nummeriert(3) / schichtVon(4000).name);  // at the cut, scanned before the archive

  t->SchichtenErfassen(u.umgebung(), u.quelle());

  ASSERT_EQ(t->SchichtAnzahl, 1000);
  for (int i = 0; i < 1000; ++i) {
    const SchichtInfo& e = t->Schichten[i];
    EXPECT_EQ(e.Datum + " " + e.Nummer, schichtVon(4000 + i).schluessel) << i;
    EXPECT_EQ(fs::path(e.Datei).filename(), schichtVon(4000 + i).name) << i;
    EXPECT_EQ(e.OrdnerNr, i == 0 ? "3" : "") << i;
  }
  ASSERT_EQ(u.fixture.berichte.size(), 1U);
  EXPECT_THAT(u.fixture.berichte[0].beschreibung, ::testing::HasSubstr("4001 older"));
}

TEST(VolleSchichtTabelle, NamesWithAnImpossibleDatePushNoRealShiftOutAndAreCountedApart) {
  // Such names carry the greatest numbers ("991399" would be the newest), so were they shifts they
  // would take the place of the oldest real ones.
  const std::vector<std::string> unmoeglich = {"991399", "999999", "320524", "300299", "310499"};
  for (const int echt : {1000, 1010}) {
    ArchivUmgebung u;
    auto t = std::make_unique<SchichtTabelle>();
    for (int k = 0; k < echt; ++k) leereDatei(u.archiv / schicht(k).name);
    for (int k = 0; k < 50; ++k)
      leereDatei(u.nummeriert(1 + k % 8) /
                 ("HX7S" + unmoeglich[static_cast<std::size_t>(k) % unmoeglich.size()] + "_" +
                  std::to_string(10 + k) + ".CSV"));

    t->SchichtenErfassen(u.umgebung(), u.quelle());

    ASSERT_EQ(t->SchichtAnzahl, 1000) << echt;
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(t->Schichten[i].Datum + " " + t->Schichten[i].Nummer, schicht(echt - 1000 + i).schluessel)
          << echt << " " << i;
    ASSERT_EQ(u.fixture.berichte.size(), 1U) << echt;
    const Bericht& b = u.fixture.berichte[0];
    if (echt == 1000) {
      EXPECT_EQ(b.nummer, 13);
      EXPECT_EQ(b.beschreibung, "Type mismatch: 50 files with an impossible date were left out");
    } else {
      EXPECT_EQ(b.nummer, 9);
      EXPECT_EQ(b.beschreibung,
                "Subscript out of range: the shift table holds 1000 shifts, 10 older shift files were "
                "left out; 50 files with an impossible date were left out");
    }
  }
}

}  // namespace
}  // namespace pym::test
