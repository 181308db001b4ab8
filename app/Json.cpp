/*
 * Writes and reads single JSON string literals over UTF-8 bytes. Both directions walk the text by
 * index, taking one escape or one whole UTF-8 sequence per step, with `utf8Folge` giving the
 * sequence length or 0 for a bad one. They differ in strictness: writing replaces a bad byte and
 * carries on, while reading gives up at the first fault.
 */
#include "app/Json.h"

#include <cstdint>
#include <cstdio>

#include "platform/host/Utf8.h"

namespace pym::panel {

namespace {

// Packs `z` into one to four bytes, six bits per continuation byte: 0x20AC becomes E2 82 AC.
// Surrogates are not tested here; `jsonTextLesen` has already paired or refused them.
void utf8Anhaengen(std::string& aus, std::uint32_t z) {
  if (z < 0x80) {
    aus += static_cast<char>(z);
  } else if (z < 0x800) {
    aus += static_cast<char>(0xC0 | (z >> 6));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    aus += static_cast<char>(0xE0 | (z >> 12));
    aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    aus += static_cast<char>(0xF0 | (z >> 18));
    aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
    aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  }
}

int hexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length test comes first so that a literal cut off inside the digits gives none instead of
// reading past the end.
std::optional<std::uint32_t> vierHex(std::string_view q, std::size_t i) {
  if (i + 4 > q.size()) return std::nullopt;
  std::uint32_t z = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int h = hexWert(q[i + k]);
    if (h < 0) return std::nullopt;
    z = z * 16 + static_cast<std::uint32_t>(h);
  }
  return z;
}

}  // namespace

std::string jsonText(std::string_view text) {
  std::string aus = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    switch (c) {
      case '"': aus += "\\\""; ++i; continue;
      case '\\': aus += "\\\\"; ++i; continue;
      case '\n': aus += "\\n"; ++i; continue;
      case '\r': aus += "\\r"; ++i; continue;
      case '\t': aus += "\\t"; ++i; continue;
      default: break;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char puffer[8];
      std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned char>(c));
      aus += puffer;
      ++i;
      continue;
    }
    const std::size_t n = utf8Folge(text, i);
    if (n == 0) {
      // U+FFFD stands for one byte; moving on by just that byte lets a valid sequence right after
      // it survive.
      aus += "\xEF\xBF\xBD";
      ++i;
    } else {
      aus.append(text.substr(i, n));
      i += n;
    }
  }
  return aus + "\"";
}

// `laenge` is written only at the closing quote, so a failed read leaves the caller's value
// untouched; text after that quote is not examined.
std::optional<std::string> jsonTextLesen(std::string_view q, std::size_t& laenge) {
  if (q.empty() || q[0] != '"') return std::nullopt;
  std::string aus;
  for (std::size_t i = 1; i < q.size();) {
    const char c = q[i];
    if (c == '"') {
      laenge = i + 1;
      return aus;
    }
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    if (c != '\\') {
      const std::size_t n = utf8Folge(q, i);
      if (n == 0) return std::nullopt;
      aus.append(q.substr(i, n));
      i += n;
      continue;
    }
    if (i + 1 >= q.size()) return std::nullopt;
    const char e = q[i + 1];
    i += 2;
    switch (e) {
      case '"': aus += '"'; break;
      case '\\': aus += '\\'; break;
      case '/': aus += '/'; break;
      case 'b': aus += '\b'; break;
      case 'f': aus += '\f'; break;
      case 'n': aus += '\n'; break;
      case 'r': aus += '\r'; break;
      case 't': aus += '\t'; break;
      case 'u': {
        auto z = vierHex(q, i);
        if (!z) return std::nullopt;
        i += 4;
        if (*z >= 0xD800 && *z <= 0xDBFF) {
          // A high surrogate must be followed by its low half.
          if (i + 2 > q.size() || q[i] != '\\' || q[i + 1] != 'u') return std::nullopt;
          auto tief = vierHex(q, i + 2);
          if (!tief || *tief < 0xDC00 || *tief > 0xDFFF) return std::nullopt;
          i += 6;
          *z = 0x10000 + ((*z - 0xD800) << 10) + (*tief - 0xDC00);
        } else if (*z >= 0xDC00 && *z <= 0xDFFF) {
          return std::nullopt;
        }
        utf8Anhaengen(aus, *z);
        break;
      }
      default: return std::nullopt;
    }
  }
  // The text ended without a closing quote.
  return std::nullopt;
}

}  // namespace pym::panel
