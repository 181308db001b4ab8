#pragma once
// The picture box as a widget (Bildfeldkern): it paints the box's image; moves without a button are
// pointer events too.
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Bildfeldgesicht.h"
#include "platform/qtgui/Bildfeldkern.h"

namespace pym {

class QtBildfeld : public Bildfeldgesicht<QtObjekt<Bildfeldkern>> {
 public:
  QtBildfeld(QWidget* parent, const Dienste& dienste);

  QtBildfeld* klonen() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* /*e*/) override { wachsen(size()); }

 private:
  const QFont& schriftart() const override { return font(); }
  void schriftartSetzen(const QFont& f) override { setFont(f); }
};

}  // namespace pym
