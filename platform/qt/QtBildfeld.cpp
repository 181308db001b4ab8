#include "platform/qt/QtBildfeld.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qtgui/QtMaus.h"
#include "platform/qtgui/QtSchrift.h"

namespace pym {

QtBildfeld::QtBildfeld(QWidget* parent)
    : QtObjekt<Bildfeld>(parent), flaeche_([this](const QRect& r) { update(r); }) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button are pointer events too.
  setMouseTracking(true);
}

QtBildfeld::QtBildfeld(QWidget* parent, const Bildflaeche& vorlage)
    : QtObjekt<Bildfeld>(parent), flaeche_(vorlage, [this](const QRect& r) { update(r); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void QtBildfeld::resizeEvent(QResizeEvent* /*e*/) { flaeche_.wachsen(size()); }

void QtBildfeld::paintEvent(QPaintEvent* e) {
  // Rectangle by rectangle, each under a clip of just that rectangle, so that the toolkit copies or
  // fills it as one block: under a clip of the whole region (the event's area less the children)
  // it would hand the spans to its pool of painting threads.
  QPainter p(this);
  for (const QRect& r : e->region()) {
    p.setClipRect(r);
    flaeche_.malen(p, r);
  }
}

void QtBildfeld::setFontName(const QString& name) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(name));
  setFont(f);
}

void QtBildfeld::setFontBold(bool fett) {
  QFont f = font();
  f.setBold(fett);
  setFont(f);
}

void QtBildfeld::mousePressEvent(QMouseEvent* e) { mausMelden(MouseDown, *e, MausArt::Taste); }
void QtBildfeld::mouseMoveEvent(QMouseEvent* e) { mausMelden(MouseMove, *e, MausArt::Bewegung); }
void QtBildfeld::mouseReleaseEvent(QMouseEvent* e) { mausMelden(MouseUp, *e, MausArt::Taste); }

QtBildfeld* QtBildfeld::klonen() {
  auto* neu = new QtBildfeld(parentWidget(), flaeche_);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
