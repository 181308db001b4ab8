// Drawing into a picture box, checked pixel by pixel in its persistent image (15 twips per pixel).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qtgui/QtBild.h"
#include "platform/qt/QtBildfeld.h"
#include "support/Grunddienste.h"

namespace pym {
namespace {

constexpr float px = 15.0F;
constexpr Farbe kRot = 0x0000FF;
constexpr Farbe kGruen = 0x00FF00;

class ZeichnenTest : public ::testing::Test {
 protected:
  ZeichnenTest() : feld(&eltern, test::kGrunddienste) {
    feld.setBackColor(kHellgrau);
    feld.setWidthTwips(40 * px);
    feld.setHeightTwips(30 * px);
  }
  QWidget eltern;
  QtBildfeld feld;
};

TEST_F(ZeichnenTest, FilledRectangleIncludesBothCorners) {
  feld.fillRect(2 * px, 3 * px, 5 * px, 7 * px, kRot);
  EXPECT_EQ(feld.punkt(2, 3), kRot);
  EXPECT_EQ(feld.punkt(5, 7), kRot);
  EXPECT_EQ(feld.punkt(5, 3), kRot);
  EXPECT_EQ(feld.punkt(6, 7), kHellgrau);
  EXPECT_EQ(feld.punkt(5, 8), kHellgrau);
  EXPECT_EQ(feld.punkt(1, 3), kHellgrau);
  EXPECT_EQ(feld.punkt(2, 2), kHellgrau);
  // Corners given the other way round fill the same rectangle.
  feld.fillRect(15 * px, 15 * px, 12 * px, 10 * px, kGruen);
  EXPECT_EQ(feld.punkt(12, 10), kGruen);
  EXPECT_EQ(feld.punkt(15, 15), kGruen);
  EXPECT_EQ(feld.punkt(16, 15), kHellgrau);
}

TEST_F(ZeichnenTest, TwipsRoundToTheNearestPixel) {
  feld.fillRect(52, 52, 52, 52, kRot);  // 3.47 pixels
  EXPECT_EQ(feld.punkt(3, 3), kRot);
  feld.fillRect(68, 68, 68, 68, kGruen);  // 4.53 pixels
  EXPECT_EQ(feld.punkt(5, 5), kGruen);
  EXPECT_EQ(feld.punkt(4, 4), kHellgrau);
}

struct Strecke {
  int x1, y1, x2, y2;
};

class LinieTest : public ZeichnenTest, public ::testing::WithParamInterface<Strecke> {};

TEST_P(LinieTest, RunsUpToButNotIncludingTheEndPoint) {
  const Strecke s = GetParam();
  feld.line(s.x1 * px, s.y1 * px, s.x2 * px, s.y2 * px, kRot);
  EXPECT_EQ(feld.punkt(s.x1, s.y1), kRot);
  EXPECT_EQ(feld.punkt(s.x2, s.y2), kHellgrau);
  // On straight and diagonal lines the pixel just before the end point is drawn.
  const int dx = (s.x2 > s.x1) - (s.x2 < s.x1), dy = (s.y2 > s.y1) - (s.y2 < s.y1);
  if (dx == 0 || dy == 0 || std::abs(s.x2 - s.x1) == std::abs(s.y2 - s.y1)) {
    EXPECT_EQ(feld.punkt(s.x2 - dx, s.y2 - dy), kRot);
  }
  // One pixel per step along the longer axis: one pixel wide, the end point left out.
  int gezaehlt = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) gezaehlt += feld.punkt(x, y) == kRot;
  EXPECT_EQ(gezaehlt, std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)));
}

INSTANTIATE_TEST_SUITE_P(Directions, LinieTest,
                         ::testing::Values(Strecke{3, 4, 20, 4}, Strecke{20, 6, 3, 6},
                                           Strecke{5, 2, 5, 25}, Strecke{7, 25, 7, 2},
                                           Strecke{2, 2, 12, 12}, Strecke{30, 3, 10, 13}));

TEST_F(ZeichnenTest, ALineToItsOwnStartDrawsNothing) {
  feld.line(4 * px, 4 * px, 4 * px, 4 * px, kRot);
  EXPECT_EQ(feld.punkt(4, 4), kHellgrau);
}

