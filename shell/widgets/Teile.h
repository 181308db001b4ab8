#pragma once
// What the QWidget face is made of: its surface and the control behind it. Private to the widget face.
#include <ShiftSelect/PYMShiftSelect.h>

#include "platform/qt/QtBildfeld.h"
#include "platform/qt/QtFabrik.h"
#include "shell/Steuerelement.h"
#include "shell/widgets/WidgetZugang.h"

namespace pym {

struct PYMShiftSelect::Teile {
  // The surface is a child of the control and the parent of every other child object; Qt deletes
  // it with the control.
  explicit Teile(PYMShiftSelect& steuerelement)
      : fabrik(QtFabrik(StandardUmgebung().dienste)),
        flaeche(*new QtBildfeld(&steuerelement, StandardUmgebung().dienste)),
        s(StandardUmgebung(), *fabrik, flaeche), zugang(steuerelement, s) {}
  std::unique_ptr<Fabrik> fabrik;
  QtBildfeld& flaeche;
  Steuerelement s;
  WidgetZugang zugang;
};

}  // namespace pym
