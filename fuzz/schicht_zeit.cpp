// The time span from line 8 of a shift file. Input: two bytes giving a run of filler bytes (up to
// about 190 KiB, so lines cross the reader's 64 KiB blocks and its 64 KiB line limit), two bytes
// giving where the filler goes into the rest, and the rest: the file's content.
//
// The reference reads the whole content at once: lines end at CR LF, LF or CR; line 8 is cut to
// 64 KiB; the up to eight 8-bit characters after the first semicolon (from the start without one),
// a hyphen, and the same after the next semicolon; converted from Windows-1252. A file of fewer than
// eight lines leaves Zeit empty. Reading never fails for a regular file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "archive/SchichtTabelle.h"
#include "archive/Windows1252.h"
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

std::string zeitAus(const std::string& s) {
  const std::size_t p = s.find(';');
  const std::string r = p == std::string::npos ? s : s.substr(p + 1);
  const std::size_t q = r.find(';');
  return r.substr(0, 8) + "-" + (q == std::string::npos ? r : r.substr(q + 1)).substr(0, 8);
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
    t.SchichtZeitLesen(0);
  } catch (const pym::Laufzeitfehler& f) {
    verletzt(std::string("reading a regular file failed: ") + f.what());
  }
  const auto zeile = zeileAcht(inhalt);
  const std::string erwartet = zeile ? pym::Windows1252NachUtf8(zeitAus(*zeile)) : "";
  if (t.Schichten[0].Zeit != erwartet)
    verletzt("Zeit \"" + t.Schichten[0].Zeit + "\", expected \"" + erwartet + "\"");
  return 0;
}
