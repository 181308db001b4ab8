#pragma once
// Runs a read script against the panel in virtual time. Pointer commands go through the window as
// real pointer events, so they reach the child under the press and keep it until the release.
#include <ostream>
#include <vector>

#include "app/Skript.h"

namespace pym::panel {

class Gastgeber;
class Sitzung;

// 0 when every command was carried out; 1 at the first that could not be (reported on `fehler`
// with its line), after which nothing more runs. The host runs in virtual time.
int skriptAusfuehren(const std::vector<Befehl>& befehle, Sitzung& sitzung, Gastgeber& gastgeber,
                     std::ostream& aus, std::ostream& fehler);

}  // namespace pym::panel
