#include "platform/bilder/Rahmen.h"

namespace pym::bilder {

void rahmen(QImage& bild, const QRect& r, QColor oben, QColor unten) {
  // Straight into the scan lines (the pictures are 32-bit): drawn at start-up, a call per pixel
  // would show.
  const auto setze = [&bild](int x, int y, QColor farbe) {
    if (bild.valid(x, y)) reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = farbe.rgb();
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    setze(x, r.top(), oben);
    setze(x, r.bottom(), unten);
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    setze(r.left(), y, oben);
    setze(r.right(), y, unten);
  }
}

}  // namespace pym::bilder
