#pragma once
// What both faces' adapters of a kind share, written once: `Werkzeug` is the toolkit's class
// (QWidget or QQuickItem), `Objektbasis` the face's base of every child object (QtObjekt or
// QuickObjekt), `Kern` the kind, `Ganz` the face's class that derives from it. Both toolkits name
// their update, their Enabled, their pointer events and an object's parent alike; the face adds its
// painting and its pointer switches.
#include <QMouseEvent>

#include "platform/qtgui/Gesicht.h"

namespace pym {

template <class Werkzeug, template <class> class Objektbasis, class Kern, class Ganz>
class Kindgesicht : public Objektbasis<Kern> {
 public:
  using Objektbasis<Kern>::Objektbasis;
  // The kind's Enabled, not only the toolkit's.
  using Kern::setEnabled;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (!this->zeiger(Zeigerschritt::Druck, *e)) Werkzeug::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!this->zeiger(Zeigerschritt::Zug, *e)) Werkzeug::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!this->zeiger(Zeigerschritt::Los, *e)) Werkzeug::mouseReleaseEvent(e);
  }

 private:
  QRect flaeche() const override { return this->pixel(); }
  QFont schriftart() const override { return this->schrift(); }
  void setSchriftart(const QFont& f) override { this->setSchrift(f); }
  bool freigegeben() const override { return Werkzeug::isEnabled(); }
  void setFreigegeben(bool an) override { Werkzeug::setEnabled(an); }
  // Unqualified: the Qt Quick base sends a repaint on the strip into the strip's one picture.
  void neuZeichnen() override { this->update(); }
  // The object's QObject parent is its container in both toolkits; the copy has the object's services.
  Gesicht* geschwister() const override {
    auto* neu = new Ganz(qobject_cast<Werkzeug*>(Werkzeug::parent()), this->dienste());
    this->alsKopie(*neu);
    return neu;
  }
};

}  // namespace pym
