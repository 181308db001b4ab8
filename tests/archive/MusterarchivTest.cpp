// The sample archive: a realistic spread, the same for the same date, never overwriting; and the
// control reads it exactly as written, without changing a byte or a time stamp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "ArchivUmgebung.h"
#include "archive/MonatTabelle.h"
#include "tools/musterarchiv/Musterarchiv.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as it is on disk, so contents compare byte for byte. A file that cannot
// be opened reads as an empty string.
std::string lesen(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// What lies on disk, read without the control: "YYMMDD NN" → folders (1..8, 0 the archive).
std::map<std::string, std::vector<int>> aufDerPlatte(const fs::path& wurzel) {
  // The name holds day, month and year in that order. The key turns them round, so
  // HX7S130524_01.CSV becomes "240513 01" and the map's order is the order of time.
  static const std::regex kName(R"(HX7S(\d\d)(\d\d)(\d\d)_(\d\d)\.CSV)");
  std::map<std::string, std::vector<int>> funde;
  // The archive comes last, so a shift found in two places has its numbered folder first and 0
  // second. The comparisons with the description and the check for the doubled shift depend on
  // this order.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
    const fs::path ordner = n ? wurzel / "ZelvoPYM" / ("Shift." + std::to_string(n)) : wurzel / "Archiv";
    // The iterator throws if a folder does not exist, so the archive must have been written first,
    // with all nine folders.
    for (const auto& e : fs::directory_iterator(ordner)) {
      std::smatch m;
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(std::regex_match(name, m, kName)) << name;
      funde[m.str(3) + m.str(2) + m.str(1) + " " + m.str(4)].push_back(n);
    }
  }
  return funde;
}

// Line 8 as "von-bis", split on semicolons.
std::string spanneAusZeile8(const std::string& text) {
  // For "Schicht;06:00:00;14:00:00;480" the fields 1 and 2 give "06:00:00-14:00:00"; a line with
  // fewer than three fields gives an empty string.
  std::istringstream s(text);
  std::string zeile;
  for (int k = 0; k < 8; ++k) std::getline(s, zeile);
  std::vector<std::string> felder;
  std::istringstream z(zeile);
  for (std::string f; std::getline(z, f, ';');) felder.push_back(f);
  return felder.size() >= 3 ? felder[1] + "-" + felder[2] : "";
}

// Takes the century as 2000: "240513" becomes 13 May 2024.
Datum ausSchluessel(const std::string& yymmdd) {
  return {2000 + std::stoi(yymmdd.substr(0, 2)), std::stoi(yymmdd.substr(2, 2)),
          std::stoi(yymmdd.substr(4, 2))};
}

class Musterarchiv : public ::testing::TestWithParam<Datum> {
 protected:
  ArchivUmgebung u;
};

