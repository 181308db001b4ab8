#pragma once

#include <string>

namespace pym {

struct Dienste;
class Meldung;

// Puts into `d` the package's own services wherever the host has installed none, so that a host that only
// creates the control gets the system clock, the Qt picture loader, the face's message box, the
// file system, the screen's twips per pixel, and what is installed with the library: its pictures,
// its English texts, a 1280 panel left to right. Reports go to standard error. The installed data
// lie at `datenVonBibliothek` relative to the folder of the library file this code is in (for a
// static library, which is part of a program that may lie anywhere, an absolute path).
void StandarddiensteErgaenzen(Dienste& d, Meldung& meldung, const std::string& datenVonBibliothek);

}  // namespace pym
