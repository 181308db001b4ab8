#include "core/Laufzeitfehler.h"
#include "global/MGlobal.h"
#include "global/Umgebung.h"

namespace pym {

namespace {

std::string aufgeloest(const Dienste& d, const std::string& name) {
  if (!d.dateinamen) throw Laufzeitfehler::ObjektFehlt();
  return d.dateinamen->aufloesen(name);
}

}  // namespace

// A missing key picture is the operator's business, not the error log's: the only signs of failure
// are the message box and the missing picture, so nothing here goes through ErrMessage.
BildPtr LadeBild(const Dienste& d, const std::string& Name) {
  try {
    if (!d.bildLader) throw Laufzeitfehler::ObjektFehlt();
    if (BildPtr bild = d.bildLader->laden(aufgeloest(d, Name))) return bild;
  } catch (...) {
  }
  // The message names the file as the file-name service resolves it, so the operator sees where it
  // was looked for; if the service fails again, the name as given is better than none.
  std::string gesucht = Name;
  try {
    gesucht = aufgeloest(d, Name);
  } catch (...) {
  }
  try {
    if (d.meldung) d.meldung->zeigen("Picture '" + gesucht + "' can not be loaded !");
  } catch (...) {
  }
  return nullptr;
}

}  // namespace pym
