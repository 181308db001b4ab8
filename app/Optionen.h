#pragma once
// The panel program's command line, read with Qt's command-line parser.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Zeit.h"

namespace pym::panel {

struct Optionen {
  std::string konfiguration;        // --config FILE; empty: the built-in default
  std::optional<Datum> heute;       // --today YYYY-MM-DD
  bool headless = false;            // --headless (also implied by --script)
  std::optional<std::string> skript;  // --script FILE, "-" for standard input
  bool quick = false;                // --quick: the Qt Quick face
  bool hilfe = false;               // --help
  bool version = false;             // --version
};

struct OptionenErgebnis {
  Optionen optionen;
  std::string fehler;  // empty when the command line is good
};

OptionenErgebnis optionenLesen(const std::vector<std::string>& argumente);

// YYYY-MM-DD, a real calendar day of the years 1601 to 9999.
std::optional<Datum> datumLesen(std::string_view text);

// The usage, every option and the exit statuses. The program's name comes from the application
// object, which must exist.
std::string hilfeText();

}  // namespace pym::panel
