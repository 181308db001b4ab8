// The key control: pointer input, Click, and how it looks raised, held, disabled and greyed.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "platform/qtgui/QtBild.h"
#include "platform/qt/QtKind.h"
#include "support/Grunddienste.h"

namespace pym {
namespace {

class TasteTest : public ::testing::Test {
 protected:
  TasteTest() : taste(&wurzel, test::kGrunddienste) {
    wurzel.resize(200, 100);
    taste.setLeftTwips(150);
    taste.setTopTwips(150);
    taste.setWidthTwips(960);
    taste.setHeightTwips(960);
    // A red picture with a mask-coloured (cyan) border: the border must show the face.
    QImage bild(20, 20, QImage::Format_RGB32);
    bild.fill(QColor(0, 255, 255));
    for (int y = 4; y < 16; ++y)
      for (int x = 4; x < 16; ++x) bild.setPixel(x, y, qRgb(255, 0, 0));
    taste.setPicture(std::make_shared<QtBild>(bild));
    taste.setBildAktiv(true);
    taste.Click = [this] { ++klicks; };
    wurzel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&wurzel));
  }
  QColor pixel(int x, int y) { return QColor(taste.grab().toImage().pixel(x, y)); }
  QWindow* fenster() { return wurzel.windowHandle(); }
  QPoint mitteImFenster() { return taste.mapTo(&wurzel, taste.rect().center()); }

  QWidget wurzel;
  QtTaste taste;
  int klicks = 0;
};

TEST_F(TasteTest, EnabledKeyRaisesClickOnRelease) {
  QTest::mousePress(fenster(), Qt::LeftButton, {}, mitteImFenster());
  EXPECT_EQ(klicks, 0);
  QTest::mouseRelease(fenster(), Qt::LeftButton, {}, mitteImFenster());
  EXPECT_EQ(klicks, 1);
  QTest::mouseClick(&taste, Qt::LeftButton);
  EXPECT_EQ(klicks, 2);
}

TEST_F(TasteTest, DisabledKeyIgnoresClicksUntilEnabledAgain) {
  taste.setEnabled(false);
  EXPECT_FALSE(taste.enabled());
  QTest::mouseClick(&taste, Qt::LeftButton);
  QTest::mouseClick(fenster(), Qt::LeftButton, {}, mitteImFenster());
  EXPECT_EQ(klicks, 0);
  taste.setEnabled(true);
  QTest::mouseClick(&taste, Qt::LeftButton);
  EXPECT_EQ(klicks, 1);
}

TEST_F(TasteTest, ReleaseAwayFromTheKeyIsNoClick) {
  QTest::mousePress(fenster(), Qt::LeftButton, {}, mitteImFenster());
  QTest::mouseMove(fenster(), QPoint(150, 80));
  QTest::mouseRelease(fenster(), Qt::LeftButton, {}, QPoint(150, 80));
  EXPECT_EQ(klicks, 0);
}

TEST_F(TasteTest, BevelIsRaisedAndSunkenWhileHeld) {
  EXPECT_EQ(pixel(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(pixel(1, 1), QColor(255, 255, 255));
  EXPECT_EQ(pixel(63, 63), QColor(128, 128, 128));
  EXPECT_EQ(pixel(62, 62), QColor(128, 128, 128));
  EXPECT_EQ(pixel(2, 2), QColor(192, 192, 192));
  QTest::mousePress(fenster(), Qt::LeftButton, {}, mitteImFenster());
  EXPECT_EQ(pixel(0, 0), QColor(128, 128, 128));
  EXPECT_EQ(pixel(63, 63), QColor(255, 255, 255));
  // Off the key while still held it springs back up.
  QTest::mouseMove(fenster(), QPoint(150, 80));
  EXPECT_EQ(pixel(0, 0), QColor(255, 255, 255));
  QTest::mouseRelease(fenster(), Qt::LeftButton, {}, QPoint(150, 80));
}

TEST_F(TasteTest, PictureIsCentredWithTheMaskColourTransparent) {
  // 64×64 key, 20×20 picture: the picture starts at 22, its red core at 26..37.
  EXPECT_EQ(pixel(32, 32), QColor(255, 0, 0));
  EXPECT_EQ(pixel(26, 26), QColor(255, 0, 0));
  EXPECT_EQ(pixel(37, 37), QColor(255, 0, 0));
  EXPECT_EQ(pixel(23, 23), QColor(192, 192, 192));  // mask colour shows the face
  EXPECT_EQ(pixel(38, 38), QColor(192, 192, 192));
}

// The key is shown from an image of its face made once: a new picture, a new size and a key
// drawn for the first time must each show what they are at once, in the same state.
TEST_F(TasteTest, ANewPictureOrSizeShowsAtOnce) {
  EXPECT_EQ(pixel(32, 32), QColor(255, 0, 0));
  QImage blau(20, 20, QImage::Format_RGB32);
  blau.fill(qRgb(0, 0, 255));
  taste.setPicture(std::make_shared<QtBild>(blau));
  EXPECT_EQ(pixel(32, 32), QColor(0, 0, 255));
  EXPECT_EQ(pixel(23, 23), QColor(0, 0, 255));
  taste.setWidthTwips(1440);  // 96 pixels: the picture moves to the new centre, the bevel to the edge
  EXPECT_EQ(pixel(48, 32), QColor(0, 0, 255));
  EXPECT_EQ(pixel(95, 32), QColor(128, 128, 128));
  EXPECT_EQ(pixel(20, 32), QColor(192, 192, 192));
}

struct Zustand {
  bool enabled, bildAktiv, bunt;
};

class TasteAussehen : public TasteTest, public ::testing::WithParamInterface<Zustand> {};

TEST_P(TasteAussehen, PictureIsGreyedUnlessEnabledAndActive) {
  taste.setEnabled(GetParam().enabled);
  taste.setBildAktiv(GetParam().bildAktiv);
  const QColor c = pixel(32, 32);
  if (GetParam().bunt) {
    EXPECT_EQ(c, QColor(255, 0, 0));
  } else {
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.green(), c.blue());
    EXPECT_NE(c, QColor(192, 192, 192));  // still visible on the face
  }
  EXPECT_EQ(pixel(23, 23), QColor(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(Switches, TasteAussehen,
                         ::testing::Values(Zustand{true, true, true}, Zustand{false, true, false},
                                           Zustand{true, false, false},
                                           Zustand{false, false, false}));

}  // namespace
}  // namespace pym
