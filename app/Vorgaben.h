#pragma once
// Where the panel program finds what is installed with it, and the built-in default it runs on
// without a configuration: a sample archive in the user's data folder, English, 1280 pixels.
#include <filesystem>

#include "app/Konfiguration.h"

namespace pym::panel {

// The folder that holds the program's pictures/ and texts/: beside the program in a build tree, the
// package's data folder relative to it once installed.
std::filesystem::path paketOrdner();
// The user's data folder for this program (created when missing).
std::filesystem::path datenOrdner();

// What a configuration file starts from: the installed pictures and texts, English, 1280 pixels,
// the error log in `daten`.
Konfiguration vorgaben(const std::filesystem::path& programm, const std::filesystem::path& daten);

// The built-in default over `vorgaben`: the sample archive under `daten` (written for `heute` the
// first time, used as it is afterwards) standing for drive C:. Throws std::runtime_error when the
// archive cannot be written.
Konfiguration eingebauterStandard(Konfiguration vorgaben, const std::filesystem::path& daten,
                                  const Datum& heute);

}  // namespace pym::panel
