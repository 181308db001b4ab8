/*
 * Turns the toolkit's mouse events into the picture box's MouseDown, MouseMove and MouseUp, and
 * sets its font, which the deriving face holds.
 */
#include "platform/qtgui/Bildfeldkern.h"

#include <QMouseEvent>

#include "platform/qtgui/QtMaus.h"
#include "platform/qtgui/QtSchrift.h"

namespace pym {

QFont Bildfeldkern::bildfeldschrift(QFont basis) {
  basis.setFamily(vorhandeneSchrift(kPanelSchrift, basis));
  return basis;
}

void Bildfeldkern::setFontBold(bool fett) {
  // Changed on a copy and handed back whole, so family and size stay as they were.
  QFont f = schriftart();
  f.setBold(fett);
  schriftartSetzen(f);
}

void Bildfeldkern::mausMelden(const QMouseEvent& e) {
  switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second press of a double click is a press too
      // Without pym:: the name would find this member function, which hides the free one.
      pym::mausMelden(MouseDown, e, MausArt::Taste, dienste_);
      break;
    case QEvent::MouseMove:
      pym::mausMelden(MouseMove, e, MausArt::Bewegung, dienste_);
      break;
    case QEvent::MouseButtonRelease:
      pym::mausMelden(MouseUp, e, MausArt::Taste, dienste_);
      break;
    default:
      break;
  }
}

}  // namespace pym
