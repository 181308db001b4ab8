#pragma once
// The child objects as Qt widgets.
#include <memory>

#include "platform/Fabrik.h"

namespace pym {

std::unique_ptr<Fabrik> QtFabrik();

}  // namespace pym
