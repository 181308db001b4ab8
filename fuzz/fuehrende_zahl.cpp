// The leading number of a tuning field's text. Input: the text.
//
// The reference drops the blanks (space, tab, CR, LF) first, takes the longest start of the rest of
// the form [+-] digits [. digits] [(e|E|d|D) [+-] digits] with at least one digit before the exponent
// (".5" and "5." count), and converts it in the C locale. Expected: the same float, 0 when no such
// start exists, Overflow (6) when the value is beyond a float's range, and no other failure.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/Umgebung.h"
#include "core/Laufzeitfehler.h"
#include "motion/Bewegung.h"

using namespace pym::fuzz;

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The number's text in strtod's form, or none.
std::optional<std::string> zahlText(const std::string& roh) {
  std::string s;
  for (char c : roh)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t ziffern = 0;
  while (i < s.size() && ziffer(s[i])) ++i, ++ziffern;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && ziffer(s[i])) ++i, ++ziffern;
  }
  if (ziffern == 0) return std::nullopt;
  std::string zahl = s.substr(0, i);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t expAnfang = j;
    while (j < s.size() && ziffer(s[j])) ++j;
    if (j > expAnfang) zahl += "e" + s.substr(i + 1, j - i - 1);
  }
  return zahl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  std::optional<float> wert;
  try {
    wert = pym::FuehrendeZahl(text);
  } catch (const pym::Laufzeitfehler& f) {
    if (f.nummer() != 6) verletzt(std::string("failure other than Overflow: ") + f.what());
  }
  const auto zahl = zahlText(text);
  if (!zahl) {
    if (!wert || *wert != 0.0F) verletzt("no leading number, yet not 0");
    return 0;
  }
  errno = 0;
  const double d = std::strtod(zahl->c_str(), nullptr);
  const bool ueberlauf = std::isinf(d) || std::fabs(d) > std::numeric_limits<float>::max();
  if (ueberlauf != !wert) verletzt(ueberlauf ? "overflow not reported for " + *zahl : "Overflow for " + *zahl);
  if (wert && *wert != static_cast<float>(d)) verletzt("wrong value for " + *zahl);
  return 0;
}
