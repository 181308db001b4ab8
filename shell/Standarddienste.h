#pragma once

namespace pym {

// Puts the package's own services wherever the host has installed none, so that a host that only
// creates the control gets the system clock, the Qt picture loader and message box, the file
// system, the screen's twips per pixel, and what is installed with the library: its pictures, its
// English texts, a 1280 panel left to right. Reports go to standard error.
void StandarddiensteErgaenzen();

}  // namespace pym
