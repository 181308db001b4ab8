#include "support/DiensteFixture.h"

#include "global/MGlobal.h"

namespace pym::test {

DiensteFixture::DiensteFixture() : vorher_(StandardUmgebung().dienste) {
  umgebung.global = {};
  Dienste d;
  d.variablen = &variablen;
  d.dateinamen = &dateinamen;
  d.texte = &texte;
  d.meldung = &meldung;
  d.errKomponente = [this]() -> std::unique_ptr<FehlerKomponente> {
    ++komponentenErzeugt;
    if (!komponenteVerfuegbar) return nullptr;
    return std::make_unique<AufzeichnendeErrKomponente>(berichte);
  };
  d.twipsProPixelX = 15.0F;
  d.twipsProPixelY = 15.0F;
  umgebung.dienste = std::move(d);
}

DiensteFixture::~DiensteFixture() {
  // The component writes into `berichte`, so it goes before the members do.
  umgebung.global = {};
  umgebung.dienste = vorher_;
}

}  // namespace pym::test
