#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>

#include "core/Laufzeitfehler.h"
#include "motion/Bewegung.h"

namespace pym {

namespace {

// Whether a number the converter could not hold is too large (rather than too small). Out of range
// means beyond about 1e308 or below about 1e-308, so the power of ten of the first significant digit
// decides; a minus in the exponent alone does not ("1" + 400 zeros + "e-50" is 1e350). `zahl` is
// [+-] digits [. digits] [e [+-] digits], as collected below.
bool zuGross(const std::string& zahl) {
  const std::size_t e = std::min(zahl.find('e'), zahl.size());
  const std::size_t punkt = std::min(zahl.find('.'), e);
  const std::size_t erste = zahl.find_first_of("123456789");
  if (erste >= e) return false;
  // The value is 0.d… × 10^(stufe + exponent), d the first significant digit.
  const auto stufe = erste < punkt ? static_cast<std::int64_t>(punkt - erste)
                                   : -static_cast<std::int64_t>(erste - punkt - 1);
  std::int64_t exponent = 0;
  for (std::size_t i = e + 1; i < zahl.size(); ++i)
    if (zahl[i] >= '0' && zahl[i] <= '9' && exponent < 1'000'000'000'000)
      exponent = exponent * 10 + (zahl[i] - '0');
  if (e + 1 < zahl.size() && zahl[e + 1] == '-') exponent = -exponent;
  return stufe + exponent > 0;
}

}  // namespace

float FuehrendeZahl(const std::string& text) {
  // Collect the characters that still belong to a number (blanks skipped anywhere), then convert
  // them independently of the process locale: the decimal point is always a full stop.
  std::string zahl;
  bool ziffern = false, punkt = false, exponent = false, expZiffern = false;
  std::size_t vorExponent = 0;  // length of `zahl` before the exponent mark
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    const bool ziffer = c >= '0' && c <= '9';
    const char letztes = zahl.empty() ? '\0' : zahl.back();
    if (ziffer) {
      zahl += c;
      (exponent ? expZiffern : ziffern) = true;
    } else if ((c == '+' || c == '-') && (exponent ? letztes == 'e' : zahl.empty())) {
      zahl += c;
    } else if (c == '.' && !punkt && !exponent) {
      zahl += c;
      punkt = true;
    } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && ziffern && !exponent) {
      vorExponent = zahl.size();
      zahl += 'e';
      exponent = true;
    } else {
      break;
    }
  }
  // An exponent mark without digits reads as if it were not there ("1e" is 1).
  if (exponent && !expZiffern) zahl.resize(vorExponent);
  if (!ziffern) return 0.0F;

  const char* anfang = zahl.data() + (zahl[0] == '+' ? 1 : 0);
  double wert = 0.0;
  const auto [rest, fehler] = std::from_chars(anfang, zahl.data() + zahl.size(), wert);
  // Too small to tell from 0 is 0; too large for a 32-bit float is an overflow.
  if (fehler == std::errc::result_out_of_range && !zuGross(zahl)) return 0.0F;
  if (fehler == std::errc::result_out_of_range || !std::isfinite(wert) ||
      std::fabs(wert) > std::numeric_limits<float>::max())
    throw Laufzeitfehler::Ueberlauf();
  if (fehler != std::errc() || rest == anfang) return 0.0F;
  return static_cast<float>(wert);
}

}  // namespace pym
