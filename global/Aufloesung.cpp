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

// The panel height of each width with its own design; any other width is a 4:3 panel, whose height
// is three quarters of its width.
float panelHoehe(Int16 breite) {
  if (breite == 800) return 600.0F;
  if (breite == 1024) return 768.0F;
  if (breite == 1280) return 1024.0F;
  return 0.75F * static_cast<float>(breite.wert());
}

}  // namespace

Korrektur Korrekturen(Int16 Aufloesung, Int16 DesignBreite) {
  Int16 DesignHoehe = 0;
  if (DesignBreite == 800) DesignHoehe = 600;
  else if (DesignBreite == 1024) DesignHoehe = 768;
  else if (DesignBreite == 1280) DesignHoehe = 1024;
  return {teile(static_cast<float>(Aufloesung.wert()), DesignBreite),
          teile(panelHoehe(Aufloesung), DesignHoehe)};
}

void HoleAufloesung(Int16 DesignBreite) {
  Prozedur p("HoleAufloesung");
  auto& g = MGlobal();
  // Unreadable or not a number: the old value stays; on the first run there is none, and the
  // control lays itself out for the design width.
  const bool gelesen =
      p([&] { g.Aufloesung = CInt(variablenDienst().lesen("parameter<.aufloesung>")); });
  p([&] {
    if (!gelesen && g.Aufloesung == 0) g.Aufloesung = DesignBreite;
    if (g.Aufloesung >= kBreiteMin && g.Aufloesung <= kBreiteMax) return;
    const Int16 gefragt = g.Aufloesung;
    g.Aufloesung = gefragt < kBreiteMin ? kBreiteMin : kBreiteMax;
    throw Laufzeitfehler(380, "Invalid property value: a panel " + std::to_string(gefragt.wert()) +
                                  " pixels wide is outside " + std::to_string(kBreiteMin) + " to " +
                                  std::to_string(kBreiteMax) + ", laid out for " +
                                  std::to_string(g.Aufloesung.wert()) + " pixels");
  });
  p([&] { g.AufloesungStr = std::to_string(g.Aufloesung.wert()); });
  p([&] {
    g.TwipsProPixelX = dienste().twipsProPixelX;
    g.TwipsProPixelY = dienste().twipsProPixelY;
  });
  p([&] {
    const Korrektur k = Korrekturen(g.Aufloesung, DesignBreite);
    g.KorrX = k.x;
    g.KorrY = k.y;
  });
  p([&] { g.Arabisch = CBool(variablenDienst().lesen("Ch-1.param_client<.arabisch>")); });
}

}  // namespace pym
