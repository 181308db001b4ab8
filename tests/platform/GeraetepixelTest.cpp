// A picture box on a screen with a scale factor keeps its image in device pixels: what it draws in
// logical pixels (fills, lines, copies) covers, for each logical pixel, exactly the device pixels
// whose centres lie in it (one on its left or top edge belonging to the pixel before), so it looks
// as at a scale factor of 1 with hard edges.
#include <gtest/gtest.h>

#include <cmath>

#include "global/Umgebung.h"
#include "platform/qt/QtBildfeld.h"

namespace pym {
namespace {

constexpr float px = 15.0F;
constexpr Farbe kRot = 0x0000FF;
constexpr Farbe kGruen = 0x00FF00;
constexpr Farbe kBlau = 0xFF0000;

// The same drawing on a fresh box at the scale factor; its image, in device pixels.
QImage zeichnen(double verhaeltnis) {
  Dienste d;
  d.pixelVerhaeltnis = verhaeltnis;
  QWidget eltern;
  QtBildfeld feld(&eltern, d);
  feld.setBackColor(kHellgrau);
  feld.setWidthTwips(41 * px);
  feld.setHeightTwips(31 * px);
  feld.fillRect(3 * px, 2 * px, 17 * px, 9 * px, kRot);
  feld.line(1 * px, 20 * px, 37 * px, 20 * px, kGruen);
  feld.line(5 * px, 29 * px, 5 * px, 12 * px, kBlau);
  feld.line(8 * px, 12 * px, 30 * px, 27 * px, kGruen);
  feld.bitBlt(22, 1, 12, 10, 2, 1);
  const QImage bild = feld.bild().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(feld.punkt(4, 3), kRot);
  EXPECT_EQ(feld.punkt(24, 3), kRot);
  EXPECT_EQ(feld.punkt(5, 15), kBlau);
  return bild;
}

class Geraetepixel : public ::testing::TestWithParam<double> {};

TEST_P(Geraetepixel, EachLogicalPixelCoversTheDevicePixelsWhoseCentresItHolds) {
  const double v = GetParam();
  const QImage eins = zeichnen(1.0);
  const QImage bild = zeichnen(v);
  EXPECT_EQ(bild.width(), static_cast<int>(std::floor(41 * v + 0.5)));
  EXPECT_EQ(bild.height(), static_cast<int>(std::floor(31 * v + 0.5)));
  EXPECT_DOUBLE_EQ(bild.devicePixelRatio(), v);
  int falsch = 0;
  for (int Y = 0; Y < bild.height(); ++Y)
    for (int X = 0; X < bild.width(); ++X) {
      const int x = static_cast<int>(std::ceil((X + 0.5) / v)) - 1;
      const int y = static_cast<int>(std::ceil((Y + 0.5) / v)) - 1;
      falsch += bild.pixel(X, Y) != eins.pixel(x, y);
    }
  EXPECT_EQ(falsch, 0);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, Geraetepixel, ::testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
}  // namespace pym
