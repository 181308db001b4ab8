/*
 * Walks the text one UTF-8 sequence at a time, copying printable characters whole and replacing
 * the others with escapes. utf8Folge gives the step width; its 0 marks a byte that is escaped
 * alone, so the walk always advances.
 */
#include "platform/host/Lesbar.h"

#include <cstdio>

#include "platform/host/Utf8.h"

namespace pym {

std::string lesbar(std::string_view s, std::size_t hoechstens, bool anfuehrung) {
  std::string aus;
  char hex[8];
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < s.size(); ++zeichen) {
    // Tested only while input remains, so a text of exactly `hoechstens` characters gets no "…".
    // An escape counts as one character, however long it is written.
    if (zeichen == hoechstens) return aus + "…";
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = utf8Folge(s, i);
    if (n == 0) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      aus += hex;
      ++i;
      continue;
    }
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      // U+0080..U+009F: the C1 controls, which terminals act on like the C0 ones.
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned char>(s[i + 1]));
      aus += hex;
    } else if (anfuehrung && (c == '"' || c == '\\')) {
      aus += '\\';
      aus += static_cast<char>(c);
    } else if (c == '\n') {
      aus += "\\n";
    } else if (c == '\r') {
      aus += "\\r";
    } else if (c == '\t') {
      aus += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      aus += hex;
    } else {
      aus.append(s, i, n);
    }
    i += n;
  }
  return aus;
}

}  // namespace pym
