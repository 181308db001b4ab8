#pragma once
// What only the host provides: the services a host may install (public, see Hostdienste.h) and the
// modal message box.
#include <ShiftSelect/Hostdienste.h>

#include <string>

namespace pym {

class Meldung {
 public:
  virtual ~Meldung() = default;
  virtual void zeigen(const std::string& text) = 0;  // modal, with an OK button
};

}  // namespace pym
