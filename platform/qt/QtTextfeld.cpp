#include "platform/qt/QtTextfeld.h"
#include "platform/qtgui/QtSchrift.h"

namespace pym {

QtTextfeld::QtTextfeld(QWidget* parent) : QtObjekt<Textfeld>(parent), feld_(new QLineEdit(this)) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  setFont(f);
  // Only the operator's edits come through the signal; an assignment raises Change itself.
  QObject::connect(feld_, &QLineEdit::textEdited, [this] {
    if (Change) Change();
  });
}

std::string QtTextfeld::text() const { return feld_->text().toStdString(); }

void QtTextfeld::setText(const std::string& text) {
  feld_->setText(QString::fromStdString(text));
  if (Change) Change();
}

void QtTextfeld::resizeEvent(QResizeEvent* /*e*/) { feld_->setGeometry(rect()); }

}  // namespace pym
