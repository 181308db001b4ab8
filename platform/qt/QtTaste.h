#pragma once
// The key control as a widget, drawn as Tastenbild says. Disabled, the key is greyed and takes no
// pointer input (a press falls through to the container); with BildAktiv false only the picture is
// greyed. Click comes on a release over the key.
#include "platform/Taste.h"
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Tastenzustand.h"

namespace pym {

class QtTaste : public QtObjekt<Taste> {
 public:
  explicit QtTaste(QWidget* parent);

  std::string typName() const override { return "Key"; }
  QtTaste* klonen() override;

  void setPicture(BildPtr bild) override { zustand_.setPicture(std::move(bild)); }
  bool hatBild() const override { return zustand_.picture() != nullptr; }
  bool enabled() const override { return zustand_.enabled(); }
  void setEnabled(bool an) override;
  bool bildAktiv() const override { return zustand_.bildAktiv(); }
  void setBildAktiv(bool an) override { zustand_.setBildAktiv(an); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Tastenzustand zustand_;
};

}  // namespace pym
