#pragma once
// The environment a control runs in: the services it reaches outside itself and the module state
// that every instance of the control on the user-interface thread shares (the error-message
// component, the report count that drives its first-call flag, the panel's resolution and scale
// factors). The control is handed one when it is made and reaches these through it; it is also the
// hook its procedures report through.
#include <memory>
#include <string>

#include "core/Int16.h"
#include "core/Prozedur.h"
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

struct Umgebung final : Meldeweg {
  Dienste dienste;
  MGlobalWerte global;

  // A failed step goes to the error-message service (global/ErrMessage.cpp, which defines this).
  void melde(const Laufzeitfehler& f, const std::string& prozedur) override;
};

// The environment every control the public API makes shares (the widgets and Qt Quick faces, the
// designer's preview); the host's services are installed into it (HostdiensteEinrichten). Below
// those faces nothing reads it: a control's child objects are made with its own services.
Umgebung& StandardUmgebung();

}  // namespace pym
