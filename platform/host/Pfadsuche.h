#pragma once
// Finding a name written for the panel's file system (backslashes, any letter case) in this one:
// split into components that can never climb above where they start, then matched level by level
// against the entries that exist, ignoring ASCII case.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pym {

// Components of a relative name; '\' and '/' both separate. Empty and "." components vanish, and
// ".." removes the previous one but never goes above the start (as "C:\.." is "C:\").
std::vector<std::string> pfadKomponenten(std::string_view name);

// `basis` followed by the components, each replaced by the spelling of an existing entry that
// equals it ignoring ASCII case (an exact match first). From the first component that matches
// nothing the rest is kept as given, so the result names what was looked for.
std::filesystem::path findeOhneGrossKlein(const std::filesystem::path& basis,
                                          const std::vector<std::string>& komponenten);

}  // namespace pym
