// The generated month-page bitmaps carry the empty day-key faces exactly where the control draws its
// key feedback, so that its redraws over an empty key leave the page as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "BilderFrisch.h"
#include "tools/bilder/Bilder.h"

namespace {

constexpr QRgb kWeiss = 0xFFFFFFFF;
constexpr QRgb kGrau = 0xFF808080;
constexpr QRgb kHellgrau = 0xFFC0C0C0;
constexpr int kPx = 15;  // twips per pixel

struct Seite {
  int aufloesung;
  int breite, hoehe;  // pixels
  int oben, tBreite, tHoehe, abstand;  // twips
  int rahmen;  // pixels
};

void PrintTo(const Seite& s, std::ostream* os) { *os << s.aufloesung << " pixels"; }

// Page sizes: 6990 × 7125 twips cut down to whole pixels by each panel's scale factors; the 1024
// grid is the design grid cut down the same way.
const Seite kSeiten[] = {
    {800, 291, 278, 660, 585, 540, 45, 1},
    {1024, 372, 356, 855, 765, 720, 30, 2},
    {1280, 466, 475, 1140, 960, 960, 45, 2},
};

struct Taste {
  int x1, y1, x2, y2;  // twips
};

Taste taste(const Seite& s, int n) {
  const int r = (n - 1) / 7;
  const int c = n - 7 * r - 1;
  const int x1 = c * (s.abstand + s.tBreite);
  const int y1 = s.oben + r * (s.abstand + s.tHoehe);
  return {x1, y1, x1 + s.tBreite, y1 + s.tHoehe};
}

// The page's drawing operations, in twips, clipped to the image like the page's own.
void linie(QImage& bild, int x1, int y1, int x2, int y2, QRgb farbe) {
  // From the first point up to but not including the second, horizontal or vertical.
  const int dx = (x2 > x1) - (x2 < x1);
  const int dy = (y2 > y1) - (y2 < y1);
  for (int x = x1 / kPx, y = y1 / kPx; x != x2 / kPx || y != y2 / kPx; x += dx, y += dy) {
    if (bild.valid(x, y)) bild.setPixel(x, y, farbe);
  }
}

void rechteckFuellen(QImage& bild, int x1, int y1, int x2, int y2, QRgb farbe) {
  for (int y = y1 / kPx; y <= y2 / kPx; ++y) {
    for (int x = x1 / kPx; x <= x2 / kPx; ++x) {
      if (bild.valid(x, y)) bild.setPixel(x, y, farbe);
    }
  }
}

void blockKopie(QImage& bild, int zielX, int zielY, int w, int h, int quelleX, int quelleY) {
  const QImage quelle = bild.copy();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (bild.valid(zielX + x, zielY + y) && quelle.valid(quelleX + x, quelleY + y)) {
        bild.setPixel(zielX + x, zielY + y, quelle.pixel(quelleX + x, quelleY + y));
      }
    }
  }
}

// The key's bevel as the control lays it over a key: outer ring, and the inner ring when the
// bevel is two pixels wide.
void fase(QImage& bild, const Taste& t, int rahmen, bool gedrueckt) {
  const QRgb up = gedrueckt ? kGrau : kWeiss;
  const QRgb lo = gedrueckt ? kWeiss : kGrau;
  linie(bild, t.x1, t.y1, t.x2, t.y1, up);
  linie(bild, t.x1, t.y1, t.x1, t.y2 - kPx, up);
  linie(bild, t.x1, t.y2 - kPx, t.x2, t.y2 - kPx, lo);
  linie(bild, t.x2 - kPx, t.y1 + kPx, t.x2 - kPx, t.y2, lo);
  if (rahmen > 1) {
    linie(bild, t.x1 + kPx, t.y1 + kPx, t.x2 - kPx, t.y1 + kPx, up);
    linie(bild, t.x1 + kPx, t.y1 + kPx, t.x1 + kPx, t.y2 - kPx, up);
    linie(bild, t.x1 + kPx, t.y2 - 2 * kPx, t.x2 - kPx, t.y2 - 2 * kPx, lo);
    linie(bild, t.x2 - 2 * kPx, t.y1 + 2 * kPx, t.x2 - 2 * kPx, t.y2 - kPx, lo);
  }
}

// A selected key that is unmarked again: its face refilled in light grey inside the bevel, then
// the raised bevel.
void abwaehlen(QImage& bild, const Seite& s, const Taste& t) {
  const int r = s.rahmen * kPx;
  rechteckFuellen(bild, t.x1 + r, t.y1 + r, t.x2 - r, t.y2 - r, kHellgrau);
  fase(bild, t, s.rahmen, false);
}

