#pragma once
// The language-bound text control as a Qt Quick item, drawn as its widget is (vwsTextMalen).
#include "platform/qtgui/VWSIndexKern.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickVWSIndex : public QuickObjekt<VWSIndexKern> {
 public:
  explicit QuickVWSIndex(QQuickItem* parent);

  QuickVWSIndex* klonen() override;
  void setFontClass(const std::string& klasse) override;
  void paint(QPainter* p) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void neuZeichnen() override { update(); }
};

}  // namespace pym
