// What the control takes from the screen it is shown on. The suite runs once on the default
// offscreen screen and once more (see tests/CMakeLists.txt) on one of 144 dpi.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "global/Umgebung.h"
#include <ShiftSelect/PYMShiftSelect.h>

namespace pym::test {
namespace {

TEST(Standarddienste, TwipsPerPixelComeFromTheScreensLogicalDpi) {
  // The first control of the process reads the screen; nothing else installed the services here.
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  ASSERT_NE(bildschirm, nullptr);
  const double x = 1440.0 / bildschirm->logicalDotsPerInchX();
  const double y = 1440.0 / bildschirm->logicalDotsPerInchY();
  PYMShiftSelect s;
  EXPECT_FLOAT_EQ(StandardUmgebung().dienste.twipsProPixelX, static_cast<float>(x));
  EXPECT_FLOAT_EQ(StandardUmgebung().dienste.twipsProPixelY, static_cast<float>(y));
  // Laid out for the 1280 panel, 11565 x 7425 twips.
  s.setInit(true);
  EXPECT_EQ(s.size(), QSize(static_cast<int>(std::lround(11565 / x)),
                            static_cast<int>(std::lround(7425 / y))));
}

}  // namespace
}  // namespace pym::test
