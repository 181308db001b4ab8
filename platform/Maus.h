#pragma once
#include <functional>

#include "core/Int16.h"

namespace pym {

// A pointer event as the toolkit delivers it: button and shift state, position in twips relative
// to the object that received the press (the object keeps the pointer until the release).
using MausEreignis = std::function<void(Int16 taste, Int16 umschalt, float x, float y)>;

}  // namespace pym
