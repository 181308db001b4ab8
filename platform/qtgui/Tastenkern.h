#pragma once
// What a key is, whichever toolkit shows it: its picture, Enabled and BildAktiv, whether the left
// button went down on it and is still down (held), and whether it is drawn pressed (held with the
// pointer over it). A press with the left button holds the key; while held, moves draw it pressed
// exactly while the pointer is over it; the release lets go and is a click when it comes over the
// enabled key. Disabling lets go without a click, and so does the toolkit taking the pointer away.
// Disabled, the key is greyed and takes no pointer input (a press falls through to the container);
// with BildAktiv false only the picture is greyed.
#include <QFont>

#include "platform/Bild.h"
#include "platform/Taste.h"
#include "platform/qtgui/Fertigbild.h"
#include "platform/qtgui/Gesicht.h"
#include "platform/qtgui/Tastenbild.h"

namespace pym {

class Tastenkern : public Taste, public Gesicht {
 public:
  using Gesicht::Gesicht;
  std::string typName() const override { return "Key"; }
  Tastenkern* klonen() override;

  void setPicture(BildPtr bild) override;
  bool hatBild() const override { return picture_ != nullptr; }
  bool enabled() const override { return aktiv_; }
  void setEnabled(bool an) override;
  bool bildAktiv() const override { return bildAktiv_; }
  void setBildAktiv(bool an) override;

 protected:
  void einrichten() override;
  void zeichnen(QPainter& p) const override;
  bool zeiger(Zeigerschritt schritt, const QMouseEvent& e) override;
  void zeigerVerloren() override;

 private:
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
