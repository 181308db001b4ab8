// Every test program runs inside a QApplication on the offscreen platform, so the real widget and
// drawing code is what the tests exercise. An offscreen platform given with options (a screen of
// another resolution) is kept.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen:"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
