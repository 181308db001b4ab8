// Faults of a real archive folder while the control runs: what other software or a failing disk
// may do between the scan and a tap on a day. Each is reported under the procedure that met it (or
// not at all where the archive is still sound), no shift is lost or mislabelled, nothing crashes,
// and the control leaves every byte of the archive as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>

#include "calendar/Kalender.h"
#include "support/AlsGewoehnlicherBenutzer.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

// May 2024, today the 20th: the 1st is a Wednesday, so day d is key d + 3 of page 1.
int taste(int tag) { return tag + 3; }

// Every entry under the folder: a file by size, time stamp and content hash, a link by its target.
std::map<std::string, std::string> abbild(const fs::path& wurzel) {
  std::map<std::string, std::string> a;
  for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    struct stat st {};
    ::lstat(p.c_str(), &st);
    std::string was = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                      std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (S_ISLNK(st.st_mode)) was += " -> " + fs::read_symlink(p).string();
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IRUSR)) {
      std::ifstream ein(p, std::ios::binary);
      std::uint64_t h = 1469598103934665603ULL;
      char puffer[65536];
      while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0)
        for (std::streamsize i = 0; i < ein.gcount(); ++i) h = (h ^ static_cast<unsigned char>(puffer[i])) * 1099511628211ULL;
      was += " #" + std::to_string(h);
    }
    a[p.string()] = was;
  }
  return a;
}

// The visible entries of the day list, in order.
std::vector<std::string> tagesliste(const Panel& panel) {
  std::vector<std::string> z;
  for (int n = 1; n <= 9; ++n)
    if (Innen::oberflaeche(panel.s()).ZeitInd(n).visible()) z.push_back(Innen::oberflaeche(panel.s()).ZeitInd(n).text());
  return z;
}

class FaultsWhileRunning : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.schicht(3, "130524", "01", "S;06:00:00;14:00:00");
    panel.schicht(0, "130524", "02", "S;14:00:00;22:00:00");
    panel.schicht(0, "130524", "03", "S;22:00:00;06:00:00");
    panel.schicht(2, "150524", "01", "S;07:00:00;15:00:00");
  }
  fs::path datei(int ordner, const std::string& name) const {
    return (ordner == 0 ? panel.wurzel / "Archiv" : panel.wurzel / "ZelvoPYM" / ("Shift." + std::to_string(ordner))) / name;
  }
  void tippeTag(int tag) { panel.tippen(panel.tastenMitte(1, taste(tag))); }
  std::vector<std::string> liste() const { return tagesliste(panel); }
  // Chooses entry n and presses OK; what the host received.
  QString waehleUndOk(int n) {
    panel.tippen(panel.schichtMitte(n));
    panel.s().TasteOK_Click();
    return panel.ergebnisse.empty() ? QString("(none)") : panel.ergebnisse.back();
  }
  void erwarteBericht(double nummer, const std::string& prozedur) {
    ASSERT_EQ(panel.berichte.size(), 1U);
    EXPECT_EQ(panel.berichte[0].nummer, nummer);
    EXPECT_EQ(panel.berichte[0].prozedur, prozedur);
  }

  Panel panel;
};

