#pragma once
// The environment a control runs in: the services it reaches outside itself and the module state that
// every instance of the control on the user-interface thread shares (the error-message component, the
// report count that drives its first-call flag, the panel's resolution and scale factors).
#include <memory>
#include <string>

#include "core/Int16.h"
#include "platform/Dienste.h"

namespace pym {

struct MGlobalWerte {
  std::unique_ptr<FehlerKomponente> ErrKomponente;
  Int16 ErrAnzahl;
  Int16 Aufloesung;
  std::string AufloesungStr;
  float KorrX = 0.0F;
  float KorrY = 0.0F;
  bool Arabisch = false;
};

struct Umgebung {
  Dienste dienste;
  MGlobalWerte global;
};

Umgebung& umgebung();

}  // namespace pym
