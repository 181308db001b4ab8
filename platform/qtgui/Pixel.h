#pragma once
// Twips to whole screen pixels, as every child object of both faces is placed: the nearest pixel,
// at the twips per pixel of the services the object was made with.
#include <cmath>

#include "platform/Dienste.h"

namespace pym {

inline int zuPixelX(float twips, const Dienste& d) {
  return static_cast<int>(std::lround(twips / d.twipsProPixelX));
}
inline int zuPixelY(float twips, const Dienste& d) {
  return static_cast<int>(std::lround(twips / d.twipsProPixelY));
}

}  // namespace pym
