/*
 * Checks UTF-8 by the lead byte, which fixes the length and the range of the second byte;
 * gueltigesUtf8 steps through a text by those lengths. utf8Folge needs i < s.size(), since it
 * reads the first byte unchecked.
 */
#include "platform/host/Utf8.h"

namespace pym {

std::size_t utf8Folge(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned char min = 0x80, max = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) min = 0xA0;       // overlong
    else if (c == 0xED) max = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) min = 0x90;       // overlong
    else if (c == 0xF4) max = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // Must come before the later bytes are read, or a sequence cut short would be read past the end.
  if (s.size() - i < n) return 0;
  if (b(1) < min || b(1) > max) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(k) < 0x80 || b(k) > 0xBF) return 0;
  return n;
}

bool gueltigesUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8Folge(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace pym
