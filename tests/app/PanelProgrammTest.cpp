// The built panel program run as an integrator runs it: headless, a script on standard input, the
// printed Ergebnis and state lines read back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDate>
#include <QDir>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <set>

#include "platform/Zeit.h"
#include "tools/musterarchiv/Musterarchiv.h"

namespace pym::panel {
namespace {

namespace fs = std::filesystem;

struct Ausgang {
  int status = -1;
  QStringList zeilen;  // standard output
  QString fehler;      // standard error
};

class PanelProgramm : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

  Ausgang starten(const QStringList& argumente, const QByteArray& skript) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No screen, and a data folder of the test's own, so the user's is never touched.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("XDG_DATA_HOME", tmp.filePath("daten"));
    env.insert("XDG_RUNTIME_DIR", tmp.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SHIFTSELECT_PANEL), argumente);
    EXPECT_TRUE(p.waitForStarted());
    p.write(skript);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    Ausgang a;
    a.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    a.zeilen = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    a.fehler = QString::fromUtf8(p.readAllStandardError());
    return a;
  }

  Ausgang skript(const QByteArray& text, QStringList mehr = {}) {
    return starten(QStringList{"--headless", "--script", "-"} + mehr, text);
  }

  static QJsonObject zustand(const QString& zeile) {
    EXPECT_TRUE(zeile.startsWith("state {")) << zeile.toStdString();
    const auto doc = QJsonDocument::fromJson(zeile.mid(6).toUtf8());
    EXPECT_TRUE(doc.isObject()) << zeile.toStdString();
    return doc.object();
  }

  QTemporaryDir tmp;
};

TEST_F(PanelProgramm, EscAndStateOnTheBuiltInDefault) {
  const Ausgang a = skript("click esc\nstate\n");
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 2) << a.zeilen.join('\n').toStdString();
  EXPECT_EQ(a.zeilen[0], "Ergebnis \"\"");
  const QJsonObject z = zustand(a.zeilen[1]);
  for (const char* feld : {"stripLeft", "centredPage", "selectedPage", "selectedKey", "DatumStr",
                           "ErgebnisOrdner", "date", "shifts", "ok", "moving", "errors",
                           "captions", "months"})
    EXPECT_TRUE(z.contains(feld)) << feld;
  EXPECT_FALSE(z["ok"].toBool());
  EXPECT_EQ(z["captions"].toArray().size(), 6);
  // The default made its sample archive for today in the data folder.
  const QString heute = QDate::currentDate().toString(Qt::ISODate);
  EXPECT_TRUE(fs::is_directory(fs::path(tmp.filePath("daten").toStdString()) / "shiftselect" /
                               ("sample-archive-" + heute.toStdString()) / "ZelvoPYM" / "Shift.1"));
}

// The built-in default needs its sample archive; where it cannot be written (here the data folder
// is a file), the program says so and stops with status 1 before any command runs.
TEST_F(PanelProgramm, ASampleArchiveThatCannotBeWrittenExitsWithStatusOne) {
  std::ofstream(tmp.filePath("daten").toStdString()) << "a file, not a folder";
  const Ausgang a = skript("click esc\nstate\n");
  EXPECT_EQ(a.status, 1);
  EXPECT_TRUE(a.zeilen.isEmpty()) << a.zeilen.join('\n').toStdString();
  EXPECT_TRUE(a.fehler.contains("shiftselect-panel: cannot write the sample archive in " +
                                tmp.filePath("daten") + "/shiftselect: "))
      << a.fehler.toStdString();
}

TEST_F(PanelProgramm, ABadLineStopsTheScriptBeforeAnyCommand) {
  const Ausgang a = skript("click esc\nstate\nclick nowhere\n");
  EXPECT_EQ(a.status, 2);
  EXPECT_TRUE(a.zeilen.isEmpty()) << a.zeilen.join('\n').toStdString();
  EXPECT_TRUE(a.fehler.contains("script:3: ")) << a.fehler.toStdString();
}

