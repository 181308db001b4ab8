#pragma once
// The inside of a control, for the panel program and the tests, which link the layer libraries:
// a host of the shared library sees only the public class.
#include "shell/Teile.h"

namespace pym {

struct Innen {
  static Kalender& kalender(PYMShiftSelect& s) { return s.t_->k; }
  static const Kalender& kalender(const PYMShiftSelect& s) { return s.t_->k; }
  static const Bewegung& bewegung(const PYMShiftSelect& s) { return s.t_->b; }
  static const Oberflaeche& oberflaeche(const PYMShiftSelect& s) { return s.t_->f.o; }
  static const QtBildfeld& flaeche(const PYMShiftSelect& s) { return s.t_->flaeche; }
  static bool beendet(const PYMShiftSelect& s) { return s.t_->e.Beendet; }
  // What the host's destruction of the control runs first.
  static void beenden(PYMShiftSelect& s) { s.UserControl_Terminate(); }
};

}  // namespace pym