// A finger pressing the key and lifting again: the face moves a pixel right and down, and back.
void druecken(QImage& bild, const Seite& s, const Taste& t, bool gedrueckt) {
  const int x = t.x1 / kPx;
  const int y = t.y1 / kPx;
  const int w = s.tBreite / kPx;
  const int h = s.tHoehe / kPx;
  if (gedrueckt) {
    blockKopie(bild, x + 3, y + 3, w - 6, h - 6, x + 2, y + 2);
  } else {
    blockKopie(bild, x + 2, y + 2, w - 5, h - 5, x + 3, y + 3);
  }
  fase(bild, t, s.rahmen, gedrueckt);
}

bool aufTaste(const Seite& s, int x, int y) {
  for (int n = 1; n <= 42; ++n) {
    const Taste t = taste(s, n);
    if (x >= t.x1 / kPx && x < t.x2 / kPx && y >= t.y1 / kPx && y < t.y2 / kPx) return true;
  }
  return false;
}

class SeitenBild : public BilderFrisch<Seite> {
 protected:
  QImage seite() const {
    QImageReader leser(
        frisch(QString("ZelvoPYMShiftSelectDetail_%1.bmp").arg(GetParam().aufloesung)));
    QImage bild = leser.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(bild.isNull()) << leser.errorString().toStdString();
    return bild;
  }
};

TEST_P(SeitenBild, HasThePageSize) {
  const Seite& s = GetParam();
  EXPECT_EQ(seite().size(), QSize(s.breite, s.hoehe));
}

TEST_P(SeitenBild, KeyFacesAreRaisedLightGreyWithTheBevelInPlace) {
  const Seite& s = GetParam();
  const QImage bild = seite();
  int geprueft = 0;
  for (int n = 1; n <= 42; ++n) {
    const Taste t = taste(s, n);
    const int x1 = t.x1 / kPx, y1 = t.y1 / kPx, x2 = t.x2 / kPx - 1, y2 = t.y2 / kPx - 1;
    if (x2 >= bild.width() || y2 >= bild.height()) continue;  // cut off by the page edge
    ++geprueft;
    SCOPED_TRACE(n);
    EXPECT_EQ(bild.pixel(x1, y1), kWeiss);
    EXPECT_EQ(bild.pixel(x2, y1), kWeiss);
    EXPECT_EQ(bild.pixel(x1, y2), kGrau);
    EXPECT_EQ(bild.pixel(x2, y2), kGrau);
    EXPECT_EQ(bild.pixel(x1 + s.rahmen - 1, y1 + s.rahmen - 1), kWeiss);
    EXPECT_EQ(bild.pixel(x2 - s.rahmen + 1, y2 - s.rahmen + 1), kGrau);
    EXPECT_EQ(bild.pixel(x1 + s.rahmen, y1 + s.rahmen), kHellgrau);
    EXPECT_EQ(bild.pixel(x2 - s.rahmen, y2 - s.rahmen), kHellgrau);
    EXPECT_EQ(bild.pixel((x1 + x2) / 2, (y1 + y2) / 2), kHellgrau);
  }
  // All 42 keys lie on the page at every resolution.
  EXPECT_EQ(geprueft, 42);
}

TEST_P(SeitenBild, UnmarkingAnEmptyKeyChangesNoPixel) {
  const Seite& s = GetParam();
  const QImage original = seite();
  QImage bild = original;
  for (int n = 1; n <= 42; ++n) abwaehlen(bild, s, taste(s, n));
  EXPECT_TRUE(bild == original);
}

TEST_P(SeitenBild, PressAndReleaseOfAnEmptyKeyRestoreThePage) {
  const Seite& s = GetParam();
  const QImage original = seite();
  for (int n = 1; n <= 42; ++n) {
    QImage bild = original;
    const Taste t = taste(s, n);
    druecken(bild, s, t, true);
    if (original.valid(t.x1 / kPx, t.y1 / kPx)) {
      EXPECT_FALSE(bild == original) << "key " << n << " shows no press";
    }
    druecken(bild, s, t, false);
    EXPECT_TRUE(bild == original) << "key " << n;
  }
}

// Unused rows are blanked in light grey over the whole width, so the grid's gaps and the margin
// below it must be that grey too, or the blanking would leave a visible patch.
TEST_P(SeitenBild, GridBackgroundIsTheBlankingGrey) {
  const Seite& s = GetParam();
  const QImage bild = seite();
  for (int y = s.oben / kPx; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      if (!aufTaste(s, x, y)) {
        ASSERT_EQ(bild.pixel(x, y), kHellgrau) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, SeitenBild, ::testing::ValuesIn(kSeiten),
                         [](const auto& info) { return std::to_string(info.param.aufloesung); });

}  // namespace
