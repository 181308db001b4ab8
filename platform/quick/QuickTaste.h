#pragma once
// The key control as a Qt Quick item, drawn as Tastenbild says. Disabled, it takes no pointer
// input (a press falls through to the container); Click comes on a release over the key.
#include "platform/qtgui/Tastenkern.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickTaste : public QuickObjekt<Tastenkern> {
 public:
  explicit QuickTaste(QQuickItem* parent);

  QuickTaste* klonen() override;
  void setEnabled(bool an) override;
  void paint(QPainter* p) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseUngrabEvent() override;

 private:
  void neuZeichnen() override { update(); }
};

}  // namespace pym
