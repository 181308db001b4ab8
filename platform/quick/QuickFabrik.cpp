#include "platform/quick/QuickFabrik.h"

#include "platform/quick/QuickBildfeld.h"
#include "platform/quick/QuickTaste.h"
#include "platform/quick/QuickTextfeld.h"
#include "platform/quick/QuickVWSIndex.h"

namespace pym {

namespace {

// Every container is a picture box of this face.
QQuickItem* eltern(Bildfeld& container) {
  auto* i = dynamic_cast<QQuickItem*>(&container);
  if (!i) throw Laufzeitfehler::UngueltigerAufruf();
  return i;
}

}  // namespace

Bildfeld& QuickFabrik::bildfeld(Bildfeld& c) { return *new QuickBildfeld(eltern(c)); }
Taste& QuickFabrik::taste(Bildfeld& c) { return *new QuickTaste(eltern(c)); }
VWSIndex& QuickFabrik::vwsIndex(Bildfeld& c) { return *new QuickVWSIndex(eltern(c)); }
Textfeld& QuickFabrik::textfeld(Bildfeld& c) { return *new QuickTextfeld(eltern(c)); }
Beschriftung& QuickFabrik::beschriftung(Bildfeld& c) { return *new QuickBeschriftung(eltern(c)); }

}  // namespace pym
