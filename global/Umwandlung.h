#pragma once
// The host's variables arrive as text, as its variants print them; these turn such a text into a
// 16-bit integer or a Boolean with the rules and failures of the classic conversions, so a bad value
// becomes a reported run-time failure rather than a silent default.
#include <string>

#include "core/Int16.h"

namespace pym {

// Numeric text ("1024", " 800 ", "1.024e3", "2.5") rounded halves to even; outside 16 bits raises
// 6 "Overflow", anything not numeric 13 "Type mismatch".
Int16 CInt(const std::string& text);

// "True"/"False" in any letter case, or numeric text (non-zero is true); anything else raises
// 13 "Type mismatch".
bool CBool(const std::string& text);

}  // namespace pym
