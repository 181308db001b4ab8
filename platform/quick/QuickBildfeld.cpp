#include "platform/quick/QuickBildfeld.h"

#include <QPainter>

#include "platform/qtgui/QtMaus.h"
#include "platform/qtgui/QtSchrift.h"

namespace pym {

QuickBildfeld::QuickBildfeld(QQuickItem* parent)
    : QuickObjekt<Bildfeld>(parent), flaeche_([this](const QRect& r) { update(r); }) {
  QFont f = schrift();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  setSchrift(f);
  einrichten();
}

QuickBildfeld::QuickBildfeld(QQuickItem* parent, const Bildflaeche& vorlage)
    : QuickObjekt<Bildfeld>(parent), flaeche_(vorlage, [this](const QRect& r) { update(r); }) {
  einrichten();
}

void QuickBildfeld::einrichten() {
  setOpaquePainting(true);
  setClip(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

void QuickBildfeld::geometrieGesetzt() { flaeche_.wachsen(pixel().size()); }

// Under the clip of the item's rectangle or of a part of it, the painting's.
void QuickBildfeld::paint(QPainter* p) { flaeche_.malen(*p, pixel()); }

void QuickBildfeld::setFontBold(bool fett) {
  QFont f = schrift();
  f.setBold(fett);
  setSchrift(f);
}

void QuickBildfeld::mousePressEvent(QMouseEvent* e) { mausMelden(MouseDown, *e, MausArt::Taste); }
void QuickBildfeld::mouseMoveEvent(QMouseEvent* e) { mausMelden(MouseMove, *e, MausArt::Bewegung); }
void QuickBildfeld::mouseReleaseEvent(QMouseEvent* e) { mausMelden(MouseUp, *e, MausArt::Taste); }

QuickBildfeld* QuickBildfeld::klonen() {
  auto* neu = new QuickBildfeld(parentItem(), flaeche_);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
