#pragma once
// The child objects as Qt widgets.
#include <memory>

#include "platform/Dienste.h"
#include "platform/Fabrik.h"

namespace pym {

// Each child is made with `dienste`, its control's.
std::unique_ptr<Fabrik> QtFabrik(const Dienste& dienste);

}  // namespace pym
