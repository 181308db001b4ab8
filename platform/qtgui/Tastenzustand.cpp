/*
 * Keeps a key's state for a toolkit that feeds in its mouse events. druecken starts a hold,
 * bewegen follows the pointer while it lasts, and loslassen or abbrechen ends it. geaendert_ is
 * called unchecked, so it must hold a callable.
 */
#include "platform/qtgui/Tastenzustand.h"

#include <QMouseEvent>
#include <QPainter>

namespace pym {

void Tastenzustand::setPicture(BildPtr bild) {
  aussehen_.setPicture(bild);
  picture_ = std::move(bild);
  geaendert_();
}

void Tastenzustand::setEnabled(bool an) {
  aktiv_ = an;
  if (!an) {
    gehalten_ = false;
    unten_ = false;
  }
  geaendert_();
}

void Tastenzustand::setBildAktiv(bool an) {
  bildAktiv_ = an;
  geaendert_();
}

void Tastenzustand::setUnten(bool unten) {
  // Moves that do not cross the key's edge end here without a repaint.
  if (unten == unten_) return;
  unten_ = unten;
  geaendert_();
}

void Tastenzustand::malen(QPainter& p, const QRect& r, bool freigegeben) const {
  aussehen_.malen(p, r, freigegeben && bildAktiv_, unten_);
}

void Tastenzustand::druecken(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return;
  gehalten_ = true;
  setUnten(true);
}

void Tastenzustand::bewegen(const QMouseEvent& e, const QRect& flaeche) {
  if (gehalten_) setUnten(flaeche.contains(e.position().toPoint()));
}

bool Tastenzustand::loslassen(const QMouseEvent& e, const QRect& flaeche) {
  if (e.button() != Qt::LeftButton || !gehalten_) return false;
  // geaendert_ hears the key rise before the caller learns of the click.
  abbrechen();
  return aktiv_ && flaeche.contains(e.position().toPoint());
}

void Tastenzustand::abbrechen() {
  gehalten_ = false;
  setUnten(false);
}

}  // namespace pym
