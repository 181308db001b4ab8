// The configuration check: every setting of [control] and [host] taken, relative paths resolved
// against the INI's folder, and each bad setting named with its line before anything is applied.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <QTemporaryDir>

#include "app/Konfiguration.h"
#include "platform/host/Ini.h"

namespace pym::panel {
namespace {

namespace fs = std::filesystem;

// Every test gets a fresh folder that plays the INI's own folder. A test writes INI text, passes
// it through pruefen and looks at the settings taken or at the errors. BadSetting builds on the
// same folder, so a change to its contents can turn cases there.
class KonfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    wurzel = fs::path(tmp.path().toStdString());
    // Besides good targets, the folder holds wrong kinds on purpose: "datei" is a file where a
    // folder is wanted, "xx.txt" a folder where a text file is wanted, and "log/fifo" exists but
    // is no regular file.
    for (const char* o : {"bilder", "texte", "c", "d", "log"}) fs::create_directories(wurzel / o);
    for (const char* s : {"en", "de"}) std::ofstream(wurzel / "texte" / (std::string(s) + ".txt"));
    std::ofstream(wurzel / "datei");
    fs::create_directories(wurzel / "texte" / "xx.txt");
    ASSERT_EQ(mkfifo((wurzel / "log" / "fifo").c_str(), 0600), 0);
  }

  // The text is parsed from memory, so wurzel alone decides what relative paths resolve against.
  // vorgaben is read at the call; a test that wants other defaults must set them before.
  KonfigErgebnis pruefen(const std::string& text) {
    return konfigurationPruefen(Ini::lesen(text), wurzel, vorgaben);
  }

  // The line numbers of the errors, with the message of each for the failure output.
  static std::vector<int> zeilen(const KonfigErgebnis& e) {
    // Nothing is sorted here, so comparing with the result also pins the order in which the errors
    // are reported.
    std::vector<int> z;
    for (const auto& f : e.fehler) z.push_back(f.zeile);
    return z;
  }

  QTemporaryDir tmp;
  fs::path wurzel;
  Konfiguration vorgaben;
};

TEST_F(KonfigurationTest, TakesEverySettingAndResolvesPathsAgainstTheFilesFolder) {
  // Key and section case is mixed deliberately: "archivappendix", "[Host]" and "Drive.d" must
  // still be recognised.
  const auto e = pruefen(
      "[control]\n"
      "MaschinenBezeichnung = X7\n"
      "archivappendix = S\n"
      "ArchivDir = C:\\ZelvoPYM\\Archiv\\\n"
      "DatumFormat = 2\n"
      "AktuelleMaschine = -3\n"
      "DatumStr =\n"
      "[Host]\n"
      "aufloesung = 1024\n"
      "arabisch = True\n"
      "language = de\n"
      "drive.C = c\n"
      "Drive.d = d/\n"
      "pictures = bilder\n"
      "texts = texte\n"
      "errorlog = log/fehler.log\n"
      "today = 2024-02-29\n");
  ASSERT_TRUE(e.fehler.empty()) << e.fehler.front().meldung;
  const Konfiguration& k = e.konfiguration;
  EXPECT_EQ(k.steuerung.MaschinenBezeichnung, "X7");
  EXPECT_EQ(k.steuerung.ArchivAppendix, "S");
  // A path with a drive letter keeps its backslashes and is not joined to wurzel.
  EXPECT_EQ(k.steuerung.ArchivDir, "C:\\ZelvoPYM\\Archiv\\");
  EXPECT_EQ(k.steuerung.DatumFormat, std::int16_t{2});
  EXPECT_EQ(k.steuerung.AktuelleMaschine, std::int16_t{-3});
  // "DatumStr =" counts as given with an empty value, unlike a missing line, which leaves the
  // field unset.
  EXPECT_EQ(k.steuerung.DatumStr, "");
  EXPECT_EQ(k.aufloesung, 1024);
  EXPECT_TRUE(k.arabisch);
  EXPECT_EQ(k.sprache, "de");
  EXPECT_EQ(k.laufwerke.at('C'), wurzel / "c");
  // Paths compare element by element, so "d/" and "d" differ; the trailing slash has to survive
  // the resolving.
  EXPECT_EQ(k.laufwerke.at('D'), wurzel / "d/");
  EXPECT_EQ(k.bilder, wurzel / "bilder");
  EXPECT_EQ(k.texte, wurzel / "texte");
  // The log file need not exist yet; its folder does.
  EXPECT_EQ(k.fehlerprotokoll, wurzel / "log" / "fehler.log");
  EXPECT_EQ(k.heute, (Datum{2024, 2, 29}));
}

