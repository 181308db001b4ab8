/*
 * Points an environment of the fixture's own at its in-memory services.
 */
#include "support/DiensteFixture.h"

namespace pym::test {

DiensteFixture::DiensteFixture() {
  Dienste& d = umgebung.dienste;
  d.variablen = &variablen;
  d.dateinamen = &dateinamen;
  d.texte = &texte;
  d.meldung = &meldung;
  // Counts the request before checking availability, so a refused creation is counted too.
  d.errKomponente = [this]() -> std::unique_ptr<FehlerKomponente> {
    ++komponentenErzeugt;
    if (!komponenteVerfuegbar) return nullptr;
    return std::make_unique<AufzeichnendeErrKomponente>(berichte);
  };
  d.twipsProPixelX = 15.0F;
  d.twipsProPixelY = 15.0F;
}

}  // namespace pym::test
