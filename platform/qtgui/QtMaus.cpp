/*
 * Turns button, modifier and position into the handler's numbers; without a handler nothing is
 * computed.
 */
#include "platform/qtgui/QtMaus.h"

namespace pym {

namespace {

int tastenCode(Qt::MouseButtons tasten) {
  int code = 0;
  if (tasten & Qt::LeftButton) code |= 1;
  if (tasten & Qt::RightButton) code |= 2;
  if (tasten & Qt::MiddleButton) code |= 4;
  return code;
}

int umschaltCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}

}  // namespace

void mausMelden(const MausEreignis& ereignis, const QMouseEvent& e, MausArt art, const Dienste& d) {
  if (!ereignis) return;
  // Whole pixels, as the pointer positions of the panel's other software come.
  const QPoint p = e.position().toPoint();
  // On a release, buttons() no longer holds the button let go, so button() is used: releasing
  // right while left stays down gives 2, not 1. In a move button() is empty, hence buttons().
  ereignis(tastenCode(art == MausArt::Taste ? Qt::MouseButtons(e.button()) : e.buttons()),
           umschaltCode(e.modifiers()), static_cast<float>(p.x()) * d.twipsProPixelX,
           static_cast<float>(p.y()) * d.twipsProPixelY);
}

}  // namespace pym
