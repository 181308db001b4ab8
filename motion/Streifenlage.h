#pragma once
// What motion and the centring answer see of the strip and its window: the strip's Left, which
// motion moves, the window's width, and which pages exist, where each lies on the strip and how wide
// it is. Nothing else of the picture boxes is read, so the tests stand in for these alone.
#include "core/Int16.h"

namespace pym {

class Streifenlage {
 public:
  virtual ~Streifenlage() = default;
  virtual float left() const = 0;  // the strip's Left in the window, twips
  virtual void setLeft(float links) = 0;
  virtual float fensterBreite() const = 0;
  virtual bool seiteVorhanden(Int16 Index) const = 0;  // whether page Index (100..600) is loaded
  virtual float seitenLeft(Int16 Index) const = 0;     // page Index on the strip
  virtual float seitenBreite(Int16 Index) const = 0;
};

}  // namespace pym
