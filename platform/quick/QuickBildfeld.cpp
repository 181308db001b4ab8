#include "platform/quick/QuickBildfeld.h"

namespace pym {

QuickBildfeld::QuickBildfeld(QQuickItem* parent) : Bildfeldgesicht(parent) {
  setSchrift(bildfeldschrift(schrift()));
  setOpaquePainting(true);
  setClip(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

QuickBildfeld* QuickBildfeld::klonen() { return kopiert(new QuickBildfeld(parentItem())); }

}  // namespace pym
