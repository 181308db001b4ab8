// The time span from line 8 of a shift file. Input: two bytes giving a run of filler bytes (up to
// about 190 KiB, so lines cross the reader's 64 KiB blocks and its 64 KiB line limit), two bytes
// giving where the filler goes into the rest, and the rest: the file's content.
//
// The reference reads the whole content at once: lines end at CR LF, LF or CR; line 8 is cut to
// 64 KiB; the time span follows the rule's own words, with positions counted from 1 (below); the
// 8-bit text is converted by the C library's iconv from CP1252, the five bytes it leaves unassigned
// keeping their C1 code point. A file of fewer than eight lines leaves Zeit empty. Reading never
// fails for a regular file.
#include <iconv.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "archive/SchichtTabelle.h"
#include "fuzz/Umgebung.h"
#include "core/Laufzeitfehler.h"

using namespace pym::fuzz;

namespace {

std::optional<std::string> zeileAcht(const std::string& s) {
  int nummer = 1;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] != '\r' && s[i] != '\n') continue;
    if (i == s.size() && anfang == s.size()) break;  // nothing after the last line end
    if (nummer == 8) return s.substr(anfang, std::min<std::size_t>(i - anfang, 64 * 1024));
    if (i < s.size() && s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    anfang = i + 1;
    ++nummer;
  }
  return std::nullopt;
}

// Position (from 1) of the first semicolon, 0 when there is none.
std::size_t semikolon(const std::string& s) {
  for (std::size_t i = 1; i <= s.size(); ++i)
    if (s[i - 1] == ';') return i;
  return 0;
}

// The up to n characters of s starting at position `ab` (from 1).
std::string zeichenAb(const std::string& s, std::size_t ab, std::size_t n) {
  return ab > s.size() ? std::string() : s.substr(ab - 1, n);
}

// "let p be the position of the first semicolon in S (0 if none); Zeit = the up to eight characters
// of S starting at p + 1, followed by "-"; let R be S from position p + 1 to its end; let q be the
// position of the first semicolon in R (0 if none); append the up to eight characters of R starting
// at q + 1."
std::string zeitAus(const std::string& S) {
  const std::size_t p = semikolon(S);
  std::string zeit = zeichenAb(S, p + 1, 8) + "-";
  const std::string R = zeichenAb(S, p + 1, std::string::npos);
  const std::size_t q = semikolon(R);
  return zeit + zeichenAb(R, q + 1, 8);
}

// Each byte as iconv converts it from CP1252; a byte it refuses keeps its own code point (U+0081…).
const std::array<std::string, 256>& cp1252() {
  static const std::array<std::string, 256> tabelle = [] {
    std::array<std::string, 256> t;
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) verletzt("iconv has no CP1252");
    for (int b = 0; b < 256; ++b) {
      char ein = static_cast<char>(b), aus[8];
      char* e = &ein;
      char* a = aus;
      std::size_t rest = 1, platz = sizeof aus;
      if (iconv(cd, &e, &rest, &a, &platz) != static_cast<std::size_t>(-1)) {
        t[b].assign(aus, a);
      } else {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        t[b] = {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
      }
    }
    iconv_close(cd);
    return t;
  }();
  return tabelle;
}

std::string nachUtf8(const std::string& text) {
  std::string aus;
  for (char c : text) aus += cp1252()[static_cast<unsigned char>(c)];
  return aus;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 4) return 0;
  std::string inhalt(reinterpret_cast<const char*>(daten) + 4, groesse - 4);
  const std::size_t fuell = static_cast<std::size_t>(daten[0] | (daten[1] << 8)) * 3;
  const std::size_t wo = inhalt.empty() ? 0 : static_cast<std::size_t>(daten[2] | (daten[3] << 8)) % (inhalt.size() + 1);
  inhalt.insert(wo, fuell, 'x');

  Umgebung& u = Umgebung::einmal();
  u.leeren();
  const std::string pfad = (u.archiv / "HX7S130524_01.CSV").string();
  std::ofstream(pfad, std::ios::binary) << inhalt;

  pym::SchichtTabelle t;
  t.Schichten[0].Datei = pfad;
  t.SchichtAnzahl = 1;
  try {
    t.SchichtZeitLesen(pym::StandardUmgebung().dienste, 0);
  } catch (const pym::Laufzeitfehler& f) {
    verletzt(std::string("reading a regular file failed: ") + f.what());
  }
  const auto zeile = zeileAcht(inhalt);
  const std::string erwartet = zeile ? nachUtf8(zeitAus(*zeile)) : "";
  if (t.Schichten[0].Zeit != erwartet)
    verletzt("Zeit \"" + t.Schichten[0].Zeit + "\", expected \"" + erwartet + "\"");
  return 0;
}
