#pragma once
// The language-bound text control: shows plain text, or for a text key "@group.number" the key's
// text in the current language, looked up again by itself on every language change. Font class
// "LSU" + points selects Lucida Sans Unicode (or what stands in for it) at that size. Alignment 0 left, 1 right, 2 centre;
// 3, 4, 5 are the right-to-left forms (right-to-left layout, aligned right, left, centre).
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/VWSIndexKern.h"

namespace pym {

class QtVWSIndex : public QtObjekt<VWSIndexKern> {
 public:
  explicit QtVWSIndex(QWidget* parent);

  QtVWSIndex* klonen() override;
  void setFontClass(const std::string& klasse) override;
  void setAlignment(Int16 ausrichtung) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void neuZeichnen() override { update(); }
};

}  // namespace pym
