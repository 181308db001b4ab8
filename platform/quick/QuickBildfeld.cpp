/*
 * Sets up the picture box as an opaque, clipping item that accepts all mouse buttons, and clones
 * it under the same parent.
 */
#include "platform/quick/QuickBildfeld.h"

namespace pym {

QuickBildfeld::QuickBildfeld(QQuickItem* parent, const Dienste& dienste)
    : Bildfeldgesicht(parent, dienste) {
  setSchrift(bildfeldschrift(schrift()));
  setOpaquePainting(true);
  setClip(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

QuickBildfeld* QuickBildfeld::klonen() { return kopiert(new QuickBildfeld(parentItem(), dienste())); }

}  // namespace pym
