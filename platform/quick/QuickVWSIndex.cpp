#include "platform/quick/QuickVWSIndex.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtMaus.h"

namespace pym {

QuickVWSIndex::QuickVWSIndex(QQuickItem* parent) : QuickObjekt<VWSIndexKern>(parent) {
  setSchrift(grundschrift(schrift()));
  setOpaquePainting(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

void QuickVWSIndex::setFontClass(const std::string& klasse) {
  setSchrift(klassenschrift(schrift(), klasse));
  fontClassMerken(klasse);
}

void QuickVWSIndex::paint(QPainter* p) { malen(*p, pixel(), schrift()); }

// Press and moves are taken, so that neither they nor the release reach the container.
void QuickVWSIndex::mousePressEvent(QMouseEvent* /*e*/) {}
void QuickVWSIndex::mouseMoveEvent(QMouseEvent* /*e*/) {}
void QuickVWSIndex::mouseReleaseEvent(QMouseEvent* e) { mausMelden(MouseUp, *e, MausArt::Taste); }

QuickVWSIndex* QuickVWSIndex::klonen() {
  auto* neu = new QuickVWSIndex(parentItem());
  kopieren(*neu);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
