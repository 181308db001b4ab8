#pragma once
// Comparison without regard to ASCII letter case, as the panel's file system and configuration
// treat names; other bytes (UTF-8 included) compare as they are, so no locale is involved.
#include <cstddef>
#include <string_view>

namespace pym {

constexpr char kleinAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool gleichOhneGrossKlein(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kleinAscii(a[i]) != kleinAscii(b[i])) return false;
  return true;
}

}  // namespace pym
