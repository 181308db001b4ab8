// The same scripts on both faces of the panel program: the Qt Quick face (software scene graph,
// offscreen) must print the same Ergebnis, state and accessibility-tree lines as the QWidget face
// and show the control pixel for pixel alike at every picture the script takes.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "tools/musterarchiv/Musterarchiv.h"

namespace pym::panel {
namespace {

namespace fs = std::filesystem;

struct Fall {
  const char* name;
  int aufloesung;
  bool arabisch;
  int bilder;           // shots the script takes, named BILD1, BILD2, ...
  const char* skript;
};

// A drag in steps of `schritt` pixels, `ms` apart.
std::string ziehen(int von, int bis, int schritt, int ms) {
  std::string s = "press " + std::to_string(von) + " 300\n";
  for (int x = von; schritt > 0 ? x < bis : x > bis; x += schritt)
    s += "wait " + std::to_string(ms) + "\nmove " + std::to_string(x + schritt) + " 300\n";
  return s + "release " + std::to_string(bis) + " 300\n";
}

const std::string kLangsam = ziehen(300, 420, 6, 40);
const std::string kWisch = ziehen(420, 300, -30, 10);

const std::string kSkripte[] = {
    // 0: open, tap a day and a shift, OK
    "accessible\nset Init true\nset Start true\nstate\naccessible\nshot BILD1\nday 1 10\nshift 2\n"
    "state\naccessible\nshot BILD2\nclick ok\nclick esc\nstate\naccessible\n",
    // 1: a slow drag that follows the finger, then its release
    "set Init true\nset Start true\n" + kLangsam + "shot BILD1\nstate\nsettle\nstate\nshot BILD2\n",
    // 2: a flick, pictured in mid-glide and at rest
    "set Init true\nset Start true\nday 1 10\n" + kWisch + "wait 60\nshot BILD1\nstate\nsettle\n"
    "state\nshot BILD2\n",
    // 3: paging with the back and forward keys, in motion and at rest
    "set Init true\nset Start true\nclick zurueck 100\nwait 40\nshot BILD1\nsettle\n"
    "click zurueck 200\nsettle\naccessible\nclick vor 300\nsettle\nstate\naccessible\nshot BILD2\n",
    // 4: the display language changes while a day is shown
    "set Init true\nset Start true\nday 1 10\nlang de\nstate\naccessible\nshot BILD1\nlang ar\n"
    "state\naccessible\nshot BILD2\n",
    // 5: the keyboard: cursor, a shift by its number, a page back, Return
    "set Init true\nset Start true\nday 1 10\nkey Right\nkey Down\nkey 1\nstate\naccessible\n"
    "shot BILD1\nkey PageUp\nsettle\nkey Return\nstate\naccessible\nshot BILD2\n",
};

const Fall kFaelle[] = {
    {"OpenDayShift1280", 1280, false, 2, kSkripte[0].c_str()},
    {"OpenDayShift1024", 1024, false, 2, kSkripte[0].c_str()},
    {"OpenDayShift800", 800, false, 2, kSkripte[0].c_str()},
    // Widths whose pictures are drawn at start-up: both faces show the same ones.
    {"OpenDayShift640", 640, false, 2, kSkripte[0].c_str()},
    {"OpenDayShift900", 900, false, 2, kSkripte[0].c_str()},
    {"Flick1920", 1920, false, 2, kSkripte[2].c_str()},
    {"SlowDrag1280", 1280, false, 2, kSkripte[1].c_str()},
    {"SlowDrag800", 800, false, 2, kSkripte[1].c_str()},
    {"Flick1280", 1280, false, 2, kSkripte[2].c_str()},
    {"Flick1024", 1024, false, 2, kSkripte[2].c_str()},
    {"Paging1280", 1280, false, 2, kSkripte[3].c_str()},
    {"LanguageChange1280", 1280, false, 2, kSkripte[4].c_str()},
    {"RightToLeft1280", 1280, true, 2, kSkripte[4].c_str()},
    {"RightToLeft800", 800, true, 2, kSkripte[0].c_str()},
    {"Keyboard1280", 1280, false, 2, kSkripte[5].c_str()},
};

class BothFaces : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    muster::MusterarchivSchreiben(fs::path(tmp.path().toStdString()) / "c", {2024, 5, 15});
  }

  struct Lauf {
    int status = -1;
    QString aus, fehler;
    std::vector<QImage> bilder;
  };

  Lauf laufen(const Fall& f, const QString& gesicht, bool quick) {
    const QString ini = tmp.filePath(gesicht + ".ini");
    std::ofstream(ini.toStdString())
        << "[control]\nMaschinenBezeichnung = X7\nArchivAppendix = S\nArchivDir = C:\\Archiv\\\n"
           "DatumFormat = 1\n[host]\ndrive.C = c\nerrorlog = err-" << gesicht.toStdString()
        << ".log\naufloesung = " << f.aufloesung << "\narabisch = " << (f.arabisch ? "1" : "0")
        << "\n";
    QString skript = QString::fromStdString(f.skript);
    for (int i = f.bilder; i >= 1; --i)
      skript.replace(QStringLiteral("BILD%1").arg(i), tmp.filePath(gesicht + QString::number(i) + ".png"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("XDG_RUNTIME_DIR", tmp.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(tmp.path());
    QStringList argumente{"--config", ini, "--today", "2024-05-15", "--script", "-"};
    if (quick) argumente << "--quick";
    p.start(QStringLiteral(SHIFTSELECT_PANEL), argumente);
    EXPECT_TRUE(p.waitForStarted());
    p.write(skript.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    Lauf l;
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    for (int i = 1; i <= f.bilder; ++i)
      l.bilder.push_back(QImage(tmp.filePath(gesicht + QString::number(i) + ".png"))
                             .convertToFormat(QImage::Format_RGB32));
    return l;
  }

  QTemporaryDir tmp;
};

// The first pixel where two pictures differ, for the message.
std::string ersterUnterschied(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "first difference at " + std::to_string(x) + "," + std::to_string(y);
  return "same pixels";
}

TEST_P(BothFaces, GiveTheSameLinesAndTheSamePixels) {
  const Fall& f = GetParam();
  const Lauf w = laufen(f, QStringLiteral("widgets"), false);
  const Lauf q = laufen(f, QStringLiteral("quick"), true);
  ASSERT_EQ(w.status, 0) << w.fehler.toStdString();
  ASSERT_EQ(q.status, 0) << q.fehler.toStdString();
  EXPECT_TRUE(w.aus.contains(QStringLiteral("state {"))) << w.aus.toStdString();
  if (std::string(f.skript).find("accessible") != std::string::npos) {
    EXPECT_TRUE(w.aus.contains(QStringLiteral("accessible {"))) << w.aus.toStdString();
  }
  EXPECT_EQ(q.aus.toStdString(), w.aus.toStdString());
  for (int i = 0; i < f.bilder; ++i) {
    const QImage& a = w.bilder[static_cast<std::size_t>(i)];
    const QImage& b = q.bilder[static_cast<std::size_t>(i)];
    ASSERT_FALSE(a.isNull()) << "picture " << i + 1;
    ASSERT_EQ(b.size(), a.size()) << "picture " << i + 1;
    EXPECT_TRUE(a == b) << "picture " << i + 1 << ": " << ersterUnterschied(a, b);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BothFaces, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pym::panel
