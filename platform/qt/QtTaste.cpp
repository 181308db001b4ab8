#include "platform/qt/QtTaste.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtSchrift.h"

namespace pym {

QtTaste::QtTaste(QWidget* parent) : QtObjekt<Taste>(parent), zustand_([this] { update(); }) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the key is not the container's
}

void QtTaste::setEnabled(bool an) {
  QWidget::setEnabled(an);
  zustand_.setEnabled(an);
}

void QtTaste::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  zustand_.malen(p, rect(), isEnabled());
}

void QtTaste::mousePressEvent(QMouseEvent* e) { zustand_.druecken(*e); }
void QtTaste::mouseMoveEvent(QMouseEvent* e) { zustand_.bewegen(*e, rect()); }

void QtTaste::mouseReleaseEvent(QMouseEvent* e) {
  if (zustand_.loslassen(*e, rect()) && Click) Click();
}

QtTaste* QtTaste::klonen() {
  auto* neu = new QtTaste(parentWidget());
  neu->setPicture(zustand_.picture());
  neu->setEnabled(zustand_.enabled());
  neu->setBildAktiv(zustand_.bildAktiv());
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