TEST_F(ZeichnenTest, CircleIsAnOutline) {
  feld.circle(20 * px, 15 * px, 8 * px, kRot);
  EXPECT_EQ(feld.punkt(20, 15), kHellgrau);  // not filled
  EXPECT_EQ(feld.punkt(20, 7), kRot);
  EXPECT_EQ(feld.punkt(20, 23), kRot);
  EXPECT_EQ(feld.punkt(12, 15), kRot);
  EXPECT_EQ(feld.punkt(28, 15), kRot);
  EXPECT_EQ(feld.punkt(20, 5), kHellgrau);
  EXPECT_EQ(feld.punkt(20, 11), kHellgrau);
}

TEST_F(ZeichnenTest, TextIsPrintedAtTheCurrentPositionInTheForeColour) {
  feld.setFontSize(18);
  feld.setFontBold(true);
  feld.setForeColor(kRot);
  const float w = feld.textWidth("00"), h = feld.textHeight("0");
  EXPECT_GT(w, feld.textWidth("0"));
  EXPECT_GT(h, 0.0F);
  // Whole pixels in twips, so callers can round them down to pixels without loss.
  EXPECT_EQ(std::fmod(w, px), 0.0F);
  EXPECT_EQ(std::fmod(h, px), 0.0F);
  feld.setCurrentX(10 * px);
  feld.setCurrentY(4 * px);
  feld.print("00");
  int rot = 0, links = 40, oben = 30;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (feld.punkt(x, y) != kHellgrau) {
        ++rot;
        links = std::min(links, x);
        oben = std::min(oben, y);
      }
  EXPECT_GT(rot, 10);
  EXPECT_GE(links, 10);
  EXPECT_GE(oben, 4);
  EXPECT_LE(links, 10 + static_cast<int>(w / px));
  EXPECT_LT(oben, 4 + static_cast<int>(h / px));
}

TEST_F(ZeichnenTest, LargerFontMeasuresLarger) {
  feld.setFontSize(9);
  const float klein = feld.textHeight("0");
  feld.setFontSize(20);
  EXPECT_GT(feld.textHeight("0"), klein);
  EXPECT_FLOAT_EQ(feld.fontSize(), 20.0F);
}

// A 2×2 face: the block copy of a pressed key moves it one pixel right and down, the release copy
// moves it back; source and target overlap both times.
TEST_F(ZeichnenTest, OverlappingBlockCopyShiftsAFaceAndBack) {
  feld.fillRect(0, 0, 39 * px, 29 * px, kGruen);
  feld.fillRect(5 * px, 5 * px, 6 * px, 6 * px, kRot);
  feld.fillRect(6 * px, 6 * px, 6 * px, 6 * px, kSchwarz);  // lower right pixel tells direction
  feld.bitBlt(3, 3, 10, 10, 2, 2);
  EXPECT_EQ(feld.punkt(6, 6), kRot);
  EXPECT_EQ(feld.punkt(7, 6), kRot);
  EXPECT_EQ(feld.punkt(6, 7), kRot);
  EXPECT_EQ(feld.punkt(7, 7), kSchwarz);
  EXPECT_EQ(feld.punkt(5, 5), kGruen);  // moved, not smeared
  EXPECT_EQ(feld.punkt(8, 8), kGruen);
  feld.bitBlt(2, 2, 11, 11, 3, 3);
  EXPECT_EQ(feld.punkt(5, 5), kRot);
  EXPECT_EQ(feld.punkt(6, 6), kSchwarz);
  EXPECT_EQ(feld.punkt(7, 7), kGruen);
  EXPECT_EQ(feld.punkt(4, 4), kGruen);
}

TEST_F(ZeichnenTest, BlockCopyFromOutsideTheImageCopiesOnlyWhatIsInside) {
  feld.fillRect(0, 0, 0, 0, kRot);
  feld.bitBlt(5, 5, 4, 4, -2, -2);
  EXPECT_EQ(feld.punkt(7, 7), kRot);
  EXPECT_EQ(feld.punkt(6, 6), kHellgrau);  // the part outside left the target as it was
  EXPECT_EQ(feld.punkt(8, 8), kHellgrau);
}

TEST_F(ZeichnenTest, ImageGrowsWithTheBoxAndKeepsTheDrawing) {
  feld.fillRect(39 * px, 29 * px, 39 * px, 29 * px, kRot);
  feld.setWidthTwips(60 * px);
  feld.setHeightTwips(50 * px);
  EXPECT_EQ(feld.bild().size(), QSize(60, 50));
  EXPECT_EQ(feld.punkt(39, 29), kRot);
  EXPECT_EQ(feld.punkt(59, 49), kHellgrau);
  // Shrinking keeps the image, so a later growth shows what was there.
  feld.setWidthTwips(10 * px);
  EXPECT_EQ(feld.punkt(39, 29), kRot);
}

