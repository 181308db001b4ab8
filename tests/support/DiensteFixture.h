#pragma once
// Installs in-memory host services into the default environment for the life of the object and puts
// the original services back afterwards, with its module state reset on both sides, so each test
// starts from a freshly loaded module and sees its own first report.
#include <vector>

#include "platform/Umgebung.h"
#include "support/Fakes.h"

namespace pym::test {

class DiensteFixture {
 public:
  DiensteFixture();
  ~DiensteFixture();
  DiensteFixture(const DiensteFixture&) = delete;
  DiensteFixture& operator=(const DiensteFixture&) = delete;

  Umgebung& umgebung = StandardUmgebung();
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

 private:
  Dienste vorher_;
};

}  // namespace pym::test
