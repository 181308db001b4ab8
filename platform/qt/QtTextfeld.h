#pragma once
// A text box: a line edit filling the object. Assigning the text raises Change once, as typing does
// for each edit, also when the text stays the same.
#include <QLineEdit>

#include "platform/Textfeld.h"
#include "platform/qt/QtObjekt.h"

namespace pym {

class QtTextfeld : public QtObjekt<Textfeld> {
 public:
  explicit QtTextfeld(QWidget* parent);

  std::string typName() const override { return "TextBox"; }
  std::string text() const override;
  void setText(const std::string& text) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLineEdit* feld_;
};

}  // namespace pym
