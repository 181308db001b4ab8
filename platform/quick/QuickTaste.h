#pragma once
// The key control as a Qt Quick item, drawn as Tastenbild says. Disabled, it takes no pointer
// input (a press falls through to the container); Click comes on a release over the key.
#include "platform/Taste.h"
#include "platform/qtgui/Tastenzustand.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickTaste : public QuickObjekt<Taste> {
 public:
  explicit QuickTaste(QQuickItem* parent);

  std::string typName() const override { return "Key"; }
  QuickTaste* klonen() override;

  void setPicture(BildPtr bild) override { zustand_.setPicture(std::move(bild)); }
  bool hatBild() const override { return zustand_.picture() != nullptr; }
  bool enabled() const override { return zustand_.enabled(); }
  void setEnabled(bool an) override;
  bool bildAktiv() const override { return zustand_.bildAktiv(); }
  void setBildAktiv(bool an) override { zustand_.setBildAktiv(an); }

  void paint(QPainter* p) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseUngrabEvent() override;

 private:
  Tastenzustand zustand_;
};

}  // namespace pym
