#include "platform/qt/QtBildfeld.h"

#include <QPaintEvent>
#include <QPainter>

namespace pym {

QtBildfeld::QtBildfeld(QWidget* parent, const Dienste& dienste) : Bildfeldgesicht(parent, dienste) {
  setFont(bildfeldschrift(font()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button are pointer events too.
  setMouseTracking(true);
}

void QtBildfeld::paintEvent(QPaintEvent* e) {
  // Rectangle by rectangle, each under a clip of just that rectangle, so that the toolkit copies or
  // fills it as one block: under a clip of the whole region (the event's area less the children)
  // it would hand the spans to its pool of painting threads.
  QPainter p(this);
  for (const QRect& r : e->region()) {
    p.setClipRect(r);
    malen(p, r);
  }
}

QtBildfeld* QtBildfeld::klonen() { return kopiert(new QtBildfeld(parentWidget(), dienste())); }

}  // namespace pym