TEST_F(FaultsWhileRunning, FileRemovedOrMadeUnreadableAfterTheScanIsReportedAndStillChosen) {
  panel.initUndStart();
  fs::remove(datei(3, "HX7S130524_01.CSV"));
  fs::permissions(datei(0, "HX7S130524_02.CSV"), fs::perms::none);
  // The temporary folder is the owner's alone; the operator's account must reach into it.
  fs::permissions(panel.wurzel, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const auto vorher = abbild(panel.wurzel);
  {
    AlsGewoehnlicherBenutzer benutzer;
    if (!benutzer.moeglich()) GTEST_SKIP() << "cannot drop the file-system privileges of root";
    tippeTag(13);
  }
  // Both shifts stay listed, without a time span, each reported once under the day list.
  EXPECT_EQ(liste(), (std::vector<std::string>{"", "", "22:00:00-06:00:00"}));
  ASSERT_EQ(panel.berichte.size(), 2U);
  EXPECT_EQ(panel.berichte[0].nummer, 53);
  EXPECT_EQ(panel.berichte[1].nummer, 70);
  for (const Bericht& b : panel.berichte) EXPECT_EQ(b.prozedur, "KalenderTasteGedrückt");
  EXPECT_EQ(waehleUndOk(1), "3");
  EXPECT_EQ(waehleUndOk(2), "24051302");
  EXPECT_EQ(abbild(panel.wurzel), vorher);
}

TEST_F(FaultsWhileRunning, FileReplacedAfterTheScanShowsTheNewTimeOrIsReportedWhenNoLongerAFile) {
  panel.initUndStart();
  fs::remove(datei(0, "HX7S130524_02.CSV"));
  panel.schicht(0, "130524", "02", "S;15:00:00;23:00:00");
  fs::remove(datei(0, "HX7S130524_03.CSV"));
  fs::create_directory(datei(0, "HX7S130524_03.CSV"));
  const auto vorher = abbild(panel.wurzel);
  tippeTag(13);
  EXPECT_EQ(liste(), (std::vector<std::string>{"06:00:00-14:00:00", "15:00:00-23:00:00", ""}));
  erwarteBericht(75, "KalenderTasteGedrückt");
  EXPECT_EQ(waehleUndOk(3), "24051303");
  EXPECT_EQ(abbild(panel.wurzel), vorher);
}

TEST_F(FaultsWhileRunning, FolderReplacedByAFileLoopsAndNamesThatAreNotUtf8AddNothingOnANewInit) {
  panel.initUndStart();
  const fs::path shift2 = datei(2, "");
  fs::remove_all(shift2);
  std::ofstream(shift2.parent_path()) << "";  // Shift.2 is now a file
  const fs::path archiv = panel.wurzel / "Archiv";
  fs::create_symlink(archiv / "HX7S140524_01.CSV", archiv / "HX7S140524_01.CSV");
  fs::create_symlink(archiv / "fehlt", archiv / "HX7S140524_02.CSV");
  fs::create_directory_symlink(archiv, archiv / "HX7S140524_03.CSV");
  fs::create_directory_symlink(archiv, archiv / "Schleife");
  std::ofstream(archiv / "H\xff\xfe" "S140524_04.CSV") << "";
  std::ofstream(archiv / "HX7S1\xe4" "0524_05.CSV") << "";
  const auto vorher = abbild(panel.wurzel);
  panel.initUndStart();
  EXPECT_TRUE(panel.berichte.empty()) << panel.berichte[0].beschreibung;
  EXPECT_EQ(Innen::kalender(panel.s()).schichten().SchichtAnzahl, 3);
  tippeTag(14);
  EXPECT_TRUE(liste().empty());
  tippeTag(15);  // its only shift lay in the folder that is now a file
  EXPECT_TRUE(liste().empty());
  tippeTag(13);
  EXPECT_EQ(liste(), (std::vector<std::string>{"06:00:00-14:00:00", "14:00:00-22:00:00", "22:00:00-06:00:00"}));
  EXPECT_TRUE(panel.berichte.empty());
  EXPECT_EQ(abbild(panel.wurzel), vorher);
}

TEST_F(FaultsWhileRunning, HundredMegabyteLineEightShowsItsTimeSpan) {
  const fs::path p = datei(0, "HX7S160524_01.CSV");
  {
    std::ofstream f(p, std::ios::binary);
    for (int i = 1; i <= 7; ++i) f << "Zeile " << i << "\r\n";
    f << "S;06:00:00;14:00:00;";
    const std::string mb(1 << 20, 'x');
    for (int i = 0; i < 100; ++i) f << mb;
    f << "\r\nZeile 9\r\n";
  }
  panel.initUndStart();
  const auto vorher = abbild(panel.wurzel);
  tippeTag(16);
  EXPECT_EQ(liste(), (std::vector<std::string>{"06:00:00-14:00:00"}));
  EXPECT_TRUE(panel.berichte.empty());
  EXPECT_EQ(abbild(panel.wurzel), vorher);
}

TEST(FaultsOnAFullArchive, HundredThousandMatchingFilesKeepTheThousandNewestAndReportOnce) {
  Panel panel;
  // 100 shifts a day on 1000 days back from today: the 1000 newest are the ten days up to today.
  const fs::path archiv = panel.wurzel / "Archiv";
  std::chrono::sys_days tag = std::chrono::year{2024} / 5 / 20;
  for (int d = 0; d < 1000; ++d) {
    const std::chrono::year_month_day ymd{tag};
    const auto zwei = [](unsigned v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    const std::string ddmmyy = zwei(static_cast<unsigned>(ymd.day())) + zwei(static_cast<unsigned>(ymd.month())) +
                               zwei(static_cast<unsigned>(static_cast<int>(ymd.year()) % 100));
    for (int n = 0; n < 100; ++n) {
      const std::string name = (archiv / ("HX7S" + ddmmyy + "_" + (n < 10 ? "0" : "") + std::to_string(n) + ".CSV")).string();
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      ASSERT_GE(fd, 0) << name;
      ::close(fd);
    }
    tag -= std::chrono::days{1};
  }
  const auto vorher = abbild(panel.wurzel);
  panel.initUndStart();
  ASSERT_EQ(panel.berichte.size(), 1U);
  EXPECT_EQ(panel.berichte[0].nummer, 9);
  EXPECT_EQ(panel.berichte[0].prozedur, "SchichtenErfassen");
  const SchichtTabelle& t = Innen::kalender(panel.s()).schichten();
  ASSERT_EQ(t.SchichtAnzahl, 1000);
  EXPECT_EQ(t.Schichten[0].Datum, "240511");
  EXPECT_EQ(t.Schichten[999].Datum, "240520");
  EXPECT_EQ(t.Schichten[999].Nummer, "99");
  panel.tippen(panel.tastenMitte(1, taste(11)));
  EXPECT_EQ(tagesliste(panel).size(), 9U);
  ASSERT_EQ(panel.berichte.size(), 2U);  // the day's 91 other shifts, once for this listing
  EXPECT_EQ(panel.berichte[1].beschreibung,
            "Subscript out of range: the day list holds 9 shifts, 91 more shifts of 240511 were left out");
  panel.tippen(panel.tastenMitte(1, taste(10)));
  EXPECT_TRUE(tagesliste(panel).empty());
  EXPECT_EQ(panel.berichte.size(), 2U);
  EXPECT_EQ(abbild(panel.wurzel), vorher);
}

}  // namespace
}  // namespace pym::test
