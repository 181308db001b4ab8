#pragma once
// The child objects as Qt Quick items.
#include <memory>

#include "platform/Fabrik.h"

namespace pym {

std::unique_ptr<Fabrik> QuickFabrik();

}  // namespace pym
