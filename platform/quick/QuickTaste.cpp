#include "platform/quick/QuickTaste.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtSchrift.h"

namespace pym {

QuickTaste::QuickTaste(QQuickItem* parent)
    : QuickObjekt<Taste>(parent), zustand_([this] { update(); }) {
  QFont f = schrift();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setSchrift(f);
  setOpaquePainting(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

void QuickTaste::setEnabled(bool an) {
  QQuickItem::setEnabled(an);
  zustand_.setEnabled(an);
}

void QuickTaste::paint(QPainter* p) { zustand_.malen(*p, pixel(), isEnabled()); }

void QuickTaste::mousePressEvent(QMouseEvent* e) { zustand_.druecken(*e); }
void QuickTaste::mouseMoveEvent(QMouseEvent* e) { zustand_.bewegen(*e, pixel()); }

void QuickTaste::mouseReleaseEvent(QMouseEvent* e) {
  if (zustand_.loslassen(*e, pixel()) && Click) Click();
}

void QuickTaste::mouseUngrabEvent() { zustand_.abbrechen(); }

QuickTaste* QuickTaste::klonen() {
  auto* neu = new QuickTaste(parentItem());
  neu->setPicture(zustand_.picture());
  neu->setEnabled(zustand_.enabled());
  neu->setBildAktiv(zustand_.bildAktiv());
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
