#include "platform/qt/QtBeschriftung.h"

#include <QPainter>
#include "platform/qt/QtSchrift.h"

namespace pym {

QtBeschriftung::QtBeschriftung(QWidget* parent) : QtObjekt<Beschriftung>(parent) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  setFont(f);
}

void QtBeschriftung::setCaption(const std::string& text) {
  caption_ = QString::fromStdString(text);
  update();
}

void QtBeschriftung::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

}  // namespace pym
