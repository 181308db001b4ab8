// The panel program's configuration: the INI reader and the check of its settings. Input: the INI.
//
// Expected: no failure; every line that is not blank, not a comment (after blanks, '#' or ';') and
// not a good section header ("[name]", the name not blank, without brackets) gives exactly one entry
// or one report, a good header or a comment neither (a line that is not UTF-8 or holds a NUL byte
// gives one report whatever it is); the reader's entries, written back as an INI, read as the same entries
// without a bad line; the check reports lines of the file in order; a string property given in
// [control] reaches the configuration as it stands; a [host] aufloesung without a report on its line
// is the number written there.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "app/Konfiguration.h"
#include "fuzz/Umgebung.h"
#include "global/GrossKlein.h"
#include "platform/host/Ini.h"
#include "platform/host/Utf8.h"

using namespace pym::fuzz;
namespace fs = std::filesystem;

namespace {

// A folder for the relative paths: with a picture store and the English text file.
const fs::path& iniOrdner() {
  static const fs::path ordner = [] {
    const fs::path o = Umgebung::einmal().wurzel / "ini";
    fs::create_directories(o / "pictures" / "Standard");
    fs::create_directories(o / "texts");
    std::ofstream(o / "texts" / "en.txt") << "@Standard.201=January\n";
    return o;
  }();
  return ordner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  int zeilen = 1;
  for (char c : text) zeilen += c == '\n';
  const pym::Ini ini = pym::Ini::lesen(text);

  std::map<int, int> je;  // entries and reports per line
  for (const pym::IniEintrag& e : ini.alleEintraege()) ++je[e.zeile];
  for (const pym::IniFehler& f : ini.fehler()) ++je[f.zeile];
  int nr = 0;
  for (std::size_t anfang = 0; anfang < text.size();) {
    ++nr;
    std::size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string z = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (nr == 1 && z.rfind("\xEF\xBB\xBF", 0) == 0) z.erase(0, 3);
    if (!z.empty() && z.back() == '\r') z.pop_back();
    const std::size_t a = z.find_first_not_of(" \t"), b = z.find_last_not_of(" \t");
    // The whole file must be UTF-8 without NUL bytes, comments too: such a line is one report.
    const bool unlesbar = z.find('\0') != std::string::npos || !pym::gueltigesUtf8(z);
    if (a == std::string::npos || z[a] == '#' || z[a] == ';') {
      if ((je.count(nr) ? je[nr] : 0) != (unlesbar ? 1 : 0))
        verletzt("a blank or comment line gave something, or a bad one not one report");
      continue;
    }
    const std::string t = z.substr(a, b - a + 1);
    const std::string innen = t.size() >= 2 ? t.substr(1, t.size() - 2) : "";
    const bool kopf = t.front() == '[' && t.back() == ']' && t.size() >= 2 &&
                      innen.find_first_not_of(" \t") != std::string::npos &&
                      innen.find_first_of("[]") == std::string::npos &&
                      innen.find('\0') == std::string::npos && pym::gueltigesUtf8(t);
    if ((kopf ? 0 : 1) != (je.count(nr) ? je[nr] : 0))
      verletzt("line " + std::to_string(nr) + (kopf ? ", a section header, gave something"
                                                    : " gave not exactly one entry or report"));
  }

  // A comment first, so that the written-back text never starts with a byte-order mark of a key;
  // CR LF line ends, so that a value ending in CR keeps it.
  std::string zurueck = "# written back\r\n";
  std::string abschnitt;  // entries before the first header belong to "", which needs no header
  for (const pym::IniEintrag& e : ini.alleEintraege()) {
    if (e.zeile < 1 || e.zeile > zeilen) verletzt("entry on a line out of range");
    if (e.abschnitt != abschnitt) zurueck += "[" + e.abschnitt + "]\r\n";
    abschnitt = e.abschnitt;
    // No blank after '=', so that a value starting with ';' or '#' is not taken for a comment.
    zurueck += e.schluessel + " =" + e.wert + "\r\n";
  }
  const pym::Ini wieder = pym::Ini::lesen(zurueck);
  if (!wieder.fehler().empty()) verletzt("written-back INI has a bad line: " + wieder.fehler()[0].grund);
  const auto& a = ini.alleEintraege();
  const auto& b = wieder.alleEintraege();
  if (a.size() != b.size()) verletzt("written-back INI has other entries");
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].abschnitt != b[k].abschnitt || a[k].schluessel != b[k].schluessel || a[k].wert != b[k].wert)
      verletzt("entry reads back differently: " + a[k].schluessel);

  const auto e = pym::panel::konfigurationPruefen(ini, iniOrdner(), {});
  for (std::size_t k = 0; k < e.fehler.size(); ++k)
    if (e.fehler[k].zeile < 0 || e.fehler[k].zeile > zeilen ||
        (k > 0 && e.fehler[k].zeile < e.fehler[k - 1].zeile))
      verletzt("report out of order or range");
  const auto& s = e.konfiguration.steuerung;
  const auto gegeben = [&](const char* name, const std::optional<std::string>& wert) {
    const auto w = ini.wert("control", name);
    if (w && wert != w) verletzt(std::string(name) + " not taken as it stands");
  };
  gegeben("MaschinenBezeichnung", s.MaschinenBezeichnung);
  gegeben("ArchivAppendix", s.ArchivAppendix);
  gegeben("DatumStr", s.DatumStr);
  for (const pym::IniEintrag& h : ini.eintraege("host")) {
    if (!pym::gleichOhneGrossKlein(h.schluessel, "aufloesung")) continue;
    bool gemeldet = false;
    for (const auto& f : e.fehler) gemeldet = gemeldet || f.zeile == h.zeile;
    if (gemeldet) continue;
    std::string_view w = h.wert;
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    int v = 0;
    std::from_chars(w.data(), w.data() + w.size(), v);
    if (e.konfiguration.aufloesung != v) verletzt("aufloesung not the number given");
  }
  return 0;
}
