#pragma once
// The reference for which names are shift files, built the other way round from the code under
// test: a name is one exactly when filling the pattern "H" + machine + appendix + DDMMYY + "_" + NN
// + ".CSV" with the date's digits and the number's two 7-bit characters found at the field positions
// gives the name again, ignoring ASCII case, and the date is a day of the calendar (years from 2000).
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace pym::fuzz {

inline char kleinAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

inline bool gleichOhneFall(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kleinAscii(a[i]) != kleinAscii(b[i])) return false;
  return true;
}

inline bool nurZiffern(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

inline bool nurSiebenBit(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  return true;
}

// The name the pattern gives for a key Datum YYMMDD, Nummer NN.
inline std::string musterName(const std::string& m, const std::string& a, const std::string& datum,
                              const std::string& nummer) {
  std::string name;  // built in place: the scan target makes thousands per input
  name.reserve(1 + m.size() + a.size() + 8 + nummer.size() + 4);
  name.append("H").append(m).append(a).append(datum, 4, 2).append(datum, 2, 2).append(datum, 0, 2);
  return name.append("_").append(nummer).append(".CSV");
}

// Whether six digits YYMMDD name a day: months of 31, 30 and 28 days, 29 in February of every year
// divisible by four (2000 to 2099).
inline bool echterTag(const std::string& datum) {
  const int jahr = std::stoi(datum.substr(0, 2)), monat = std::stoi(datum.substr(2, 2)),
            tag = std::stoi(datum.substr(4, 2));
  static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat < 1 || monat > 12 || tag < 1) return false;
  return tag <= kTage[monat - 1] + (monat == 2 && jahr % 4 == 0 ? 1 : 0);
}

// Datum and Nummer of a name that fills the pattern with six digits, be they a day or not, or none.
inline std::optional<std::pair<std::string, std::string>> musterFelder(const std::string& name,
                                                                       const std::string& m,
                                                                       const std::string& a) {
  const std::size_t t = 1 + m.size() + a.size();
  if (name.size() != t + 13) return std::nullopt;
  std::string datum = name.substr(t + 4, 2) + name.substr(t + 2, 2) + name.substr(t, 2);
  std::string nummer = name.substr(t + 7, 2);
  if (!nurZiffern(datum) || !nurSiebenBit(nummer) || !gleichOhneFall(musterName(m, a, datum, nummer), name))
    return std::nullopt;
  return std::make_pair(std::move(datum), std::move(nummer));
}

// Datum and Nummer of a shift file's name, or none.
inline std::optional<std::pair<std::string, std::string>> musterSchluessel(const std::string& name,
                                                                           const std::string& m,
                                                                           const std::string& a) {
  auto felder = musterFelder(name, m, a);
  if (felder && !echterTag(felder->first)) return std::nullopt;
  return felder;
}

// A name of the pattern whose date is no day.
inline bool musterUnmoeglich(const std::string& name, const std::string& m, const std::string& a) {
  const auto felder = musterFelder(name, m, a);
  return felder && !echterTag(felder->first);
}

}  // namespace pym::fuzz
