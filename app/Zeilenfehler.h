#pragma once
#include <string>

namespace pym::panel {

// A bad line of a script or configuration file: its number (from 1; 0 for the file as a whole)
// and what is wrong with it.
struct Zeilenfehler {
  int zeile = 0;
  std::string meldung;
};

}  // namespace pym::panel
