#pragma once
// What a key is, whichever toolkit shows it: its picture, Enabled and BildAktiv, whether the left
// button went down on it and is still down (held), and whether it is drawn pressed (held with the
// pointer over it). A press with the left button holds the key; while held, moves draw it pressed
// exactly while the pointer is over it; the release lets go and is a click when it comes over the
// enabled key. Disabling lets go without a click. `geaendert` hears each change of how it looks.
#include <functional>

#include "platform/Bild.h"
#include "platform/qtgui/Tastenbild.h"

class QMouseEvent;
class QPainter;
class QRect;

namespace pym {

class Tastenzustand {
 public:
  explicit Tastenzustand(std::function<void()> geaendert) : geaendert_(std::move(geaendert)) {}
  Tastenzustand(const Tastenzustand&) = delete;
  Tastenzustand& operator=(const Tastenzustand&) = delete;

  const BildPtr& picture() const { return picture_; }
  void setPicture(BildPtr bild);
  bool enabled() const { return aktiv_; }
  void setEnabled(bool an);
  bool bildAktiv() const { return bildAktiv_; }
  void setBildAktiv(bool an);

  // The key's face in `r`; `freigegeben` is whether the toolkit shows it enabled.
  void malen(QPainter& p, const QRect& r, bool freigegeben) const;

  // The pointer over a key whose face is `flaeche`; loslassen says whether the release is a click.
  void druecken(const QMouseEvent& e);
  void bewegen(const QMouseEvent& e, const QRect& flaeche);
  bool loslassen(const QMouseEvent& e, const QRect& flaeche);
  // The toolkit took the pointer away: let go without a click.
  void abbrechen();

 private:
  void setUnten(bool unten);

  std::function<void()> geaendert_;
  BildPtr picture_;
  Tastenbild aussehen_;
  bool aktiv_ = true;
  bool bildAktiv_ = false;
  bool gehalten_ = false;
  bool unten_ = false;
};

}  // namespace pym
