#pragma once
// The panel program's Qt Quick face, for the program that links Qt Quick.
#include "app/Panel.h"

namespace pym::panel {

extern const QuickGesicht kQuickGesicht;

}  // namespace pym::panel
