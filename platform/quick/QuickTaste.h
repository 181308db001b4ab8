#pragma once
// The key control as a Qt Quick item, drawn as Tastenbild says. Disabled, it takes no pointer
// input (a press falls through to the container); Click comes on a release over the key.
#include "platform/Taste.h"
#include "platform/qtgui/Tastenbild.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickTaste : public QuickObjekt<Taste> {
 public:
  explicit QuickTaste(QQuickItem* parent);

  std::string typName() const override { return "Key"; }
  QuickTaste* klonen() override;

  void setPicture(BildPtr bild) override;
  bool hatBild() const override { return picture_ != nullptr; }
  bool enabled() const override { return aktiv_; }
  void setEnabled(bool an) override;
  bool bildAktiv() const override { return bildAktiv_; }
  void setBildAktiv(bool an) override;

  void paint(QPainter* p) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseUngrabEvent() override;

 private:
  void setUnten(bool unten);

  BildPtr picture_;
  Tastenbild aussehen_;
  bool aktiv_ = true;
  bool bildAktiv_ = false;
  bool gehalten_ = false;  // the left button went down on this key and is still down
  bool unten_ = false;     // held and the pointer is over the key: drawn pressed
};

}  // namespace pym
