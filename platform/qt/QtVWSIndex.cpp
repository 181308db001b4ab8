#include "platform/qt/QtVWSIndex.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtMaus.h"

namespace pym {

QtVWSIndex::QtVWSIndex(QWidget* parent) : QtObjekt<VWSIndexKern>(parent) {
  setFont(grundschrift(font()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the caption is not the container's
}

void QtVWSIndex::setFontClass(const std::string& klasse) {
  setFont(klassenschrift(font(), klasse));
  fontClassMerken(klasse);
}

void QtVWSIndex::setAlignment(Int16 ausrichtung) {
  VWSIndexKern::setAlignment(ausrichtung);
  setLayoutDirection(ausrichtung.wert() >= 3 ? Qt::RightToLeft : Qt::LeftToRight);
}

void QtVWSIndex::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  malen(p, rect(), font());
}

// Press and moves are taken, so that neither they nor the release reach the container.
void QtVWSIndex::mousePressEvent(QMouseEvent* /*e*/) {}
void QtVWSIndex::mouseMoveEvent(QMouseEvent* /*e*/) {}
void QtVWSIndex::mouseReleaseEvent(QMouseEvent* e) { mausMelden(MouseUp, *e, MausArt::Taste); }

QtVWSIndex* QtVWSIndex::klonen() {
  auto* neu = new QtVWSIndex(parentWidget());
  kopieren(*neu);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
