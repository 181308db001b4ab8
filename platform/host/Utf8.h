#pragma once
// UTF-8 checks for what the host reads from and writes to text files: configuration and texts must
// be valid UTF-8, and the error log must stay valid UTF-8 whatever a report carries.
#include <cstddef>
#include <string_view>

namespace pym {

// Length of the well-formed UTF-8 sequence starting at s[i] (1 to 4), or 0 when the bytes there are
// not one (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t utf8Folge(std::string_view s, std::size_t i);

bool gueltigesUtf8(std::string_view s);

}  // namespace pym
