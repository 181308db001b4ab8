#pragma once
// Outside text in a message (a value from a configuration file, a script line, a file name): control
// characters (C0, DEL and the C1 range) and bytes that are not UTF-8 are escaped, so a message stays
// one line and cannot act on a terminal, and a long text is cut with "…" so that a huge value cannot
// flood the output.
#include <cstddef>
#include <string>
#include <string_view>

namespace pym {

inline constexpr std::size_t kLesbarLaenge = 120;  // characters of a value shown in a message

// `hoechstens` counts characters (not bytes) of the text shown; beyond it the rest becomes "…".
// With `anfuehrung` quotes and backslashes are escaped too, for text written between quotes.
std::string lesbar(std::string_view text, std::size_t hoechstens = kLesbarLaenge,
                   bool anfuehrung = false);

}  // namespace pym
