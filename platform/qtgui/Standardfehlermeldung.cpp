/*
 * Recognises two Qt platforms without a display by exact name, and writes messages to standard
 * error, flushed at once.
 */
#include "platform/qtgui/Standardfehlermeldung.h"

#include <iostream>

namespace pym {

bool OhneBildschirm(const std::string& plattform) {
  return plattform == "offscreen" || plattform == "minimal";
}

void StandardfehlerMeldung::zeigen(const std::string& text) {
  std::cerr << "message: " << text << std::endl;
}

}  // namespace pym