TEST_F(KonfigurationTest, LeavesOutWhatIsNotGiven) {
  vorgaben.texte = wurzel / "texte";
  vorgaben.aufloesung = 800;
  const auto e = pruefen("[control]\nDatumFormat = 1\n");
  ASSERT_TRUE(e.fehler.empty());
  EXPECT_EQ(e.konfiguration.aufloesung, 800);
  EXPECT_EQ(e.konfiguration.texte, wurzel / "texte");
  EXPECT_FALSE(e.konfiguration.steuerung.DatumStr);
  EXPECT_FALSE(e.konfiguration.steuerung.ArchivDir);
}

TEST_F(KonfigurationTest, ARelativePosixArchiveFolderCountsFromTheFilesFolder) {
  // The backslash separates folders here: archiv\alt becomes wurzel/archiv/alt. Neither folder
  // exists, and that is no error.
  const auto e = pruefen("[control]\nArchivDir = archiv\\alt\n");
  ASSERT_TRUE(e.fehler.empty());
  EXPECT_EQ(e.konfiguration.steuerung.ArchivDir, (wurzel / "archiv" / "alt").string());
  EXPECT_EQ(pruefen("[control]\nArchivDir = /srv/archiv\n").konfiguration.steuerung.ArchivDir,
            "/srv/archiv");
  // Unescaped, the value is \\host\a. Its leading double backslash marks a network path, which
  // stays as written.
  EXPECT_EQ(pruefen("[control]\nArchivDir = \\\\host\\a\n").konfiguration.steuerung.ArchivDir,
            "\\\\host\\a");
}

// One INI line with a single fault, and a fragment its message must contain.
struct Schlecht {
  const char* zeile;
  const char* erwartet;
};

class BadSetting : public KonfigurationTest,
                             public ::testing::WithParamInterface<Schlecht> {};

TEST_P(BadSetting, IsReportedWithLineAndName) {
  // The two leading lines put the tested line at 3. They also name a valid texts folder, so the
  // language cases are looked up there and the repeated "texts" is a duplicate.
  const auto e = pruefen(std::string("[host]\ntexts = texte\n") + GetParam().zeile + "\n");
  ASSERT_EQ(e.fehler.size(), 1U) << (e.fehler.empty() ? "" : e.fehler.back().meldung);
  EXPECT_EQ(e.fehler[0].zeile, 3);
  EXPECT_NE(e.fehler[0].meldung.find(GetParam().erwartet), std::string::npos)
      << e.fehler[0].meldung;
}

// Neighbouring cases tell causes apart: "fr" has no file at all, while "xx" finds xx.txt but it is
// a folder. 2023-02-29 fails because 2023 is no leap year; the same day in 2024 is accepted above.
INSTANTIATE_TEST_SUITE_P(
    Settings, BadSetting,
    ::testing::Values(
        Schlecht{"aufloesung = breit", "[host] aufloesung: 'breit'"},
        Schlecht{"aufloesung = 40000", "[host] aufloesung: '40000'"},
        Schlecht{"arabisch = maybe", "[host] arabisch: 'maybe' is not true or false"},
        Schlecht{"language = e n", "[host] language: 'e n'"},
        Schlecht{"language = fr", "no text file"},
        Schlecht{"drive.C = fehlt", "[host] drive.C: '"},
        Schlecht{"drive.C = datei", "is not a folder"},
        Schlecht{"drive.CD = c", "[host] drive.CD: unknown setting"},
        Schlecht{"drive.1 = c", "[host] drive.1: unknown setting"},
        Schlecht{"pictures =", "[host] pictures: needs a folder"},
        Schlecht{"pictures = nirgends", "is not a folder"},
        Schlecht{"errorlog = log", "is a folder"},
        Schlecht{"errorlog = nirgends/f.log", "does not exist"},
        Schlecht{"errorlog = log/fifo", "log/fifo' is not a regular file"},
        Schlecht{"errorlog = /dev/null", "'/dev/null' is not a regular file"},
        Schlecht{"language = xx", "xx.txt' is not a regular file"},
        Schlecht{"today = 2023-02-29", "[host] today: '2023-02-29' is not a date"},
        Schlecht{"today = 24-05-13", "is not a date"},
        Schlecht{"colour = red", "[host] colour: unknown setting"},
        Schlecht{"texts = texte", "duplicate key"},
        Schlecht{"aufloesung", "expected key = value"},
        Schlecht{"[control", "section header"}));

