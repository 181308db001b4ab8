#pragma once
// Makes the control's child objects in the toolkit of the face that shows it. Each new object is a
// visible child of `container`, at 0, 0 with no size, and belongs to it: it goes when the container
// goes.
#include "platform/Bildfeld.h"
#include "platform/Taste.h"
#include "platform/Textfeld.h"
#include "platform/VWSIndex.h"

namespace pym {

class Fabrik {
 public:
  virtual ~Fabrik() = default;
  virtual Bildfeld& bildfeld(Bildfeld& container) = 0;
  virtual Taste& taste(Bildfeld& container) = 0;
  virtual VWSIndex& vwsIndex(Bildfeld& container) = 0;
  virtual Textfeld& textfeld(Bildfeld& container) = 0;
  virtual Beschriftung& beschriftung(Bildfeld& container) = 0;
};

}  // namespace pym
