/*
 * Passes the widget's paint and mouse events to the Tastenkern base, which draws the key and
 * decides whether a release counts as a click.
 */
#include "platform/qt/QtTaste.h"

#include <QMouseEvent>
#include <QPainter>

namespace pym {

QtTaste::QtTaste(QWidget* parent) : QtObjekt<Tastenkern>(parent) {
  setFont(tastenschrift(font()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the key is not the container's
}

void QtTaste::setEnabled(bool an) {
  QWidget::setEnabled(an);
  aktivSetzen(an);
}

void QtTaste::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  malen(p, rect(), isEnabled());
}

void QtTaste::mousePressEvent(QMouseEvent* e) { druecken(*e); }
void QtTaste::mouseMoveEvent(QMouseEvent* e) { bewegen(*e, rect()); }

void QtTaste::mouseReleaseEvent(QMouseEvent* e) {
  // loslassen stands first so that it sees every release, even when Click has no handler.
  if (loslassen(*e, rect()) && Click) Click();
}

QtTaste* QtTaste::klonen() {
  auto* neu = new QtTaste(parentWidget());
  kopieren(*neu);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
