#include "global/Umwandlung.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "global/GrossKlein.h"
#include "core/Laufzeitfehler.h"

namespace pym {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view getrimmt(std::string_view s) {
  while (!s.empty() && istLeer(s.front())) s.remove_prefix(1);
  while (!s.empty() && istLeer(s.back())) s.remove_suffix(1);
  return s;
}

// Decimal text with optional sign, fraction and exponent. The grammar is checked here because the
// library parsers also take "inf", "nan" and hexadecimal forms, which a host value must not be.
std::optional<double> alsZahl(std::string_view s) {
  s = getrimmt(s);
  bool negativ = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negativ = s.front() == '-';
    s.remove_prefix(1);
  }
  std::size_t i = 0, ziffern = 0;
  while (i < s.size() && istZiffer(s[i])) ++i, ++ziffern;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && istZiffer(s[i])) ++i, ++ziffern;
  }
  if (ziffern == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t anfang = j;
    while (j < s.size() && istZiffer(s[j])) ++j;
    if (j == anfang) return std::nullopt;
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  double wert = 0.0;
  const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
  // A result too large for a double is still a number, just far outside 16 bits.
  if (fehler == std::errc::result_out_of_range) throw Laufzeitfehler::Ueberlauf();
  if (fehler != std::errc() || ende != s.data() + s.size()) return std::nullopt;
  return negativ ? -wert : wert;
}

}  // namespace

Int16 CInt(const std::string& text) {
  const auto zahl = alsZahl(text);
  if (!zahl) throw Laufzeitfehler::Typunvertraeglich();
  return Int16::gerundet(*zahl);
}

bool CBool(const std::string& text) {
  const std::string_view s = getrimmt(text);
  if (gleichOhneGrossKlein(s, "true")) return true;
  if (gleichOhneGrossKlein(s, "false")) return false;
  const auto zahl = alsZahl(s);
  if (!zahl) throw Laufzeitfehler::Typunvertraeglich();
  return *zahl != 0.0;
}

}  // namespace pym