TEST_F(PanelProgramm, ABadSettingIsNamedWithItsLine) {
  const QString ini = tmp.filePath("panel.ini");
  std::ofstream(ini.toStdString()) << "[host]\naufloesung = 1280\narabisch = vielleicht\n";
  const Ausgang a = skript("click esc\n", {"--config", ini});
  EXPECT_EQ(a.status, 2);
  EXPECT_TRUE(a.zeilen.isEmpty());
  EXPECT_TRUE(a.fehler.contains("panel.ini:3: [host] arabisch")) << a.fehler.toStdString();
}

TEST_F(PanelProgramm, OfManyBadSettingsTheFirstTwentyAreNamedAndTheRestCounted) {
  const QString ini = tmp.filePath("panel.ini");
  {
    std::ofstream aus(ini.toStdString());
    aus << "[host]\n";
    for (int i = 1; i <= 5000; ++i) aus << "falsch" << i << " = 1\n";
  }
  const Ausgang a = skript("click esc\n", {"--config", ini});
  EXPECT_EQ(a.status, 2);
  const QStringList zeilen = a.fehler.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 21) << a.fehler.left(2000).toStdString();
  EXPECT_TRUE(zeilen[0].contains("panel.ini:2: [host] falsch1: unknown setting")) << zeilen[0].toStdString();
  EXPECT_TRUE(zeilen[19].contains("panel.ini:21: [host] falsch20:")) << zeilen[19].toStdString();
  EXPECT_TRUE(zeilen[20].endsWith("panel.ini: 4980 more bad lines")) << zeilen[20].toStdString();
}

// A configuration or script that is no regular file, or too large, is named with the reason and
// stops the program with status 2 before anything runs; nothing waits on a FIFO or reads /dev/zero.
TEST_F(PanelProgramm, ConfigurationAndScriptOnlyAsARegularFileUpToFourMiB) {
  const QString ordner = tmp.filePath("ordner"), fifo = tmp.filePath("fifo"),
                gross = tmp.filePath("gross.ini");
  ASSERT_TRUE(QDir().mkpath(ordner));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  std::ofstream(gross.toStdString()) << std::string(5 << 20, ';');
  const struct {
    QStringList argumente;
    QByteArray eingabe;
    QString meldung;
  } faelle[] = {
      {{"--config", ordner}, "", "'" + ordner + "' is a folder, not a file"},
      {{"--config", "/dev/zero"}, "", "'/dev/zero' is not a regular file"},
      {{"--config", gross}, "", "is larger than 4 MiB"},
      {{"--script", ordner}, "", "--script: '" + ordner + "' is a folder, not a file"},
      {{"--script", "/dev/zero"}, "", "--script: '/dev/zero' is not a regular file"},
      {{"--script", fifo}, "", "--script: '" + fifo + "' is not a regular file"},
      {{"--script", "-"}, QByteArray(5 << 20, '#'), "standard input is larger than 4 MiB"},
  };
  for (const auto& f : faelle) {
    const Ausgang a = starten(QStringList{"--headless"} + f.argumente, f.eingabe);
    EXPECT_EQ(a.status, 2) << f.argumente.join(' ').toStdString();
    EXPECT_TRUE(a.zeilen.isEmpty());
    EXPECT_TRUE(a.fehler.contains(f.meldung)) << a.fehler.toStdString();
  }
}

TEST_F(PanelProgramm, ACommandThatFailsExitsWithStatusOne) {
  // Before Start no page exists, so there is no day key to tap; what ran before still counts.
  const Ausgang a = skript("click esc\nday 1 10\nstate\n");
  EXPECT_EQ(a.status, 1);
  EXPECT_EQ(a.zeilen, QStringList{"Ergebnis \"\""});
  EXPECT_TRUE(a.fehler.contains("script line 2: page 1 has not been built")) << a.fehler.toStdString();
}

