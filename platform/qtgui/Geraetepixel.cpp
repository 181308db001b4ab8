/*
 * Scales by repeating or dropping whole pixels, never blending; size and block edges both come
 * from kante, so the blocks leave no gaps.
 */
#include "platform/qtgui/Geraetepixel.h"

#include <vector>

namespace pym {

QImage inGeraetepixeln(const QImage& logisch, qreal v) {
  QImage bild(geraeteGroesse(logisch.size(), v), logisch.format());
  const int breite = bild.width();
  std::vector<int> spalte(static_cast<std::size_t>(breite));
  // At v = 1.5, pixel 0 fills columns 0 and 1, pixel 1 only column 2.
  for (int x = 0; x < logisch.width(); ++x)
    for (int X = kante(x, v); X < kante(x + 1, v); ++X) spalte[static_cast<std::size_t>(X)] = x;
  for (int y = 0; y < logisch.height(); ++y) {
    const auto* quelle = reinterpret_cast<const QRgb*>(logisch.constScanLine(y));
    for (int Y = kante(y, v); Y < kante(y + 1, v); ++Y) {
      auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(Y));
      for (int X = 0; X < breite; ++X) ziel[X] = quelle[spalte[static_cast<std::size_t>(X)]];
    }
  }
  bild.setDevicePixelRatio(v);
  return bild;
}

}  // namespace pym
