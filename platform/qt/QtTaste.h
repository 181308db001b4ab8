#pragma once
// The key control as a widget, drawn as Tastenbild says. Disabled, the key is greyed and takes no
// pointer input (a press falls through to the container); with BildAktiv false only the picture is
// greyed. Click comes on a release over the key.
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Tastenkern.h"

namespace pym {

class QtTaste : public QtObjekt<Tastenkern> {
 public:
  explicit QtTaste(QWidget* parent);

  QtTaste* klonen() override;
  void setEnabled(bool an) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void neuZeichnen() override { update(); }
};

}  // namespace pym