// The command line as the program answers it: a bad option stops it with status 2, naming the
// option, and the usage on standard error; --help lists every option on standard output.
TEST_F(PanelProgramm, ABadOptionExitsWithStatusTwoAndTheHelpListsEveryOption) {
  for (const QStringList& falsch : {QStringList{"--fullscreen"}, QStringList{"--config"},
                                    QStringList{"--today", "2023-02-29"}, QStringList{"panel.ini"}}) {
    const Ausgang a = starten(falsch, {});
    EXPECT_EQ(a.status, 2) << falsch.join(' ').toStdString();
    EXPECT_TRUE(a.zeilen.isEmpty());
    EXPECT_TRUE(a.fehler.startsWith("shiftselect-panel: ")) << a.fehler.toStdString();
    EXPECT_TRUE(a.fehler.contains(falsch.first())) << a.fehler.toStdString();
    EXPECT_TRUE(a.fehler.contains("Usage: shiftselect-panel [options]")) << a.fehler.toStdString();
  }
  const Ausgang hilfe = starten({"--help"}, {});
  EXPECT_EQ(hilfe.status, 0);
  const QString text = hilfe.zeilen.join('\n');
  for (const char* option : {"--config <FILE>", "--today <YYYY-MM-DD>", "--headless",
                             "--script <FILE>", "--quick", "-h, --help", "--version", "Exit status"})
    EXPECT_TRUE(text.contains(option)) << option;
  EXPECT_TRUE(hilfe.fehler.isEmpty()) << hilfe.fehler.toStdString();
}

TEST_F(PanelProgramm, WithoutAScreenTheDemoRunsAndSaysWhereThePictureIs) {
  const Ausgang a = starten({"--today", "2024-05-15"}, {});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  EXPECT_TRUE(a.fehler.contains("no display")) << a.fehler.toStdString();
  const QString bild = tmp.filePath("daten") + "/shiftselect/shiftselect-demo.png";
  ASSERT_EQ(a.zeilen, QStringList{"Wrote a picture of the calendar to " + bild});
  EXPECT_EQ(QImage(bild).size(), QSize(771, 495));
}

// A known archive: the sample for 15 May 2024, pointed at by a configuration file.
class PanelWithArchive : public PanelProgramm {
 protected:
  void SetUp() override {
    PanelProgramm::SetUp();
    const fs::path wurzel = fs::path(tmp.path().toStdString()) / "c";
    archiv = muster::MusterarchivSchreiben(wurzel, heute);
    ini = tmp.filePath("panel.ini");
    std::ofstream(ini.toStdString()) << "[control]\nMaschinenBezeichnung = X7\n"
                                        "ArchivAppendix = S\nArchivDir = C:\\Archiv\\\n"
                                        "DatumFormat = 1\n[host]\ndrive.C = c\nerrorlog = err.log\n";
  }

  // The day key of a date on its page: weeks start on Sunday with the previous month's days.
  static int taste(const std::string& datum) {
    const int j = 2000 + std::stoi(datum.substr(0, 2)), m = std::stoi(datum.substr(2, 2));
    return Wochentag(j, m, 1) - 1 + std::stoi(datum.substr(4, 2));
  }

  const Datum heute{2024, 5, 15};
  muster::MusterArchiv archiv;
  QString ini;
};

// Every file under `wurzel` with its bytes and modification time.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> baum(const fs::path& wurzel) {
  std::map<fs::path, std::pair<std::string, fs::file_time_type>> b;
  for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
    if (!e.is_regular_file()) continue;
    std::ifstream ein(e.path(), std::ios::binary);
    b[e.path()] = {std::string(std::istreambuf_iterator<char>(ein), {}), e.last_write_time()};
  }
  return b;
}

