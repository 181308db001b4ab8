// At a screen scale factor above 1 the control draws its pictures and text at device pixels: the
// edges of the day numbers and of the key bevels stay as narrow, in device pixels, as at a scale
// factor of 1, instead of growing with the scale as a picture drawn small and scaled up does.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "tools/musterarchiv/Musterarchiv.h"

namespace pym {
namespace {

namespace fs = std::filesystem;

// The plain colours an edge runs between: the key face, the ink of a day number, the bevel's light.
enum class Art { Flaeche, Tinte, Licht, Zwischen };

Art art(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  const auto nah = [&](int w) { return std::abs(r - w) <= 2 && std::abs(g - w) <= 2 && std::abs(b - w) <= 2; };
  if (nah(192)) return Art::Flaeche;
  if (nah(0)) return Art::Tinte;
  if (nah(255)) return Art::Licht;
  return Art::Zwischen;
}

constexpr int kLaengsteKante = 8;

// The mean number of in-between pixels from the key face to ink or light, along rows and columns:
// the width of an edge's smoothing, in the picture's pixels.
double kantenbreite(const QImage& bild) {
  long laeufe = 0, pixel = 0;
  const auto strecke = [&](int n, auto farbe) {
    Art letzte = Art::Zwischen;
    int seit = -1;
    for (int i = 0; i < n; ++i) {
      const Art a = art(farbe(i));
      if (a == Art::Zwischen) continue;
      // A longer stretch between two plain colours is a region of its own, not an edge.
      if (seit >= 0 && a != letzte && (a == Art::Flaeche || letzte == Art::Flaeche) &&
          i - seit - 1 <= kLaengsteKante) {
        ++laeufe;
        pixel += i - seit - 1;
      }
      letzte = a;
      seit = i;
    }
  };
  for (int y = 0; y < bild.height(); ++y)
    strecke(bild.width(), [&](int x) { return bild.pixel(x, y); });
  for (int x = 0; x < bild.width(); ++x)
    strecke(bild.height(), [&](int y) { return bild.pixel(x, y); });
  return laeufe ? static_cast<double>(pixel) / static_cast<double>(laeufe) : 0.0;
}

class Schaerfe : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    muster::MusterarchivSchreiben(fs::path(tmp.path().toStdString()) / "c", {2024, 5, 15});
    std::ofstream(tmp.filePath("panel.ini").toStdString())
        << "[control]\nMaschinenBezeichnung = X7\nArchivAppendix = S\nArchivDir = C:\\Archiv\\\n"
           "DatumFormat = 1\n[host]\ndrive.C = c\nerrorlog = err.log\naufloesung = 1280\n";
  }

  // The control's shot at the scale factor, on the widget face or the Qt Quick one.
  QImage aufnahme(const QString& faktor) {
    const QString datei = tmp.filePath("shot" + faktor + ".png");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("XDG_RUNTIME_DIR", tmp.path());
    env.insert("QT_SCALE_FACTOR", faktor);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(tmp.path());
    QStringList argumente{"--config", tmp.filePath("panel.ini"), "--today", "2024-05-15", "--script", "-"};
    if (GetParam()) argumente << "--quick";
    p.start(QStringLiteral(SHIFTSELECT_PANEL), argumente);
    EXPECT_TRUE(p.waitForStarted());
    p.write(("set Init true\nset Start true\nday 1 10\nshift 1\nshot " + datei + "\n").toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QImage(datei).convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir tmp;
};

TEST_P(Schaerfe, EdgesStayAsNarrowInDevicePixelsAtEveryScaleFactor) {
  const QImage eins = aufnahme("1");
  ASSERT_EQ(eins.size(), QSize(771, 495));
  const double bezug = kantenbreite(eins);
  for (const char* faktor : {"1.25", "1.5", "2"}) {
    SCOPED_TRACE(faktor);
    const QImage bild = aufnahme(faktor);
    // The shot holds the device pixels.
    EXPECT_NEAR(bild.width(), 771 * std::stod(faktor), 1.0);
    EXPECT_LE(kantenbreite(bild), bezug * 1.15) << "at 1: " << bezug;
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, Schaerfe, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Quick" : "Widgets"; });

}  // namespace
}  // namespace pym
