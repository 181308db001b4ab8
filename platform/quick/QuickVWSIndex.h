#pragma once
// The language-bound text control as a Qt Quick item, drawn as its widget is (vwsTextMalen).
#include "platform/VWSIndex.h"
#include "platform/qtgui/Sprachtext.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickVWSIndex : public QuickObjekt<VWSIndex> {
 public:
  explicit QuickVWSIndex(QQuickItem* parent);

  std::string typName() const override { return "VWSIndex"; }
  QuickVWSIndex* klonen() override;

  std::string text() const override { return text_.text(); }
  std::string angezeigt() const override { return text_.angezeigt(); }
  void setText(const std::string& text) override { text_.setText(text); }
  Farbe backColor() const override { return hinten_; }
  void setBackColor(Farbe f) override;

  std::string fontClass() const override { return fontClass_; }
  void setFontClass(const std::string& klasse) override;
  Int16 alignment() const override { return ausrichtung_; }
  void setAlignment(Int16 ausrichtung) override;

  void paint(QPainter* p) override;

 protected:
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
