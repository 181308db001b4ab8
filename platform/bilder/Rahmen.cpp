#include "platform/bilder/Rahmen.h"

#include <algorithm>

namespace pym::bilder {

void rahmen(QImage& bild, const QRect& r, QColor oben, QColor unten) {
  // Straight into the scan lines (the pictures are 32-bit), the ring clipped to the image once:
  // drawn at start-up, a call per pixel would show.
  const QRect innen = r.intersected(bild.rect());
  if (innen.isEmpty()) return;
  auto* const pixel = reinterpret_cast<QRgb*>(bild.bits());
  const auto proZeile = static_cast<std::ptrdiff_t>(bild.bytesPerLine() / sizeof(QRgb));
  const auto zeile = [&](int y) { return pixel + y * proZeile; };
  const QRgb o = oben.rgb(), u = unten.rgb();
  const auto waagrecht = [&](int y, QRgb farbe) {
    std::fill(zeile(y) + innen.left(), zeile(y) + innen.right() + 1, farbe);
  };
  if (r.top() == innen.top()) waagrecht(r.top(), o);
  if (r.bottom() == innen.bottom()) waagrecht(r.bottom(), u);
  for (int y = std::max(r.top() + 1, innen.top()); y <= std::min(r.bottom() - 1, innen.bottom()); ++y) {
    if (r.left() == innen.left()) zeile(y)[r.left()] = o;
    if (r.right() == innen.right()) zeile(y)[r.right()] = u;
  }
}

}  // namespace pym::bilder
