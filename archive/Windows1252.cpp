#include "archive/Windows1252.h"

#include <cstdint>

namespace pym {

namespace {

// 0x80..0x9F, where the code page differs from Latin-1. The five unassigned bytes keep their C1
// code point, as the platform's own conversion does, so no byte is lost.
constexpr char16_t kC1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string Windows1252NachUtf8(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    const char32_t z = (b >= 0x80 && b <= 0x9F) ? kC1[b - 0x80] : b;
    if (z < 0x80) {
      utf8 += static_cast<char>(z);
    } else if (z < 0x800) {
      utf8 += static_cast<char>(0xC0 | (z >> 6));
      utf8 += static_cast<char>(0x80 | (z & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (z >> 12));
      utf8 += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (z & 0x3F));
    }
  }
  return utf8;
}

}  // namespace pym