TEST_F(KonfigurationTest, ControlValuesOfTheWrongTypeAreNamed) {
  // 32768 is one more than a 16-bit signed integer holds. One bad value does not stop the check of
  // the next.
  const auto e = pruefen("[control]\nDatumFormat = 1.5\nAktuelleMaschine = 32768\nFarbe = 1\n");
  ASSERT_EQ(zeilen(e), (std::vector<int>{2, 3, 4}));
  EXPECT_NE(e.fehler[0].meldung.find("[control] DatumFormat: '1.5'"), std::string::npos);
  EXPECT_NE(e.fehler[1].meldung.find("[control] AktuelleMaschine: '32768'"), std::string::npos);
  EXPECT_NE(e.fehler[2].meldung.find("[control] Farbe: unknown property"), std::string::npos);
}

TEST_F(KonfigurationTest, ReportsEveryFaultOfTheFileByLine) {
  const auto e = pruefen(
      "stray = 1\n"           // 1: before any section
      "[control]\n"
      "Init = true\n"         // 3: not a configuration property
      "AktuelleMaschine = x\n"  // 4
      "[panel]\n"
      "size = 3\n"            // 6: unknown section
      "[host]\n"
      "language = ar\n"       // 8: no ar.txt (checked once texts is known)
      "texts = texte\n");
  EXPECT_EQ(zeilen(e), (std::vector<int>{1, 3, 4, 6, 8}));
  EXPECT_NE(e.fehler[1].meldung.find("Init and Start"), std::string::npos);
  EXPECT_NE(e.fehler[3].meldung.find("unknown section"), std::string::npos);
}

// Terminal escapes and a huge value never reach standard error as they stand.
TEST_F(KonfigurationTest, InputInMessagesIsEscapedAndCut) {
  const auto e = pruefen("[host]\naufloesung = \x1B]0;title\x07" + std::string(1'000'000, '9') +
                         "\n[\x1B(B]\n\x1Bk=1\n");
  ASSERT_EQ(zeilen(e), (std::vector<int>{2, 4}));
  for (const auto& f : e.fehler) {
    EXPECT_EQ(f.meldung.find('\x1B'), std::string::npos) << f.meldung;
    EXPECT_EQ(f.meldung.find('\x07'), std::string::npos) << f.meldung;
    // The value alone has over a million characters, so this holds only if the message is cut.
    EXPECT_LT(f.meldung.size(), 400u);
  }
  // The start of the value stays readable, with each control byte spelled out as four characters
  // such as \x1B; the ellipsis before the closing quote shows that the tail was dropped.
  EXPECT_NE(e.fehler[0].meldung.find("'\\x1B]0;title\\x07999"), std::string::npos) << e.fehler[0].meldung;
  EXPECT_NE(e.fehler[0].meldung.find("…'"), std::string::npos);
  EXPECT_NE(e.fehler[1].meldung.find("[\\x1B(B] \\x1Bk: unknown section"), std::string::npos) << e.fehler[1].meldung;
}

TEST_F(KonfigurationTest, WithoutATextFileOfTheDefaultLanguageTheErrorPointsToTexts) {
  // No language is set below, so the default one is looked up; de.txt is still there but does not
  // help. With no language line to blame, the error takes the line of texts, 3, the blank line
  // counted.
  fs::remove(wurzel / "texte" / "en.txt");
  const auto e = pruefen("[host]\n\ntexts = texte\n");
  EXPECT_EQ(zeilen(e), (std::vector<int>{3}));
}

}  // namespace
}  // namespace pym::panel
