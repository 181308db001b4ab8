#pragma once
// The modal message box with an OK button, titled with the application's name.
#include "platform/Host.h"

namespace pym {

class QtMeldung : public Meldung {
 public:
  void zeigen(const std::string& text) override;
};

}  // namespace pym
