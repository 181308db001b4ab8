#pragma once
// The few pieces of JSON the panel program speaks: strings in its output (Ergebnis, state) and the
// quoted values a script may give. Text is UTF-8 throughout.
#include <optional>
#include <string>
#include <string_view>

namespace pym::panel {

// A JSON string literal with its quotes; control characters, quote and backslash escaped, bytes that
// are not valid UTF-8 written as U+FFFD so the line stays valid JSON.
std::string jsonText(std::string_view text);

// Reads one JSON string literal at the start of `quelle`. On success gives the decoded text and sets
// `laenge` to the characters consumed (quotes included); none for a malformed literal.
std::optional<std::string> jsonTextLesen(std::string_view quelle, std::size_t& laenge);

}  // namespace pym::panel
