#include "platform/bilder/Seitenbild.h"

#include "platform/bilder/Rahmen.h"

namespace pym::bilder {

namespace {
// The control fills unused rows and unmarked keys with exactly this grey, and draws key bevels in
// pure white and grey; the faces use the same colours so that its redraws leave no seam.
const QColor kHellgrau(192, 192, 192);
const QColor kWeiss(255, 255, 255);
const QColor kGrau(128, 128, 128);
}  // namespace

QImage seitenbild(const Skala& s) {
  QImage bild(seite(s), QImage::Format_RGB32);
  bild.fill(kHellgrau);

  // An etched groove between the paging keys with the month caption and the weekday captions
  // separates the page's header from its grid.
  const int tastenUnten = pixelY(s, 660);
  const int wochentageOben = pixelY(s, 810);
  const int rille = (tastenUnten + wochentageOben) / 2 - 1;
  for (int x = 0; x < bild.width(); ++x) {
    bild.setPixelColor(x, rille, kGrau);
    bild.setPixelColor(x, rille + 1, kWeiss);
  }

  // Keys beyond the page edge (the grid is not scaled with the page) are cut off by the image.
  const Raster r = raster(s.aufloesung);
  for (int n = 1; n <= 42; ++n) {
    const QRect flaeche = taste(r, n);
    for (int ring = 0; ring < r.rahmen; ++ring) {
      rahmen(bild, flaeche.adjusted(ring, ring, -ring, -ring), kWeiss, kGrau);
    }
  }
  return bild;
}

}  // namespace pym::bilder
