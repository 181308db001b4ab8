#pragma once
// Hands a Qt mouse event to a pointer event of the control: button 1 left, 2 right, 4 middle (for a
// move, the buttons held), shift state 1 Shift, 2 Ctrl, 4 Alt, position in twips relative to the
// widget that received the press (Qt's implicit grab sends it the moves and the release), at the
// twips per pixel of `d`, the services of the object that received it.
#include <QMouseEvent>

#include "platform/Dienste.h"
#include "platform/Maus.h"

namespace pym {

enum class MausArt { Taste, Bewegung };

void mausMelden(const MausEreignis& ereignis, const QMouseEvent& e, MausArt art, const Dienste& d);

}  // namespace pym
