#include "platform/bilder/Bildsatz.h"

#include <map>

#include "platform/bilder/Seitenbild.h"
#include "platform/bilder/Steuerelementbild.h"
#include "platform/bilder/Tastenbilder.h"
#include "platform/qtgui/QtBild.h"

namespace pym::bilder {

namespace {

BildPtr bild(QImage b) { return std::make_shared<QtBild>(std::move(b)); }

}  // namespace

const Bildsatz& gezeichneterBildsatz(int aufloesung) {
  // Shared by every instance on the user-interface thread, as the screen values are.
  static std::map<int, Bildsatz> gezeichnet;
  if (const auto da = gezeichnet.find(aufloesung); da != gezeichnet.end()) return da->second;
  const Skala s = skala(aufloesung);
  return gezeichnet[aufloesung] = {bild(steuerelementbild(s)), bild(seitenbild(s)),
                                   bild(pfeilLinks(s)),        bild(pfeilRechts(s)),
                                   bild(kreuzEsc(s)),          bild(hakenOk(s))};
}

}  // namespace pym::bilder
