// The panel program's configuration: the INI reader and the check of its settings. Input: the INI.
//
// Expected: no failure; the reader's entries, written back as an INI, read as the same entries
// without a bad line; the check reports lines of the file in order; a string property given in
// [control] reaches the configuration as it stands; a [host] aufloesung without a report on its line
// is the number written there.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/Konfiguration.h"
#include "fuzz/Umgebung.h"
#include "global/GrossKlein.h"
#include "platform/host/Ini.h"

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

  // A comment first, so that the written-back text never starts with a byte-order mark of a key;
  // CR LF line ends, so that a value ending in CR keeps it.
  std::string zurueck = "# written back\r\n";
  std::string abschnitt;  // entries before the first header belong to "", which needs no header
  for (const pym::IniEintrag& e : ini.alleEintraege()) {
    if (e.zeile < 1 || e.zeile > zeilen) verletzt("entry on a line out of range");
    if (e.abschnitt != abschnitt) zurueck += "[" + e.abschnitt + "]\r\n";
    abschnitt = e.abschnitt;
    zurueck += e.schluessel + " = " + e.wert + "\r\n";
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
