#pragma once
// In-memory host services in an environment of the test's own, so that each test starts from a
// freshly loaded module and sees its own first report, with nothing to put back afterwards.
#include <vector>

#include "global/Umgebung.h"
#include "support/Fakes.h"

namespace pym::test {

class DiensteFixture {
 public:
  DiensteFixture();
  DiensteFixture(const DiensteFixture&) = delete;
  DiensteFixture& operator=(const DiensteFixture&) = delete;

  SpeicherVariablen variablen;
  SpeicherDateinamen dateinamen;
  SpeicherTexte texte;
  AufzeichnendeMeldung meldung;
  // What the error-message component received, in order.
  std::vector<Bericht> berichte;
  // How often the services were asked to create the component.
  int komponentenErzeugt = 0;
  // False: creating the component yields none (ErrMessage then writes to standard error).
  bool komponenteVerfuegbar = true;
  // After what it refers to: its component writes into `berichte`, so it goes first.
  Umgebung umgebung;
};

}  // namespace pym::test
