#pragma once
// What the control is made of: the stored properties, its child objects, and the calendar and motion
// state that works on them. Private to the shell.
#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "shell/Formular.h"
#include "shell/PYMShiftSelect.h"

namespace pym {

struct PYMShiftSelect::Teile {
  explicit Teile(QtBildfeld& steuerelement) : f(steuerelement), k(f.o, e), b(k) {}
  Eigenschaften e;
  Formular f;
  Kalender k;
  Bewegung b;
};

}  // namespace pym
