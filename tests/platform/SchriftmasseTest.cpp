// The measures kept per font against a metrics object made afresh for each question, over fonts and
// resolutions asked for in turn, so that a measure kept under the wrong font or resolution shows.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <vector>

#include "platform/qtgui/QtSchrift.h"

namespace pym {
namespace {

QFontMetrics frisch(const QFont& schrift, int punkteProMeter) {
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.setDotsPerMeterX(punkteProMeter);
  pixel.setDotsPerMeterY(punkteProMeter);
  return QFontMetrics(schrift, &pixel);
}

TEST(Schriftmasse, EveryMeasureEqualsFreshMetricsOfTheSameFontAndResolution) {
  std::vector<QFont> schriften;
  for (const int punkte : {8, 14, 24}) {
    QFont f(vorhandeneSchrift(kPanelSchrift, QFont()));
    f.setPointSize(punkte);
    schriften.push_back(f);
    f.setBold(true);
    schriften.push_back(f);
  }
  const QString texte[] = {"0", "00", "31", "Mi", "W"};
  // Twice round, so that the second round answers from what the first kept.
  for (int runde = 0; runde < 2; ++runde)
    for (const int dpm : {3780, 5669})
      for (const QFont& f : schriften) {
        const QFontMetrics fm = frisch(f, dpm);
        const Schriftmasse& m = Schriftmasse::von(f, dpm);
        EXPECT_EQ(m.hoehe(), fm.height()) << f.toString().toStdString() << " " << dpm;
        EXPECT_EQ(m.oberlaenge(), fm.ascent()) << f.toString().toStdString() << " " << dpm;
        for (const QString& t : texte)
          EXPECT_EQ(m.breite(t), fm.horizontalAdvance(t))
              << f.toString().toStdString() << " " << dpm << " " << t.toStdString();
      }
}

TEST(Schriftmasse, DifferentSizesGiveDifferentMeasures) {
  // Guards the test above against fonts that all measure alike.
  QFont klein(vorhandeneSchrift(kPanelSchrift, QFont())), gross(klein);
  klein.setPointSize(8);
  gross.setPointSize(24);
  EXPECT_LT(Schriftmasse::von(klein, 3780).breite("00"), Schriftmasse::von(gross, 3780).breite("00"));
  EXPECT_LT(Schriftmasse::von(gross, 3780).hoehe(), Schriftmasse::von(gross, 5669).hoehe());
}

}  // namespace
}  // namespace pym
