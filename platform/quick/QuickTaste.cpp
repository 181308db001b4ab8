#include "platform/quick/QuickTaste.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtSchrift.h"

namespace pym {

QuickTaste::QuickTaste(QQuickItem* parent) : QuickObjekt<Taste>(parent) {
  QFont f = schrift();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setSchrift(f);
  setOpaquePainting(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

void QuickTaste::setPicture(BildPtr bild) {
  aussehen_.setPicture(bild);
  picture_ = std::move(bild);
  update();
}

void QuickTaste::setEnabled(bool an) {
  aktiv_ = an;
  QQuickItem::setEnabled(an);
  if (!an) {
    gehalten_ = false;
    unten_ = false;
  }
  update();
}

void QuickTaste::setBildAktiv(bool an) {
  bildAktiv_ = an;
  update();
}

void QuickTaste::setUnten(bool unten) {
  if (unten == unten_) return;
  unten_ = unten;
  update();
}

void QuickTaste::paint(QPainter* p) { aussehen_.malen(*p, pixel(), isEnabled() && bildAktiv_, unten_); }

void QuickTaste::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  gehalten_ = true;
  setUnten(true);
}

void QuickTaste::mouseMoveEvent(QMouseEvent* e) {
  if (gehalten_) setUnten(pixel().contains(e->position().toPoint()));
}

void QuickTaste::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !gehalten_) return;
  gehalten_ = false;
  setUnten(false);
  if (aktiv_ && pixel().contains(e->position().toPoint()) && Click) Click();
}

void QuickTaste::mouseUngrabEvent() {
  gehalten_ = false;
  setUnten(false);
}

QuickTaste* QuickTaste::klonen() {
  auto* neu = new QuickTaste(parentItem());
  neu->setPicture(picture_);
  neu->setEnabled(aktiv_);
  neu->bildAktiv_ = bildAktiv_;
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
