#pragma once
// The text box as a widget: a line edit filling the object, where the operator edits the text.
#include <QLineEdit>

#include "platform/qt/QtKind.h"

namespace pym {

class QtTextfeld final : public QtGesicht<Textfeldkern, QtTextfeld> {
 public:
  QtTextfeld(QWidget* parent, const Dienste& dienste)
      : QtGesicht<Textfeldkern, QtTextfeld>(parent, dienste), feld_(new QLineEdit(this)) {
    // Only the operator's edits come through the signal; an assignment raises Change itself.
    QObject::connect(feld_, &QLineEdit::textEdited,
                     [this](const QString& text) { eingegeben(text.toStdString()); });
  }

 protected:
  // The line edit shows the text.
  void paintEvent(QPaintEvent* /*e*/) override {}
  void resizeEvent(QResizeEvent* /*e*/) override { feld_->setGeometry(rect()); }

 private:
  void textZeigen() override { feld_->setText(QString::fromStdString(text())); }

  QLineEdit* feld_;
};

}  // namespace pym
