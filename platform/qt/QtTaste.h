#pragma once
// The key control as a widget, drawn as Tastenbild says. Disabled, the key is greyed and takes no
// pointer input (a press falls through to the container); with BildAktiv false only the picture is
// greyed. Click comes on a release over the key.
#include "platform/Taste.h"
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Tastenbild.h"

namespace pym {

class QtTaste : public QtObjekt<Taste> {
 public:
  explicit QtTaste(QWidget* parent);

  std::string typName() const override { return "Key"; }
  QtTaste* klonen() override;

  void setPicture(BildPtr bild) override;
  bool hatBild() const override { return picture_ != nullptr; }
  bool enabled() const override { return aktiv_; }
  void setEnabled(bool an) override;
  bool bildAktiv() const override { return bildAktiv_; }
  void setBildAktiv(bool an) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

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
