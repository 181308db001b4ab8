#pragma once
// The seeds and run lengths of the seeded tests: from an environment variable for long runs, else a
// fixed default for the suite.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace pym::test {

// The seeds listed in variable `name` as seeds and ranges ("1-200", "5,7", "1-3,9"), else those of
// `vorgabe`, written the same way.
inline std::vector<std::uint64_t> SaatenAus(const char* name, const char* vorgabe) {
  std::vector<std::uint64_t> s;
  const char* text = std::getenv(name);
  std::stringstream ein(text ? text : vorgabe);
  for (std::string teil; std::getline(ein, teil, ',');) {
    const auto strich = teil.find('-');
    const std::uint64_t von = std::stoull(teil.substr(0, strich));
    const std::uint64_t bis = strich == std::string::npos ? von : std::stoull(teil.substr(strich + 1));
    for (std::uint64_t n = von; n <= bis; ++n) s.push_back(n);
  }
  return s;
}

// The number in variable `name` (at least 1), else `vorgabe`.
inline int AnzahlAus(const char* name, int vorgabe) {
  const char* n = std::getenv(name);
  return n ? std::max(1, std::atoi(n)) : vorgabe;
}

}  // namespace pym::test
