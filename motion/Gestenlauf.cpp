// The gesture's inputs through the transition table to their steps.
#include "motion/Bewegung.h"

namespace pym {

// The rule fixes only which step runs. Its `nach` and `oder` are not applied here; a step such as
// Druecken calls Uebergehen itself.
void Bewegung::Eingabe(Zeigereingabe ein, Int16 Index, float X) {
  switch (RegelFuer(Zustand, ein).schritt) {
    case Gestenschritt::Nichts: break;
    case Gestenschritt::Druecken: Druecken(Index, X); break;
    case Gestenschritt::Ziehen: Ziehen(Index, X); break;
    case Gestenschritt::Aufheben: Aufheben(X); break;
    case Gestenschritt::Ausgleiten: Ausgleiten(X); break;
    case Gestenschritt::Takt: Takt(); break;
    case Gestenschritt::Zentrieren: Zentrieren(Index); break;
  }
}

void Bewegung::Uebergehen(Geste neu) {
  Zustand = neu;
  const Gestenflags f = FlagsDer(neu);
  MausUnten = f.MausUnten;
  Verschoben = f.Verschoben;
}

// A drag still held falls back to Gedrueckt, so a further move must pass the threshold before the
// strip follows.
void Bewegung::ZugBeenden() { Uebergehen(MausUnten ? Geste::Gedrueckt : Geste::Ruhe); }

}  // namespace pym
