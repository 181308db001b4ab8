#pragma once
// The child objects as widgets: a kind's behaviour (platform/qtgui) shown by a widget that only
// forwards its painting and its pointer events to it.
#include <QPainter>
#include <QWidget>

#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Kindgesicht.h"
#include "platform/qtgui/Tastenkern.h"
#include "platform/qtgui/Textfeldkern.h"
#include "platform/qtgui/VWSIndexKern.h"

namespace pym {

// `Ganz` is the class that derives from it (QtKind, or the text box with its line edit).
template <class Kern, class Ganz>
class QtGesicht : public Kindgesicht<QWidget, QtObjekt, Kern, Ganz> {
 public:
  QtGesicht(QWidget* parent, const Dienste& dienste)
      : Kindgesicht<QWidget, QtObjekt, Kern, Ganz>(parent, dienste) {
    this->einrichten();
  }

 protected:
  void paintEvent(QPaintEvent* /*e*/) override {
    QPainter p(this);
    this->zeichnen(p);
  }

 private:
  void zeigerNehmen() override {
    this->setAttribute(Qt::WA_OpaquePaintEvent);
    this->setMouseTracking(true);
  }
  void setRechtsNachLinks(bool an) override {
    this->setLayoutDirection(an ? Qt::RightToLeft : Qt::LeftToRight);
  }
};

template <class Kern>
class QtKind final : public QtGesicht<Kern, QtKind<Kern>> {
 public:
  using QtGesicht<Kern, QtKind<Kern>>::QtGesicht;
};

using QtTaste = QtKind<Tastenkern>;
using QtVWSIndex = QtKind<VWSIndexKern>;
using QtBeschriftung = QtKind<Beschriftungskern>;

}  // namespace pym
