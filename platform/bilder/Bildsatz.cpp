#include "platform/bilder/Bildsatz.h"

#include <map>

#include "platform/bilder/Seitenbild.h"
#include "platform/bilder/Steuerelementbild.h"
#include "platform/bilder/Tastenbilder.h"
#include "platform/qtgui/Geraetepixel.h"
#include "platform/qtgui/QtBild.h"

namespace pym::bilder {

namespace {

BildPtr bild(QImage b) { return std::make_shared<QtBild>(std::move(b)); }

// The backgrounds are whole-pixel fills and bevels, each logical pixel a block of device pixels as
// the control's own bevels are; at a scale factor of 1 the picture is already that.
BildPtr hintergrund(QImage gemalt, double verhaeltnis) {
  return bild(verhaeltnis == 1.0 ? std::move(gemalt) : inGeraetepixeln(gemalt, verhaeltnis));
}

}  // namespace

const Bildsatz& gezeichneterBildsatz(int aufloesung, double verhaeltnis) {
  // Shared by every instance on the user-interface thread, as the screen values are.
  static std::map<std::pair<int, double>, Bildsatz> gezeichnet;
  const std::pair schluessel{aufloesung, verhaeltnis};
  if (const auto da = gezeichnet.find(schluessel); da != gezeichnet.end()) return da->second;
  const Skala s = skala(aufloesung, verhaeltnis);
  // The key symbols are drawn at device pixels.
  return gezeichnet[schluessel] = {hintergrund(steuerelementbild(s), verhaeltnis),
                                   hintergrund(seitenbild(s), verhaeltnis),
                                   bild(pfeilLinks(s)), bild(pfeilRechts(s)),
                                   bild(kreuzEsc(s)),   bild(hakenOk(s))};
}

}  // namespace pym::bilder
