// A host's own services replace the package's; what it leaves empty is filled in when the next
// control is created.
#include "global/Umgebung.h"

namespace pym {

void HostdiensteEinrichten(const Hostdienste& h) {
  Dienste& d = StandardUmgebung().dienste;
  d.variablen = h.variablen;
  d.dateinamen = h.dateinamen;
  d.texte = h.texte;
  d.errKomponente = h.errKomponente;
  d.pfadAbbilden = h.pfadAbbilden;
}

}  // namespace pym
