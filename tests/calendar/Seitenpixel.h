#pragma once
// Reading what the calendar drew on a month page: a key's rectangle in the page's pixels, copies of
// pixel areas, and the pixels of one colour in an area.
#include <vector>

#include "calendar/Kalender.h"
#include "platform/Bildfeld.h"
#include "global/Umgebung.h"

namespace pym::test {

struct PixelRechteck {
  int x1, y1, x2, y2;  // x2, y2 one past the key, as the twip rectangle's right and bottom edges
  int mitteX() const { return (x1 + x2) / 2; }
  int mitteY() const { return (y1 + y2) / 2; }
};

inline PixelRechteck tastePixel(const Kalender& k, int taste) {
  const TastenRechteck r = k.raster.rechteck(taste);
  const float px = StandardUmgebung().dienste.twipsProPixelX, py = StandardUmgebung().dienste.twipsProPixelY;
  return {static_cast<int>(r.x1.wert() / px), static_cast<int>(r.y1.wert() / py),
          static_cast<int>(r.x2.wert() / px), static_cast<int>(r.y2.wert() / py)};
}

struct Punkt {
  int x, y;
  friend bool operator==(const Punkt&, const Punkt&) = default;
};

// Pixels of exactly colour f in [x1, x2) × [y1, y2), row by row.
inline std::vector<Punkt> punkteIn(const Bildfeld& b, int x1, int y1, int x2, int y2, Farbe f) {
  std::vector<Punkt> v;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (b.punkt(x, y) == f) v.push_back({x, y});
  return v;
}

struct Ausschnitt {
  int x1, y1, breite, hoehe;
  std::vector<Farbe> farben;
  Farbe at(int x, int y) const { return farben[static_cast<std::size_t>((y - y1) * breite + (x - x1))]; }
};

inline Ausschnitt kopie(const Bildfeld& b, int x1, int y1, int x2, int y2) {
  Ausschnitt a{x1, y1, x2 - x1, y2 - y1, {}};
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) a.farben.push_back(b.punkt(x, y));
  return a;
}

struct Umriss {
  int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1;
  bool leer() const { return rechts < 0; }
  int hoehe() const { return unten - oben + 1; }
};

inline Umriss umriss(const std::vector<Punkt>& punkte) {
  Umriss u;
  for (const Punkt& p : punkte) {
    u.links = std::min(u.links, p.x);
    u.rechts = std::max(u.rechts, p.x);
    u.oben = std::min(u.oben, p.y);
    u.unten = std::max(u.unten, p.y);
  }
  return u;
}

}  // namespace pym::test
