#pragma once
// The accessibility tree's view of a face whose control and child objects are `Element`s of one
// toolkit (QWidget or QQuickItem). `Werkzeug` gives what only the toolkit knows: what holds the
// face, its focus and window, and of a part whether it is shown with its containers, its size in
// pixels and a point of it on the screen.
#include <QObject>

#include "shell/Zugaenglichkeit.h"

namespace pym {

template <class Element, class Werkzeug>
class Zugangsart final : public Zugangsgesicht {
 public:
  Zugangsart(Element& gesicht, Steuerelement& s) : gesicht_(gesicht), s_(s) {}

  Steuerelement& kern() const override { return s_; }
  QObject* objekt() const override { return &gesicht_; }
  QObject* halter() const override { return Werkzeug::halter(gesicht_); }
  bool fokus() const override { return Werkzeug::fokus(gesicht_); }
  void fokussieren() override { Werkzeug::fokussieren(gesicht_); }
  QWindow* fenster() const override { return Werkzeug::fenster(gesicht_); }

  bool gezeigt(const QObject* teil) const override {
    const Element* e = qobject_cast<const Element*>(teil);
    return e != nullptr && Werkzeug::gezeigt(*e);
  }
  bool aktiv(const QObject* teil) const override {
    const Element* e = qobject_cast<const Element*>(teil);
    return e != nullptr && e->isEnabled();
  }
  QSize groesse(const QObject* teil) const override {
    const Element* e = qobject_cast<const Element*>(teil);
    return e != nullptr ? Werkzeug::groesse(*e) : QSize();
  }
  QPoint aufBildschirm(const QObject* teil, QPoint p) const override {
    const Element* e = qobject_cast<const Element*>(teil);
    return e != nullptr ? Werkzeug::aufBildschirm(*e, p) : QPoint();
  }

 private:
  Element& gesicht_;
  Steuerelement& s_;
};

}  // namespace pym
