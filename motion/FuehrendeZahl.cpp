#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/Laufzeitfehler.h"
#include "motion/Bewegung.h"

namespace pym {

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
  if (fehler == std::errc::result_out_of_range && zahl.find("e-") != std::string::npos) return 0.0F;
  if (fehler == std::errc::result_out_of_range || !std::isfinite(wert) ||
      std::fabs(wert) > std::numeric_limits<float>::max())
    throw Laufzeitfehler::Ueberlauf();
  if (fehler != std::errc() || rest == anfang) return 0.0F;
  return static_cast<float>(wert);
}

}  // namespace pym
