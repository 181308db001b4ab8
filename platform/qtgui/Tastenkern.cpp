#include "platform/qtgui/Tastenkern.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtSchrift.h"

namespace pym {

QFont Tastenkern::tastenschrift(QFont basis) {
  basis.setFamily(vorhandeneSchrift(kPanelSchrift));
  basis.setPointSizeF(8.25);
  basis.setBold(true);
  return basis;
}

void Tastenkern::setPicture(BildPtr bild) {
  aussehen_.setPicture(bild);
  picture_ = std::move(bild);
  fertig_.verwerfen();
  neuZeichnen();
}

void Tastenkern::aktivSetzen(bool an) {
  aktiv_ = an;
  if (!an) {
    gehalten_ = false;
    unten_ = false;
  }
  neuZeichnen();
}

void Tastenkern::setBildAktiv(bool an) {
  bildAktiv_ = an;
  neuZeichnen();
}

void Tastenkern::setUnten(bool unten) {
  if (unten == unten_) return;
  unten_ = unten;
  neuZeichnen();
}

void Tastenkern::malen(QPainter& p, const QRect& r, bool freigegeben) const {
  const Stand stand{freigegeben && bildAktiv_, unten_};
  fertig_.malen(p, r, stand, [&](QPainter& q, const QRect& flaeche) {
    aussehen_.malen(q, flaeche, stand.aktiv, stand.unten);
  });
}

void Tastenkern::druecken(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return;
  gehalten_ = true;
  setUnten(true);
}

void Tastenkern::bewegen(const QMouseEvent& e, const QRect& flaeche) {
  if (gehalten_) setUnten(flaeche.contains(e.position().toPoint()));
}

bool Tastenkern::loslassen(const QMouseEvent& e, const QRect& flaeche) {
  if (e.button() != Qt::LeftButton || !gehalten_) return false;
  abbrechen();
  return aktiv_ && flaeche.contains(e.position().toPoint());
}

void Tastenkern::abbrechen() {
  gehalten_ = false;
  setUnten(false);
}

void Tastenkern::kopieren(Taste& neu) const {
  neu.setPicture(picture_);
  neu.setEnabled(aktiv_);
  neu.setBildAktiv(bildAktiv_);
}

}  // namespace pym
