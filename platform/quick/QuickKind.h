#pragma once
// The child objects as Qt Quick items: a kind's behaviour (platform/qtgui) shown by an item that
// only forwards its painting and its pointer events to it, so both faces show the same pixels.
#include <QPainter>
#include <QQuickItem>

#include "platform/qtgui/Kindgesicht.h"
#include "platform/qtgui/Tastenkern.h"
#include "platform/qtgui/Textfeldkern.h"
#include "platform/qtgui/VWSIndexKern.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

template <class Kern>
class QuickKind final : public Kindgesicht<QQuickItem, QuickObjekt, Kern, QuickKind<Kern>> {
 public:
  QuickKind(QQuickItem* parent, const Dienste& dienste)
      : Kindgesicht<QQuickItem, QuickObjekt, Kern, QuickKind<Kern>>(parent, dienste) {
    this->einrichten();
  }

  void paint(QPainter* p) override { this->zeichnen(*p); }

 protected:
  void mouseUngrabEvent() override { this->zeigerVerloren(); }

 private:
  void zeigerNehmen() override {
    this->setOpaquePainting(true);
    this->setAcceptedMouseButtons(Qt::AllButtons);
  }
};

using QuickTaste = QuickKind<Tastenkern>;
using QuickVWSIndex = QuickKind<VWSIndexKern>;
using QuickTextfeld = QuickKind<Textfeldkern>;
using QuickBeschriftung = QuickKind<Beschriftungskern>;

}  // namespace pym
