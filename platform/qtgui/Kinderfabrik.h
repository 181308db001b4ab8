#pragma once
// Makes the child objects of one face: `Element` is the toolkit's class of every container (QWidget
// or QQuickItem), the others are the face's class of each kind.
#include "core/Laufzeitfehler.h"
#include "platform/Fabrik.h"

namespace pym {

template <class Element, class Bildfeldart, class Tastenart, class VWSIndexart, class Textfeldart,
          class Beschriftungsart>
class Kinderfabrik final : public Fabrik {
 public:
  Bildfeld& bildfeld(Bildfeld& c) override { return *new Bildfeldart(eltern(c)); }
  Taste& taste(Bildfeld& c) override { return *new Tastenart(eltern(c)); }
  VWSIndex& vwsIndex(Bildfeld& c) override { return *new VWSIndexart(eltern(c)); }
  Textfeld& textfeld(Bildfeld& c) override { return *new Textfeldart(eltern(c)); }
  Beschriftung& beschriftung(Bildfeld& c) override { return *new Beschriftungsart(eltern(c)); }

 private:
  // Every container is a picture box of this face.
  static Element* eltern(Bildfeld& container) {
    auto* e = dynamic_cast<Element*>(&container);
    if (!e) throw Laufzeitfehler::UngueltigerAufruf();
    return e;
  }
};

}  // namespace pym
