#pragma once
// What a key is, whichever toolkit shows it: its picture, Enabled and BildAktiv, whether the left
// button went down on it and is still down (held), and whether it is drawn pressed (held with the
// pointer over it). A press with the left button holds the key; while held, moves draw it pressed
// exactly while the pointer is over it; the release lets go and is a click when it comes over the
// enabled key. Disabling lets go without a click. Each face derives from it, hands it its pointer
// events and the rectangle of its face, and repaints when told to.
#include <QFont>

#include "platform/Bild.h"
#include "platform/Taste.h"
#include "platform/qtgui/Fertigbild.h"
#include "platform/qtgui/Tastenbild.h"

class QMouseEvent;
class QPainter;
class QRect;

namespace pym {

class Tastenkern : public Taste {
 public:
  std::string typName() const override { return "Key"; }

  void setPicture(BildPtr bild) override;
  bool hatBild() const override { return picture_ != nullptr; }
  bool enabled() const override { return aktiv_; }
  bool bildAktiv() const override { return bildAktiv_; }
  void setBildAktiv(bool an) override;

 protected:
  // The key's font, made from the toolkit's default.
  static QFont tastenschrift(QFont basis);
  // Enabled as the key keeps it; the face also switches its toolkit's own.
  void aktivSetzen(bool an);
  // The key's face in `r`; `freigegeben` is whether the toolkit shows it enabled.
  void malen(QPainter& p, const QRect& r, bool freigegeben) const;

  // The pointer over a key whose face is `flaeche`; loslassen says whether the release is a click.
  void druecken(const QMouseEvent& e);
  void bewegen(const QMouseEvent& e, const QRect& flaeche);
  bool loslassen(const QMouseEvent& e, const QRect& flaeche);
  // The toolkit took the pointer away: let go without a click.
  void abbrechen();

  // Gives a new element of a control array the key's picture and switches.
  void kopieren(Taste& neu) const;

 private:
  virtual void neuZeichnen() = 0;
  void setUnten(bool unten);

  // What the face shows besides the picture: whether it is active, whether it is pressed.
  struct Stand {
    bool aktiv, unten;
    bool operator==(const Stand&) const = default;
  };

  BildPtr picture_;
  Tastenbild aussehen_;
  mutable Fertigbild<Stand> fertig_;
  bool aktiv_ = true;
  bool bildAktiv_ = false;
  bool gehalten_ = false;
  bool unten_ = false;
};

}  // namespace pym
