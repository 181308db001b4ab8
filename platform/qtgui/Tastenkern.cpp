/*
 * Turns pointer steps and property changes into a key's state and has it redrawn. zeiger sets
 * gehalten_ and unten_, the setters change the rest, and zeichnen reduces the state to a Stand
 * that fertig_ paints by. einrichten sets the font and claims the pointer.
 */
#include "platform/qtgui/Tastenkern.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtSchrift.h"

namespace pym {

void Tastenkern::einrichten() {
  QFont f = schriftart();
  f.setFamily(vorhandeneSchrift(kPanelSchrift, f));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setSchriftart(f);
  zeigerNehmen();  // a pointer passing over the key is not the container's
}

void Tastenkern::setPicture(BildPtr bild) {
  aussehen_.setPicture(bild);
  picture_ = std::move(bild);
  // Stand does not contain the picture, so a finished image of the old one has to be dropped here.
  fertig_.verwerfen();
  neuZeichnen();
}

void Tastenkern::setEnabled(bool an) {
  setFreigegeben(an);
  aktiv_ = an;
  if (!an) {
    // Both flags are cleared directly, so the one repaint below covers them.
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

void Tastenkern::zeichnen(QPainter& p) const {
  const Stand stand{freigegeben() && bildAktiv_, unten_};
  fertig_.malen(p, flaeche(), stand, [&](QPainter& q, const QRect& r) {
    aussehen_.malen(q, r, stand.aktiv, stand.unten);
  });
}

bool Tastenkern::zeiger(Zeigerschritt schritt, const QMouseEvent& e) {
  const bool links = e.button() == Qt::LeftButton;
  const bool darueber = flaeche().contains(e.position().toPoint());
  switch (schritt) {
    case Zeigerschritt::Druck:
      if (!links) break;
      gehalten_ = true;
      setUnten(true);
      break;
    case Zeigerschritt::Zug:
      if (gehalten_) setUnten(darueber);
      break;
    case Zeigerschritt::Los:
      if (!links || !gehalten_) break;
      // Letting go comes before Click, so the handler already finds the key raised.
      zeigerVerloren();
      if (aktiv_ && darueber && Click) Click();
      break;
  }
  return true;
}

void Tastenkern::zeigerVerloren() {
  gehalten_ = false;
  setUnten(false);
}

// Goes through the setters so that the copy builds its own masked and greyed images; a hold is not
// carried over.
Tastenkern* Tastenkern::klonen() {
  auto* neu = static_cast<Tastenkern*>(geschwister());
  neu->setPicture(picture_);
  neu->setEnabled(aktiv_);
  neu->setBildAktiv(bildAktiv_);
  return neu;
}

}  // namespace pym
