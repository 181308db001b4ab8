/*
 * Joins the shared key behaviour to a Qt Quick item: pointer events go to its press, move and
 * release steps, and Click follows a release that loslassen accepts.
 */
#include "platform/quick/QuickTaste.h"

#include <QMouseEvent>
#include <QPainter>

namespace pym {

QuickTaste::QuickTaste(QQuickItem* parent) : QuickObjekt<Tastenkern>(parent) {
  setSchrift(tastenschrift(schrift()));
  setOpaquePainting(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

void QuickTaste::setEnabled(bool an) {
  QQuickItem::setEnabled(an);
  aktivSetzen(an);
}

void QuickTaste::paint(QPainter* p) { malen(*p, pixel(), isEnabled()); }

void QuickTaste::mousePressEvent(QMouseEvent* e) { druecken(*e); }
void QuickTaste::mouseMoveEvent(QMouseEvent* e) { bewegen(*e, pixel()); }

void QuickTaste::mouseReleaseEvent(QMouseEvent* e) {
  // loslassen stands first, so it runs even when no Click handler is set.
  if (loslassen(*e, pixel()) && Click) Click();
}

void QuickTaste::mouseUngrabEvent() { abbrechen(); }

QuickTaste* QuickTaste::klonen() {
  auto* neu = new QuickTaste(parentItem());
  kopieren(*neu);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
