#pragma once
// The picture box as a Qt Quick item (Bildfeldkern): it paints the box's image and clips its
// children as a widget does; the pointer events of a press it received come until the release (the
// item that accepts a press keeps the pointer).
#include "platform/qtgui/Bildfeldgesicht.h"
#include "platform/qtgui/Bildfeldkern.h"
#include "platform/quick/QuickObjekt.h"

namespace pym {

class QuickBildfeld : public Bildfeldgesicht<QuickObjekt<Bildfeldkern>> {
 public:
  QuickBildfeld(QQuickItem* parent, const Dienste& dienste);

  QuickBildfeld* klonen() override;
  // Under the clip of the item's rectangle or of a part of it, the painting's.
  void paint(QPainter* p) override { malen(*p, pixel()); }

 private:
  const QFont& schriftart() const override { return schrift(); }
  void schriftartSetzen(const QFont& f) override { setSchrift(f); }
};

}  // namespace pym
