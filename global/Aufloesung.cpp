/*
 * Settles the panel width in the shared global state, then derives its text form and scale factors
 * from it. Separate steps run through one Prozedur, in this order because the later ones read the
 * width.
 */
#include "core/Laufzeitfehler.h"
#include "global/MGlobal.h"
#include "global/Panelprofil.h"
#include "core/Prozedur.h"
#include "global/Umwandlung.h"
#include "global/Umgebung.h"

namespace pym {

namespace {

Variablen& variablenDienst(const Dienste& d) {
  if (!d.variablen) throw Laufzeitfehler::ObjektFehlt();
  return *d.variablen;
}

}  // namespace

void HoleAufloesung(Umgebung& u, Int16 DesignBreite) {
  Prozedur p(u, "HoleAufloesung");
  auto& g = u.global;
  // Unreadable or not a number: the old value stays; on the first run there is none, and the
  // control lays itself out for the design width.
  const bool gelesen =
      p([&] { g.Aufloesung = CInt(variablenDienst(u.dienste).lesen("parameter<.aufloesung>")); });
  p([&] {
    // A 0 that was read successfully is not replaced here; it ends up as 640.
    if (!gelesen && g.Aufloesung == 0) g.Aufloesung = DesignBreite;
    if (g.Aufloesung >= kBreiteMin && g.Aufloesung <= kBreiteMax) return;
    const Int16 gefragt = g.Aufloesung;
    // Stored before the throw, so the steps below use the clamped width: 300 becomes 640, 2500
    // becomes 1920.
    g.Aufloesung = gefragt < kBreiteMin ? kBreiteMin : kBreiteMax;
    throw Laufzeitfehler(380, "Invalid property value: a panel " + std::to_string(gefragt.wert()) +
                                  " pixels wide is outside " + std::to_string(kBreiteMin) + " to " +
                                  std::to_string(kBreiteMax) + ", laid out for " +
                                  std::to_string(g.Aufloesung.wert()) + " pixels");
  });
  p([&] { g.AufloesungStr = std::to_string(g.Aufloesung.wert()); });
  p([&] {
    // Throws for a design width other than 800, 1024 or 1280, leaving both factors unchanged.
    const Korrektur k = Korrekturen(g.Aufloesung, DesignBreite);
    g.KorrX = k.x;
    g.KorrY = k.y;
  });
  p([&] { g.Arabisch = CBool(variablenDienst(u.dienste).lesen("Ch-1.param_client<.arabisch>")); });
}

}  // namespace pym
