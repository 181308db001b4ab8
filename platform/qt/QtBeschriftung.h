#pragma once
// A label: its caption drawn on the container's background, left and top aligned.
#include <QString>

#include "platform/Textfeld.h"
#include "platform/qt/QtObjekt.h"

namespace pym {

class QtBeschriftung : public QtObjekt<Beschriftung> {
 public:
  explicit QtBeschriftung(QWidget* parent);

  std::string typName() const override { return "Label"; }
  std::string caption() const override { return caption_.toStdString(); }
  void setCaption(const std::string& text) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
};

}  // namespace pym
