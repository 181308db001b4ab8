#pragma once
// The text box and the label as Qt Quick items. The control keeps both hidden; the text box holds
// its text and raises Change on each assignment, the label draws its caption as the widget does.
#include <QString>

#include "platform/Textfeld.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickTextfeld : public QuickObjekt<Textfeld> {
 public:
  explicit QuickTextfeld(QQuickItem* parent);

  std::string typName() const override { return "TextBox"; }
  std::string text() const override { return text_; }
  void setText(const std::string& text) override;
  void paint(QPainter* p) override;

 private:
  std::string text_;
};

class QuickBeschriftung : public QuickObjekt<Beschriftung> {
 public:
  explicit QuickBeschriftung(QQuickItem* parent);

  std::string typName() const override { return "Label"; }
  std::string caption() const override { return caption_.toStdString(); }
  void setCaption(const std::string& text) override;
  void paint(QPainter* p) override;

 private:
  QString caption_;
};

}  // namespace pym
