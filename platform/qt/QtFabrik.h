#pragma once
// The child objects as Qt widgets.
#include "platform/Fabrik.h"

namespace pym {

class QtFabrik : public Fabrik {
 public:
  Bildfeld& bildfeld(Bildfeld& container) override;
  Taste& taste(Bildfeld& container) override;
  VWSIndex& vwsIndex(Bildfeld& container) override;
  Textfeld& textfeld(Bildfeld& container) override;
  Beschriftung& beschriftung(Bildfeld& container) override;
};

}  // namespace pym
