#pragma once
// The language-bound text control: shows plain text, or for a text key "@group.number" the key's
// text in the current language, looked up again by itself on every language change. Font class
// "LSU" + points selects Lucida Sans Unicode (or what stands in for it) at that size. Alignment 0 left, 1 right, 2 centre;
// 3, 4, 5 are the right-to-left forms (right-to-left layout, aligned right, left, centre).
#include "platform/VWSIndex.h"
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Sprachtext.h"

namespace pym {

class QtVWSIndex : public QtObjekt<VWSIndex> {
 public:
  explicit QtVWSIndex(QWidget* parent);

  std::string typName() const override { return "VWSIndex"; }
  QtVWSIndex* klonen() override;

  std::string text() const override { return text_.text(); }
  std::string angezeigt() const override { return text_.angezeigt(); }
  void setText(const std::string& text) override;
  Farbe backColor() const override { return hinten_; }
  void setBackColor(Farbe f) override;

  std::string fontClass() const override { return fontClass_; }
  void setFontClass(const std::string& klasse) override;
  Int16 alignment() const override { return ausrichtung_; }
  void setAlignment(Int16 ausrichtung) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Sprachtext text_;
  Farbe hinten_ = kHellgrau;
  std::string fontClass_;
  Int16 ausrichtung_ = 0;
};

}  // namespace pym
