#include "core/Laufzeitfehler.h"
#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "global/Umwandlung.h"
#include "platform/Dienste.h"

namespace pym {

namespace {

Variablen& variablenDienst() {
  if (!dienste().variablen) throw Laufzeitfehler::ObjektFehlt();
  return *dienste().variablen;
}

float teile(float zaehler, Int16 nenner) {
  if (nenner == 0) throw Laufzeitfehler::DivisionDurchNull();
  return zaehler / static_cast<float>(nenner.wert());
}

}  // namespace

void HoleAufloesung(Int16 DesignBreite) {
  Prozedur p("HoleAufloesung");
  auto& g = MGlobal();
  Int16 DesignHoehe = 0;
  p([&] {
    if (DesignBreite == 800) DesignHoehe = 600;
    else if (DesignBreite == 1024) DesignHoehe = 768;
    else if (DesignBreite == 1280) DesignHoehe = 1024;
  });
  // Unreadable or not a number: the old value stays and the range check below makes it the design
  // width, so the control still lays itself out.
  p([&] { g.Aufloesung = CInt(variablenDienst().lesen("parameter<.aufloesung>")); });
  p([&] {
    if (g.Aufloesung > DesignBreite || g.Aufloesung < 800) g.Aufloesung = DesignBreite;
  });
  p([&] { g.AufloesungStr = std::to_string(g.Aufloesung.wert()); });
  p([&] {
    g.TwipsProPixelX = dienste().twipsProPixelX;
    g.TwipsProPixelY = dienste().twipsProPixelY;
  });
  p([&] { g.KorrX = teile(static_cast<float>(g.Aufloesung.wert()), DesignBreite); });
  p([&] {
    if (g.Aufloesung == 800) g.KorrY = teile(600.0F, DesignHoehe);
    else if (g.Aufloesung == 1024) g.KorrY = teile(768.0F, DesignHoehe);
    else if (g.Aufloesung == 1280) g.KorrY = teile(1024.0F, DesignHoehe);
    // Any other width between 800 and the design width is taken as a 4:3 panel, whose height is
    // three quarters of its width; leaving KorrY as it was would scale heights for another panel
    // (or to nothing on the first run).
    else if (g.Aufloesung >= 800 && g.Aufloesung <= DesignBreite)
      g.KorrY = teile(0.75F * static_cast<float>(g.Aufloesung.wert()), DesignHoehe);
  });
  p([&] { g.Arabisch = CBool(variablenDienst().lesen("Ch-1.param_client<.arabisch>")); });
}

}  // namespace pym
