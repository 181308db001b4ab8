#pragma once
// The inside of a control, for the panel program and the tests, which link the layer libraries:
// a host of the shared library sees only the public class.
#include "shell/widgets/Teile.h"

namespace pym {

struct Innen {
  static Steuerelement& kern(PYMShiftSelect& s) { return s.t_->s; }
  static const Steuerelement& kern(const PYMShiftSelect& s) { return s.t_->s; }
  static Kalender& kalender(PYMShiftSelect& s) { return s.t_->s.k; }
  static const Kalender& kalender(const PYMShiftSelect& s) { return s.t_->s.k; }
  static const Bewegung& bewegung(const PYMShiftSelect& s) { return s.t_->s.b; }
  static const Oberflaeche& oberflaeche(const PYMShiftSelect& s) { return s.t_->s.f.o; }
  static const QtBildfeld& flaeche(const PYMShiftSelect& s) { return s.t_->flaeche; }
  static bool beendet(const PYMShiftSelect& s) { return s.t_->s.e.Beendet; }
  // What the host's destruction of the control runs first.
  static void beenden(PYMShiftSelect& s) { s.t_->s.UserControl_Terminate(); }
};

}  // namespace pym
