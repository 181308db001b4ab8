#include "motion/Geste.h"

namespace pym {

namespace {

using G = Geste;
using E = Zeigereingabe;
using S = Gestenschritt;

}  // namespace

const char* Name(Geste g) {
  switch (g) {
    case G::Ruhe: return "idle";
    case G::Gedrueckt: return "pressed";
    case G::Ziehen: return "dragging";
    case G::Gleiten: return "gliding";
  }
  return "?";
}

// A press during a glide drags at once (no threshold). A tick runs in every state: it is started
// directly by the release, and a press or a centring handled while it lets events through changes
// the state under it; the tick then ends at once (Bewegung::Eingriffe) and leaves the strip to it. A release or a
// centring mid-drag ends the drag; the pointer alone decides what follows.
const std::array<Gestenregel, 20> kGestenregeln{{
    {G::Ruhe, E::Druecken, S::Druecken, G::Gedrueckt, G::Gedrueckt},
    {G::Ruhe, E::Bewegen, S::Nichts, G::Ruhe, G::Ruhe},
    {G::Ruhe, E::Loslassen, S::Aufheben, G::Ruhe, G::Ruhe},
    {G::Ruhe, E::Takt, S::Takt, G::Ruhe, G::Ruhe},
    {G::Ruhe, E::Zentrieren, S::Zentrieren, G::Ruhe, G::Ruhe},

    {G::Gedrueckt, E::Druecken, S::Druecken, G::Gedrueckt, G::Gedrueckt},
    {G::Gedrueckt, E::Bewegen, S::Ziehen, G::Gedrueckt, G::Ziehen},
    {G::Gedrueckt, E::Loslassen, S::Aufheben, G::Ruhe, G::Ruhe},
    {G::Gedrueckt, E::Takt, S::Takt, G::Gedrueckt, G::Gedrueckt},
    {G::Gedrueckt, E::Zentrieren, S::Zentrieren, G::Gedrueckt, G::Gedrueckt},

    {G::Ziehen, E::Druecken, S::Druecken, G::Ziehen, G::Ziehen},
    {G::Ziehen, E::Bewegen, S::Ziehen, G::Ziehen, G::Ziehen},
    {G::Ziehen, E::Loslassen, S::Ausgleiten, G::Gleiten, G::Ruhe},
    {G::Ziehen, E::Takt, S::Takt, G::Ziehen, G::Ziehen},
    {G::Ziehen, E::Zentrieren, S::Zentrieren, G::Gedrueckt, G::Gedrueckt},

    {G::Gleiten, E::Druecken, S::Druecken, G::Ziehen, G::Ziehen},
    {G::Gleiten, E::Bewegen, S::Nichts, G::Gleiten, G::Gleiten},
    {G::Gleiten, E::Loslassen, S::Ausgleiten, G::Gleiten, G::Ruhe},
    {G::Gleiten, E::Takt, S::Takt, G::Gleiten, G::Ruhe},
    {G::Gleiten, E::Zentrieren, S::Zentrieren, G::Ruhe, G::Ruhe},
}};

const Gestenregel& RegelFuer(Geste von, Zeigereingabe ein) {
  return kGestenregeln[static_cast<std::size_t>(von) * 5 + static_cast<std::size_t>(ein)];
}

}  // namespace pym
