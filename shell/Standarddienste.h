#pragma once

namespace pym {

// Puts the panel's real services wherever the host has installed none, so that a host that only
// creates the control gets the system clock, the Qt picture loader and message box, the file system
// and the screen's twips per pixel.
void StandarddiensteErgaenzen();

}  // namespace pym