TEST_F(ZeichnenTest, PointOutsideTheImageIsMinusOne) {
  EXPECT_EQ(feld.punkt(-1, 0), 0xFFFFFFFFU);
  EXPECT_EQ(feld.punkt(40, 0), 0xFFFFFFFFU);
}

TEST_F(ZeichnenTest, PictureLiesAtTheTopLeftOnTheBackColourAndNoneShowsTheBackColour) {
  QImage bild(4, 3, QImage::Format_RGB32);
  bild.fill(QColor(0, 0, 255));
  feld.setPicture(std::make_shared<QtBild>(bild));
  EXPECT_EQ(feld.punkt(0, 0), 0xFF0000U);
  EXPECT_EQ(feld.punkt(3, 2), 0xFF0000U);
  EXPECT_EQ(feld.punkt(4, 2), kHellgrau);
  feld.fillRect(20 * px, 20 * px, 20 * px, 20 * px, kRot);
  feld.setPicture(nullptr);
  EXPECT_EQ(feld.punkt(0, 0), kHellgrau);
  EXPECT_EQ(feld.punkt(20, 20), kHellgrau);  // a new picture replaces the whole image
}

TEST_F(ZeichnenTest, NewBackColourClearsTheDrawingDownToThePicture) {
  QImage bild(2, 2, QImage::Format_RGB32);
  bild.fill(Qt::white);
  feld.setPicture(std::make_shared<QtBild>(bild));
  feld.fillRect(10 * px, 10 * px, 10 * px, 10 * px, kRot);
  feld.setBackColor(kGruen);
  EXPECT_EQ(feld.punkt(10, 10), kGruen);
  EXPECT_EQ(feld.punkt(1, 1), kWeiss);
}

TEST_F(ZeichnenTest, ScreenShowsTheImage) {
  eltern.resize(100, 100);
  feld.fillRect(0, 0, 5 * px, 5 * px, kRot);
  const QImage schirm = feld.grab().toImage();
  EXPECT_EQ(QColor(schirm.pixel(3, 3)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(schirm.pixel(10, 10)), QColor(192, 192, 192));
}

// The image is made only once something is drawn; until then, and again after a new back colour
// clears the drawing, the screen must still show the back colour over the whole grown box.
TEST_F(ZeichnenTest, ScreenShowsTheBackColourOfABoxNotDrawnInto) {
  eltern.resize(100, 100);
  feld.setWidthTwips(60 * px);
  feld.setHeightTwips(50 * px);
  feld.setBackColor(kGruen);
  QImage schirm = feld.grab().toImage();
  EXPECT_EQ(QColor(schirm.pixel(0, 0)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(schirm.pixel(59, 49)), QColor(0, 255, 0));
  feld.fillRect(0, 0, 59 * px, 49 * px, kRot);
  EXPECT_EQ(feld.punkt(59, 49), kRot);  // drawn over the size grown before the first drawing
  feld.setBackColor(kHellgrau);
  schirm = feld.grab().toImage();
  EXPECT_EQ(QColor(schirm.pixel(30, 30)), QColor(192, 192, 192));
  EXPECT_EQ(feld.punkt(30, 30), kHellgrau);
}

// Without an image the box keeps its rectangles in drawing order; one drawn again over another must
// hide it on the screen and in the image made afterwards, and the other drawn again must show.
TEST_F(ZeichnenTest, RectanglesDrawnAgainWithoutAnImageKeepTheirOrder) {
  eltern.resize(100, 100);
  const auto gross = [&] { feld.fillRect(2 * px, 2 * px, 20 * px, 20 * px, kRot); };
  const auto klein = [&] { feld.line(5 * px, 4 * px, 5 * px, 10 * px, kGruen); };
  const auto schirm = [&](int x, int y) { return QColor(feld.grab().toImage().pixel(x, y)); };
  gross();
  klein();
  gross();
  EXPECT_EQ(schirm(5, 6), QColor(255, 0, 0));
  klein();
  EXPECT_EQ(schirm(5, 6), QColor(0, 255, 0));
  EXPECT_EQ(schirm(6, 6), QColor(255, 0, 0));
  gross();
  EXPECT_EQ(feld.punkt(5, 6), kRot);
  EXPECT_EQ(feld.punkt(1, 1), kHellgrau);
}

}  // namespace
}  // namespace pym