// The error log, a picture of a script or anything else the program writes is refused before the
// control exists (status 2, one line naming the rule) when it lies in or under a numbered folder or
// ArchivDir, or is no regular file; the archive stays byte for byte and in time as it was.
TEST_F(PanelWithArchive, NothingTheProgramWritesMayLieInTheArchiveOrBeAFifoOrDevice) {
  const fs::path c = fs::path(tmp.path().toStdString()) / "c";
  const fs::path schicht = archiv.schichten.front().dateien.back();  // in the archive folder
  const std::string fifo = tmp.filePath("bild.png").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(c / "anderes");
  fs::create_symlink(schicht, c / "verweis.png");
  const std::string geraet = tmp.filePath("null.png").toStdString();
  fs::create_symlink("/dev/null", geraet);
  const auto vorher = baum(c);
  const std::string imArchiv = "lies in or under the archive folder";
  const std::string keineDatei = "is not a regular file";
  const struct {
    std::string errorlog, skript, meldung;
  } faelle[] = {
      {schicht.string(), "state\n", "errorlog: '" + schicht.string() + "' " + imArchiv},
      {(c / "ZelvoPYM" / "Shift.3" / "neu.log").string(), "state\n", imArchiv},
      {"err.log", "state\nshot " + (c / "ZelvoPYM" / "Shift.1" / "x.png").string() + "\n",
       "script line 2: shot: '" + (c / "ZelvoPYM" / "Shift.1" / "x.png").string() + "' " + imArchiv},
      // The panel's disk ignores letter case, so another spelling of the folder is the folder.
      {"err.log", "shot " + (c / "ARCHIV" / "x.png").string() + "\n", imArchiv},
      {"err.log", "shot " + (c / "verweis.png").string() + "\n", imArchiv},  // a link into it
      {"err.log", "set ArchivDir " + (c / "anderes").string() + "\nshot " + (c / "anderes" / "x.png").string() + "\n",
       imArchiv},
      {"err.log", "shot " + fifo + "\n", "script line 1: shot: '" + fifo + "' " + keineDatei},
      {"err.log", "shot " + geraet + "\n", "script line 1: shot: '" + geraet + "' " + keineDatei},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.errorlog + " / " + f.skript);
    std::ofstream(ini.toStdString()) << "[control]\nMaschinenBezeichnung = X7\n"
                                        "ArchivAppendix = S\nArchivDir = C:\\Archiv\\\n"
                                        "[host]\ndrive.C = c\nerrorlog = " << f.errorlog << "\n";
    const Ausgang a = skript(QByteArray::fromStdString(f.skript), {"--config", ini});
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.zeilen.isEmpty()) << a.zeilen.join('\n').toStdString();
    EXPECT_EQ(a.fehler.count('\n'), 1) << a.fehler.toStdString();
    EXPECT_TRUE(a.fehler.toStdString().find(f.meldung) != std::string::npos) << a.fehler.toStdString();
  }
  EXPECT_TRUE(baum(c) == vorher);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(PanelWithArchive, TheMonthsOfTheStateAreThoseOfTheWrittenFiles) {
  const Ausgang a = skript("set Init true\nstate\n", {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 1);
  // The days with at least one file, by month, as the generator wrote them.
  std::map<std::pair<int, int>, std::set<int>> geschrieben;
  for (const auto& schicht : archiv.schichten) {
    ASSERT_FALSE(schicht.dateien.empty());
    const int j = 2000 + std::stoi(schicht.Datum.substr(0, 2));
    const int m = std::stoi(schicht.Datum.substr(2, 2));
    geschrieben[{j, m}].insert(std::stoi(schicht.Datum.substr(4, 2)));
  }
  const QJsonArray monate = zustand(a.zeilen[0])["months"].toArray();
  ASSERT_EQ(monate.size(), 6);
  int jahr = 2024, monat = 5;
  for (const auto& eintrag : monate) {
    const QJsonObject m = eintrag.toObject();
    EXPECT_EQ(m["year"].toInt(), jahr);
    EXPECT_EQ(m["month"].toInt(), monat);
    const int tage = m["cells"].toInt();
    EXPECT_TRUE(tage == 35 || tage == 42) << tage;
    std::set<int> gezeigt;
    for (const auto& t : m["shiftDays"].toArray()) gezeigt.insert(t.toInt());
    EXPECT_EQ(gezeigt, (geschrieben[{jahr, monat}])) << jahr << "-" << monat;
    EXPECT_FALSE(gezeigt.empty());
    if (--monat == 0) {
      monat = 12;
      --jahr;
    }
  }
}

// The host moves the control to a panel of another width: the next Init lays it out for that width
// and the opening after it equals one on a panel of that width from the start, in state and pixels.
TEST_F(PanelWithArchive, ResolutionChangesTheWidthTheNextInitReads) {
  const QString vorher = tmp.filePath("vorher.png"), nachher = tmp.filePath("nachher.png"),
                gleich = tmp.filePath("gleich.png");
  const std::string oeffnen = "set Init true\nset Start true\nstate\n";
  const Ausgang a = skript(QByteArray::fromStdString(oeffnen + "shot " + vorher.toStdString() +
                                                     "\nresolution 800\nstate\n" + oeffnen +
                                                     "shot " + nachher.toStdString() + "\n"),
                           {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 3);
  EXPECT_EQ(a.zeilen[1], a.zeilen[0]) << "the width is read at the next Init";
  EXPECT_NE(a.zeilen[2], a.zeilen[0]);
  const Ausgang b = skript(QByteArray::fromStdString("resolution 800\n" + oeffnen + "shot " +
                                                     gleich.toStdString() + "\n"),
                           {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(b.status, 0) << b.fehler.toStdString();
  ASSERT_EQ(b.zeilen.size(), 1);
  EXPECT_EQ(a.zeilen[2], b.zeilen[0]);
  const QImage bildVorher(vorher), bildNachher(nachher), bildGleich(gleich);
  ASSERT_FALSE(bildNachher.isNull());
  EXPECT_NE(bildVorher.size(), bildNachher.size());
  EXPECT_TRUE(bildNachher == bildGleich);
}

TEST_F(PanelWithArchive, PresetDayAndShiftGiveTheResultOfTheChoice) {
  // The preset: a shift of April (page 2) that lies only in the archive folder.
  const auto vorwahl = std::find_if(archiv.schichten.begin(), archiv.schichten.end(), [](auto& s) {
    return s.Datum.rfind("2404", 0) == 0 && s.ordner == std::vector<int>{0};
  });
  ASSERT_NE(vorwahl, archiv.schichten.end());
  const std::string preset = vorwahl->Datum + vorwahl->Nummer;
  // The newest shift lies alone in Shift.1 and is the last of its day; its page (1) is brought into
  // the window first, as the operator would.
  const muster::MusterSchicht& neueste = archiv.schichten.back();
  ASSERT_EQ(neueste.ordner, std::vector<int>{1});
  ASSERT_EQ(neueste.Datum.substr(0, 4), "2405");
  int eintrag = 0;
  for (const auto& s : archiv.schichten)
    if (s.Datum == neueste.Datum) eintrag += static_cast<int>(s.dateien.size());

  const std::string text = "set DatumStr " + preset +
                           "\nset Init true\nset Start true\nstate\nclick ok\nclick vor 200\n"
                           "day 1 " + std::to_string(taste(neueste.Datum)) + "\nshift " +
                           std::to_string(eintrag) + "\nstate\nclick ok\n";
  const Ausgang a = skript(QByteArray::fromStdString(text), {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 4) << a.zeilen.join('\n').toStdString();

  const QJsonObject vorher = zustand(a.zeilen[0]);
  EXPECT_EQ(vorher["centredPage"].toInt(), 2);
  EXPECT_EQ(vorher["selectedPage"].toInt(), 2);
  EXPECT_EQ(vorher["selectedKey"].toInt(), taste(vorwahl->Datum));
  EXPECT_TRUE(vorher["ok"].toBool());
  const QString tag = QString::fromStdString(vorwahl->Datum);
  EXPECT_EQ(vorher["date"].toString(), tag.mid(4, 2) + "." + tag.mid(2, 2) + ".20" + tag.left(2));
  int markiert = 0;
  for (const auto& e : vorher["shifts"].toArray()) markiert += e.toObject()["marked"].toBool();
  EXPECT_EQ(markiert, 1);
  EXPECT_EQ(vorher["captions"].toArray()[1].toString(), "April");
  EXPECT_EQ(a.zeilen[1], QString::fromStdString("Ergebnis \"" + preset + "\""));

  const QJsonObject nachher = zustand(a.zeilen[2]);
  EXPECT_EQ(nachher["DatumStr"].toString().toStdString(), neueste.Datum + neueste.Nummer);
  EXPECT_EQ(nachher["ErgebnisOrdner"].toString(), "1");
  const QJsonArray liste = nachher["shifts"].toArray();
  ASSERT_EQ(liste.size(), eintrag);
  EXPECT_TRUE(liste.last().toObject()["marked"].toBool());
  EXPECT_EQ(liste.last().toObject()["text"].toString().toStdString(), neueste.Zeit);
  EXPECT_EQ(nachher["errors"].toInt(), 0);
  EXPECT_EQ(a.zeilen[3], "Ergebnis \"1\"");
}

TEST_F(PanelWithArchive, TodayRollsTheMonthOnAtTheNextOpening) {
  const Ausgang a = skript("set Init true\nset Start true\nstate\ntoday 2024-06-01\nstate\n"
                           "set Init true\nset Start true\nstate\n",
                           {"--config", ini, "--today", "2024-05-31"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 3) << a.zeilen.join('\n').toStdString();
  const auto erster = [&](int zeile, const char* feld) -> QJsonValue {
    const QJsonArray werte = zustand(a.zeilen[zeile])[feld].toArray();
    return werte.isEmpty() ? QJsonValue() : werte.at(0);
  };
  EXPECT_EQ(erster(0, "months").toObject()["month"].toInt(), 5);
  // The clock moved; the open calendar shows what it read at its Init until it is opened again.
  EXPECT_EQ(erster(1, "months").toObject()["month"].toInt(), 5);
  EXPECT_EQ(erster(1, "captions").toString(), "May");
  const QJsonObject juni = erster(2, "months").toObject();
  EXPECT_EQ(juni["month"].toInt(), 6);
  EXPECT_EQ(juni["year"].toInt(), 2024);
  EXPECT_EQ(erster(2, "captions").toString(), "June");
  EXPECT_EQ(zustand(a.zeilen[2])["centredPage"].toInt(), 1);
  EXPECT_EQ(zustand(a.zeilen[2])["errors"].toInt(), 0);
}

TEST_F(PanelWithArchive, PageChangeLanguageChangeAndThePictureOfTheControl) {
  const QString bild = tmp.filePath("kalender.png");
  const Ausgang a = skript(
      "set Init true\nset Start true\nclick zurueck 100\nclick zurueck 200\nstate\n"
      "click vor 100\nlang de\nstate\nshot " + bild.toUtf8() + "\nterminate\nlang en\n",
      {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 2);
  const QJsonObject z = zustand(a.zeilen[0]);
  EXPECT_EQ(z["centredPage"].toInt(), 3);
  EXPECT_FALSE(z["moving"].toBool());
  // The forward key of page 1 is switched off: the click changes nothing.
  const QJsonObject de = zustand(a.zeilen[1]);
  EXPECT_EQ(de["centredPage"].toInt(), 3);
  EXPECT_EQ(de["stripLeft"], z["stripLeft"]);
  EXPECT_EQ(de["captions"].toArray()[0].toString(), "Mai");
  EXPECT_TRUE(a.fehler.contains("TasteVor is disabled"));
  QImage gelesen(bild);
  EXPECT_EQ(gelesen.width(), 771);
  EXPECT_EQ(gelesen.height(), 495);
}

TEST_F(PanelWithArchive, KeysAndTheAccessibilityTreeInTheDisplayLanguage) {
  // Today is 15 May: the first Right puts the cursor there, Up goes a week back, PageUp to April.
  const Ausgang a = skript(
      "set Init true\nset Start true\nkey Right\nkey Up\nstate\nkey PageUp\nlang de\naccessible\n"
      "key 1\nkey Return\nkey Escape\n",
      {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_GE(a.zeilen.size(), 3);
  const QJsonObject z = zustand(a.zeilen[0]);
  EXPECT_EQ(z["date"].toString(), "08.05.2024");
  EXPECT_EQ(z["selectedKey"].toInt(), taste("240508"));
  ASSERT_TRUE(a.zeilen[1].startsWith("accessible {"));
  const QJsonObject baum = QJsonDocument::fromJson(a.zeilen[1].mid(11).toUtf8()).object();
  EXPECT_EQ(baum["role"].toString(), "Grouping");
  EXPECT_EQ(baum["name"].toString(), "08.05.2024");
  QStringList rollen;
  for (const auto& k : baum["children"].toArray()) rollen << k.toObject()["role"].toString();
  EXPECT_EQ(rollen, (QStringList{"Button", "Table", "Button", "List", "Button", "Button"}));
  const QJsonObject tabelle = baum["children"].toArray()[1].toObject();
  EXPECT_EQ(tabelle["name"].toString(), "April 2024");
  const QJsonArray zellen = tabelle["children"].toArray();
  ASSERT_EQ(zellen.size(), 42);
  // April 2024 begins on a Monday: key 2 is the first.
  EXPECT_EQ(zellen[1].toObject()["name"].toString(), "Montag, 1. April 2024");
  EXPECT_EQ(zellen[0].toObject()["name"].toString(), "Sonntag, 31. März 2024");
  EXPECT_EQ(baum["children"].toArray()[0].toObject()["name"].toString(), "Vorheriger Monat");
  // The day list holds the shifts of 8 May; whatever it holds, 1 and Return report the first.
  const int schichten = baum["children"].toArray()[3].toObject()["children"].toArray().size();
  const QStringList rest = a.zeilen.mid(2);
  if (schichten > 0) {
    ASSERT_EQ(rest.size(), 2);
    EXPECT_NE(rest[0], "Ergebnis \"\"");
  } else {
    ASSERT_EQ(rest.size(), 1) << "Return with OK disabled reports nothing";
  }
  EXPECT_EQ(rest.back(), "Ergebnis \"\"");
}

TEST_F(PanelWithArchive, ADragThatLeavesThePageStaysWithItAndGlidesToAnOlderPage) {
  // Pressed on page 1, then dragged right past the window's edge: the page keeps the pointer.
  QByteArray text = "set Init true\nset Start true\nstate\npress 200 300\n";
  for (int x = 250; x <= 700; x += 50) text += "wait 20\nmove " + QByteArray::number(x) + " 300\n";
  text += "state\nwait 20\nrelease 700 300\nsettle\nstate\n";
  const Ausgang a = skript(text, {"--config", ini, "--today", "2024-05-15"});
  ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 3);
  const QJsonObject start = zustand(a.zeilen[0]), zug = zustand(a.zeilen[1]),
                    ende = zustand(a.zeilen[2]);
  EXPECT_EQ(start["centredPage"].toInt(), 1);
  EXPECT_GT(zug["stripLeft"].toDouble(), start["stripLeft"].toDouble());
  EXPECT_EQ(zug["selectedPage"].toInt(), 0);  // a drag is no tap
  EXPECT_FALSE(ende["moving"].toBool());
  EXPECT_GT(ende["centredPage"].toInt(), 1);
}

}  // namespace
}  // namespace pym::panel
