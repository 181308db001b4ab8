#pragma once
// The panel program's configuration: the property values it gives the control ([control]) and the
// host's own settings ([host]). Everything is checked before the control exists, so a bad setting
// stops the program with all its mistakes named and nothing applied.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Zeilenfehler.h"
#include "platform/Zeit.h"

namespace pym {
class Ini;
}

namespace pym::panel {

// The [control] values; only those given are assigned to the control.
struct Steuerwerte {
  std::optional<std::string> MaschinenBezeichnung, ArchivAppendix, ArchivDir, DatumStr;
  std::optional<std::int16_t> DatumFormat, AktuelleMaschine;
};

struct Konfiguration {
  Steuerwerte steuerung;
  std::int16_t aufloesung = 1280;   // host variable "parameter<.aufloesung>"
  bool arabisch = false;            // host variable "Ch-1.param_client<.arabisch>"
  std::string sprache = "en";       // display language, a file <texts>/<code>.txt
  std::map<char, std::filesystem::path> laufwerke;  // 'C' → the folder standing for C:\ .
  std::filesystem::path bilder;     // picture store (its Standard folder holds the key pictures)
  std::filesystem::path texte;      // text store folder
  std::filesystem::path fehlerprotokoll;  // error log
  std::optional<Datum> heute;       // fixed date instead of the clock
};

struct KonfigErgebnis {
  Konfiguration konfiguration;
  std::vector<Zeilenfehler> fehler;  // empty when every setting is good
};

// Checks every entry of the INI and fills in the settings it gives over `vorgaben`. Paths are taken
// relative to `iniOrdner`; folders must exist, the language must have its text file.
KonfigErgebnis konfigurationPruefen(const Ini& ini, const std::filesystem::path& iniOrdner,
                                    Konfiguration vorgaben);

}  // namespace pym::panel