TEST_P(Musterarchiv, SpreadsShiftsOverTheSixMonthsLikeAMachineDoes) {
  const Datum heute = GetParam();
  const auto a = muster::MusterarchivSchreiben(u.wurzel, heute);
  const auto platte = aufDerPlatte(u.wurzel);

  // The description is what was written.
  std::map<std::string, std::vector<int>> beschrieben;
  for (const auto& s : a.schichten) {
    beschrieben[s.Datum + " " + s.Nummer] = s.ordner;
    // Folders and paths are parallel lists, one path for each folder the shift lies in.
    ASSERT_EQ(s.dateien.size(), s.ordner.size());
    for (const fs::path& p : s.dateien) EXPECT_EQ(spanneAusZeile8(lesen(p)), s.Zeit) << p;
  }
  EXPECT_EQ(beschrieben, platte);
  EXPECT_EQ(a.archivOrdner, u.archiv);

  std::map<std::string, int> proTag;
  for (const auto& [schluessel, ordner] : platte) ++proTag[schluessel.substr(0, 6)];
  // Months are counted through from year 0, so going back needs no case for the turn of the year:
  // January 2025 is 24300, less 5 is 24295, which is 2024 * 12 + 7, August 2024.
  const int ersterMonat = (heute.jahr * 12 + heute.monat - 1) - 5;
  int werktage = 0, mitZweiOderDrei = 0, leereWerktage = 0, volleTage = 0;
  for (Datum d{ersterMonat / 12, ersterMonat % 12 + 1, 1};
       d.jahr * 10000 + d.monat * 100 + d.tag <= heute.jahr * 10000 + heute.monat * 100 + heute.tag;) {
    char k[16];
    std::snprintf(k, sizeof k, "%02d%02d%02d", d.jahr % 100, d.monat, d.tag);
    const int n = proTag.count(k) ? proTag[k] : 0;
    // Days that were visited are taken out, so whatever is left after the loop lies outside the
    // six months or after today.
    proTag.erase(k);
    const int w = Wochentag(d.jahr, d.monat, d.tag);
    // Days 1 and 7 are the weekend here and must have no shift.
    if (w == 1 || w == 7) {
      EXPECT_EQ(n, 0) << k;
    } else {
      ++werktage;
      mitZweiOderDrei += n == 2 || n == 3;
      leereWerktage += n == 0;
      volleTage += n == 12;
      EXPECT_TRUE(n == 0 || n == 2 || n == 3 || n == 12) << k << " " << n;
    }
    d.tag += 1;
    // Steps to the next month by hand: 30 April becomes 31 and then 1 May. In December, monat / 12
    // is 1 and carries into the year.
    if (d.tag > 31 || (d.tag == 31 && (d.monat == 4 || d.monat == 6 || d.monat == 9 || d.monat == 11)) ||
        (d.monat == 2 && d.tag > (d.jahr % 4 == 0 ? 29 : 28)))
      d = {d.jahr + d.monat / 12, d.monat % 12 + 1, 1};
  }
  EXPECT_THAT(proTag, ::testing::IsEmpty()) << "shifts outside the six months";
  EXPECT_EQ(volleTage, 1);
  EXPECT_GE(leereWerktage, 1);
  // At least 70 percent of the weekdays, in whole numbers to avoid rounding.
  EXPECT_GE(mitZweiOderDrei * 10, werktage * 7);

  // Every numbered folder holds one shift, the latest ones; exactly one shift lies in a numbered
  // folder and in the archive, and the others of the numbered folders only there.
  int inZwei = 0, nurNummeriert = 0;
  std::set<int> nummerierteOrdner;
  for (const auto& [schluessel, ordner] : platte) {
    for (int n : ordner) {
      if (n) {
        // insert reports false when the folder was already seen, which would mean two shifts in
        // one numbered folder.
        EXPECT_TRUE(nummerierteOrdner.insert(n).second) << n;
      }
    }
    inZwei += ordner.size() == 2 && ordner[0] != 0 && ordner[1] == 0;
    nurNummeriert += ordner.size() == 1 && ordner[0] != 0;
  }
  EXPECT_EQ(nummerierteOrdner.size(), 8U);
  EXPECT_EQ(inZwei, 1);
  EXPECT_EQ(nurNummeriert, 7);
  // The last key is the latest date and number. Comparing with the whole list also says that this
  // shift is not in the archive yet.
  EXPECT_EQ(platte.rbegin()->second, std::vector<int>{1});  // the newest is in Shift.1
}

TEST_P(Musterarchiv, SameDateGivesTheSameFilesAndRefusesToOverwrite) {
  const Datum heute = GetParam();
  ArchivUmgebung zweite;
  muster::MusterarchivSchreiben(u.wurzel, heute);
  muster::MusterarchivSchreiben(zweite.wurzel, heute);
  // Keyed by path relative to the root, since the two archives lie under different roots.
  std::map<std::string, std::string> eins, zwei;
  for (const auto& e : fs::recursive_directory_iterator(u.wurzel))
    if (e.is_regular_file()) eins[fs::relative(e.path(), u.wurzel)] = lesen(e.path());
  for (const auto& e : fs::recursive_directory_iterator(zweite.wurzel))
    if (e.is_regular_file()) zwei[fs::relative(e.path(), zweite.wurzel)] = lesen(e.path());
  EXPECT_EQ(eins, zwei);
  // Without this, two empty archives would count as equal, and the first and last entry below
  // would not exist.
  ASSERT_GT(eins.size(), 100U);

  // Keys sort "Archiv/…" before "ZelvoPYM/…".
  const fs::path vonHand = u.wurzel / eins.begin()->first;
  const fs::path entfernt = u.wurzel / eins.rbegin()->first;
  ArchivUmgebung::schreiben(vonHand, "von Hand\r\n");
  // A run that wrote some files before noticing an existing one could bring this file back.
  fs::remove(entfernt);
  EXPECT_THROW(muster::MusterarchivSchreiben(u.wurzel, heute), std::runtime_error);
  EXPECT_EQ(lesen(vonHand), "von Hand\r\n");
  EXPECT_FALSE(fs::exists(entfernt)) << "a refused run writes nothing";
}

