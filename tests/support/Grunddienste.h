#pragma once
// The services at their defaults (15 twips per pixel, a scale factor of 1, no host), for a child
// object made without a control.
#include "platform/Dienste.h"

namespace pym::test {

inline const Dienste kGrunddienste{};

}  // namespace pym::test
