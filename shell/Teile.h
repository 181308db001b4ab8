#pragma once
// What the control is made of: the stored properties, its surface with the child objects, and the
// calendar and motion state that works on them. Private to the shell.
#include <ShiftSelect/PYMShiftSelect.h>

#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "platform/qt/QtBildfeld.h"
#include "shell/Formular.h"

namespace pym {

struct PYMShiftSelect::Teile {
  // The surface is a child of the control and the parent of every other child object; Qt deletes
  // it with the control.
  explicit Teile(PYMShiftSelect& steuerelement)
      : flaeche(*new QtBildfeld(&steuerelement)), f(flaeche), k(f.o, e), lage(f.o), b(k, lage) {}
  QtBildfeld& flaeche;
  Eigenschaften e;
  Formular f;
  Kalender k;
  OberflaechenStreifen lage;
  Bewegung b;
};

}  // namespace pym