TEST_P(Musterarchiv, MonthTableShowsTheDaysOfTheFilesWritten) {
  const Datum heute = GetParam();
  const auto a = muster::MusterarchivSchreiben(u.wurzel, heute);
  const auto platte = aufDerPlatte(u.wurzel);
  auto t = std::make_unique<SchichtTabelle>();
  MonatTabelle m;
  // The scan has to come first, because MonatErfassen takes the days with shifts from the filled
  // table.
  t->SchichtenErfassen(u.umgebung(), {a.MaschinenBezeichnung, a.ArchivAppendix, a.archivOrdner.string()});
  m.MonatErfassen(u.umgebung(), heute, *t);

  std::size_t dateien = 0;
  std::map<std::pair<int, int>, std::set<int>> tageMitSchicht;  // (year, month) → days
  for (const auto& [schluessel, ordner] : platte) {
    // The scan lists files, not shifts, so a shift lying in two folders counts twice.
    dateien += ordner.size();
    const Datum d = ausSchluessel(schluessel);
    tageMitSchicht[{d.jahr, d.monat}].insert(d.tag);
  }
  EXPECT_EQ(t->SchichtAnzahl, static_cast<int>(dateien));
  for (int k = 0; k < 6; ++k) {
    const MonatInfo& e = m.Monate[k];
    const int monatNr = heute.jahr * 12 + heute.monat - 1 - k;
    EXPECT_EQ(e.Monat, monatNr % 12 + 1) << k;
    EXPECT_EQ(e.Jahr, monatNr / 12) << k;
    std::set<int> gezeigt;
    // Cells of the neighbouring months must not have state 2; one that did would add a wrong day
    // to the set.
    for (int i = 0; i < e.Anzahl.wert(); ++i)
      if (e.Status[i] == 2) gezeigt.insert(e.Tag[i].wert());
    EXPECT_EQ(gezeigt, (tageMitSchicht[{e.Jahr.wert(), e.Monat.wert()}])) << k;
  }

  std::map<std::string, std::string> zeiten;
  for (const auto& s : a.schichten) zeiten[s.Datum + s.Nummer] = s.Zeit;
  for (int i = 0; i < t->SchichtAnzahl.wert(); ++i) {
    t->SchichtZeitLesen(u.umgebung().dienste, i);
    EXPECT_EQ(t->Schichten[i].Zeit, zeiten[t->Schichten[i].Datum + t->Schichten[i].Nummer]) << i;
  }
  EXPECT_THAT(u.fixture.berichte, ::testing::IsEmpty());
}

TEST_P(Musterarchiv, ARunLeavesEveryByteAndTimeStampAsItWas) {
  const Datum heute = GetParam();
  const auto a = muster::MusterarchivSchreiben(u.wurzel, heute);
  // Time stamps far in the past, so that any write during the run would show.
  const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::vector<fs::path> alle;
  for (const auto& e : fs::recursive_directory_iterator(u.wurzel)) alle.push_back(e.path());
  for (const fs::path& p : alle) fs::last_write_time(p, alt);
  // The recursive walk does not yield the root itself, so its time stamp is set here and recorded
  // separately in abbild.
  fs::last_write_time(u.wurzel, alt);
  // Folders are recorded too: their time stamps change when an entry is created or removed, so
  // even a temporary file would show.
  const auto abbild = [&] {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> bild;
    for (const auto& e : fs::recursive_directory_iterator(u.wurzel))
      bild[e.path()] = {e.is_regular_file() ? lesen(e.path()) : "", fs::last_write_time(e.path())};
    bild[u.wurzel] = {"", fs::last_write_time(u.wurzel)};
    return bild;
  };
  const auto vorher = abbild();

  auto t = std::make_unique<SchichtTabelle>();
  MonatTabelle m;
  t->SchichtenErfassen(u.umgebung(), {a.MaschinenBezeichnung, a.ArchivAppendix, a.archivOrdner.string()});
  m.MonatErfassen(u.umgebung(), heute, *t);
  for (int i = 0; i < t->SchichtAnzahl.wert(); ++i) t->SchichtZeitLesen(u.umgebung().dienste, i);
  // A second scan over the filled table must leave the disk alone as well.
  t->SchichtenErfassen(u.umgebung(), {a.MaschinenBezeichnung, a.ArchivAppendix, a.archivOrdner.string()});

  ASSERT_GT(t->SchichtAnzahl, 100);
  // A plain comparison keeps a failure from printing the contents of the files.
  EXPECT_TRUE(abbild() == vorher);
}

// The January date puts five of the six months in the year before; 1 March leaves the newest month
// a single day and follows a leap February.
INSTANTIATE_TEST_SUITE_P(Days, Musterarchiv,
                         ::testing::Values(Datum{2024, 5, 13}, Datum{2025, 1, 7}, Datum{2024, 3, 1}));

}  // namespace
}  // namespace pym::test
