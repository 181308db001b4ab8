#pragma once
// Messages where nobody can answer a box: on a platform without a display (Qt's offscreen and
// minimal platforms) a modal box would wait for ever for its OK.
#include <string>

#include "platform/Host.h"

namespace pym {

// By the name of Qt's platform plugin (QGuiApplication::platformName()).
bool OhneBildschirm(const std::string& plattform);

// Each message one line on standard error.
class StandardfehlerMeldung : public Meldung {
 public:
  void zeigen(const std::string& text) override;
};

}  // namespace pym
