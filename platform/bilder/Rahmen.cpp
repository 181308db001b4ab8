#include "platform/bilder/Rahmen.h"

namespace pym::bilder {

void rahmen(QImage& bild, const QRect& r, QColor oben, QColor unten) {
  const auto setze = [&bild](int x, int y, QColor farbe) {
    if (bild.valid(x, y)) bild.setPixelColor(x, y, farbe);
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
