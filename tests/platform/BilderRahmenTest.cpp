// A bevel ring of the drawn pictures, against a model written pixel by pixel from its rule: wherever
// the ring lies, also partly or wholly outside the picture, and down to one row or one column.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/bilder/Rahmen.h"

namespace {

constexpr QRgb kGrund = 0xFF102030, kOben = 0xFFFFFFFF, kUnten = 0xFF808080;

// The ring's rule: top row and left column in the upper colour, bottom row and right column in the
// lower one; the top-right corner upper, the bottom-left corner lower; a ring of one row is that
// row in the lower colour, of one column that column so; pixels outside are skipped.
QImage modell(QSize groesse, const QRect& r) {
  QImage bild(groesse, QImage::Format_RGB32);
  bild.fill(kGrund);
  const auto setze = [&bild](int x, int y, QRgb farbe) {
    if (bild.valid(x, y)) bild.setPixel(x, y, farbe);
  };
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (y == r.bottom()) setze(x, y, kUnten);
      else if (y == r.top()) setze(x, y, kOben);
      else if (x == r.right()) setze(x, y, kUnten);
      else if (x == r.left()) setze(x, y, kOben);
    }
  }
  return bild;
}

TEST(Rahmen, DrawsTheRingsPixelsInsideThePictureWhereverItLies) {
  const QSize groesse(12, 9);
  const QRect ringe[] = {
      {2, 2, 6, 4},     // inside
      {0, 0, 12, 9},    // on the picture's edge
      {-3, -2, 8, 6},   // off the top-left corner
      {7, 5, 9, 7},     // off the bottom-right corner
      {-2, 3, 20, 3},   // wider than the picture
      {4, 1, 1, 5},     // one column
      {1, 4, 7, 1},     // one row
      {5, 5, 1, 1},     // one pixel
      {20, 2, 4, 4},    // wholly outside
  };
  for (const QRect& r : ringe) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(kGrund);
    pym::bilder::rahmen(bild, r, QColor::fromRgb(kOben), QColor::fromRgb(kUnten));
    EXPECT_EQ(bild, modell(groesse, r)) << r.x() << "," << r.y() << " " << r.width() << "×" << r.height();
  }
}

}  // namespace
