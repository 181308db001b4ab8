#pragma once
// Twips to whole screen pixels, as every child object of both faces is placed: the nearest pixel.
#include <cmath>

#include "platform/Umgebung.h"

namespace pym {

inline int zuPixelX(float twips) {
  return static_cast<int>(std::lround(twips / StandardUmgebung().dienste.twipsProPixelX));
}
inline int zuPixelY(float twips) {
  return static_cast<int>(std::lround(twips / StandardUmgebung().dienste.twipsProPixelY));
}

}  // namespace pym
