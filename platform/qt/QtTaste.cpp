#include "platform/qt/QtTaste.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtSchrift.h"

namespace pym {

QtTaste::QtTaste(QWidget* parent) : QtObjekt<Taste>(parent) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the key is not the container's
}

void QtTaste::setPicture(BildPtr bild) {
  aussehen_.setPicture(bild);
  picture_ = std::move(bild);
  update();
}

void QtTaste::setEnabled(bool an) {
  aktiv_ = an;
  QWidget::setEnabled(an);
  if (!an) {
    gehalten_ = false;
    unten_ = false;
  }
  update();
}

void QtTaste::setBildAktiv(bool an) {
  bildAktiv_ = an;
  update();
}

void QtTaste::setUnten(bool unten) {
  if (unten == unten_) return;
  unten_ = unten;
  update();
}

void QtTaste::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  aussehen_.malen(p, rect(), isEnabled() && bildAktiv_, unten_);
}

void QtTaste::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  gehalten_ = true;
  setUnten(true);
}

void QtTaste::mouseMoveEvent(QMouseEvent* e) {
  if (gehalten_) setUnten(rect().contains(e->position().toPoint()));
}

void QtTaste::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !gehalten_) return;
  gehalten_ = false;
  setUnten(false);
  if (aktiv_ && rect().contains(e->position().toPoint()) && Click) Click();
}

QtTaste* QtTaste::klonen() {
  auto* neu = new QtTaste(parentWidget());
  neu->setPicture(picture_);
  neu->setEnabled(aktiv_);
  neu->bildAktiv_ = bildAktiv_;
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
