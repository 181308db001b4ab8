#include "platform/qt/QtFabrik.h"

#include "platform/qt/QtBeschriftung.h"
#include "platform/qt/QtBildfeld.h"
#include "platform/qt/QtTaste.h"
#include "platform/qt/QtTextfeld.h"
#include "platform/qt/QtVWSIndex.h"

namespace pym {

namespace {

// Every container is a picture box of this face.
QWidget* eltern(Bildfeld& container) {
  auto* w = dynamic_cast<QWidget*>(&container);
  if (!w) throw Laufzeitfehler::UngueltigerAufruf();
  return w;
}

}  // namespace

Bildfeld& QtFabrik::bildfeld(Bildfeld& c) { return *new QtBildfeld(eltern(c)); }
Taste& QtFabrik::taste(Bildfeld& c) { return *new QtTaste(eltern(c)); }
VWSIndex& QtFabrik::vwsIndex(Bildfeld& c) { return *new QtVWSIndex(eltern(c)); }
Textfeld& QtFabrik::textfeld(Bildfeld& c) { return *new QtTextfeld(eltern(c)); }
Beschriftung& QtFabrik::beschriftung(Bildfeld& c) { return *new QtBeschriftung(eltern(c)); }

}  // namespace pym
