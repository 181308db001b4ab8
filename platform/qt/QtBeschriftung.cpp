/*
 * Draws a caption in the panel font at 8.25 points. A new caption is only stored at first;
 * update() schedules the paint event that shows it.
 */
#include "platform/qt/QtBeschriftung.h"

#include <QPainter>
#include "platform/qtgui/QtSchrift.h"
#include "platform/qtgui/Textbild.h"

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
  labelMalen(p, rect(), font(), caption_);
}

}  // namespace pym
