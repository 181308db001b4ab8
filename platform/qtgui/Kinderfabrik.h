#pragma once
// Makes the child objects of one face: `Element` is the toolkit's class of every container (QWidget
// or QQuickItem), the others are the face's class of each kind. Each child is made with the
// services of the control the factory serves.
#include "core/Laufzeitfehler.h"
#include "platform/Dienste.h"
#include "platform/Fabrik.h"

namespace pym {

template <class Element, class Bildfeldart, class Tastenart, class VWSIndexart, class Textfeldart,
          class Beschriftungsart>
class Kinderfabrik final : public Fabrik {
 public:
  explicit Kinderfabrik(const Dienste& dienste) : dienste_(dienste) {}

  Bildfeld& bildfeld(Bildfeld& c) override { return *new Bildfeldart(eltern(c), dienste_); }
  Taste& taste(Bildfeld& c) override { return *new Tastenart(eltern(c), dienste_); }
  VWSIndex& vwsIndex(Bildfeld& c) override { return *new VWSIndexart(eltern(c), dienste_); }
  Textfeld& textfeld(Bildfeld& c) override { return *new Textfeldart(eltern(c), dienste_); }
  Beschriftung& beschriftung(Bildfeld& c) override { return *new Beschriftungsart(eltern(c), dienste_); }

 private:
  // Every container is a picture box of this face.
  static Element* eltern(Bildfeld& container) {
    auto* e = dynamic_cast<Element*>(&container);
    if (!e) throw Laufzeitfehler::UngueltigerAufruf();
    return e;
  }

  const Dienste& dienste_;
};

}  // namespace pym
