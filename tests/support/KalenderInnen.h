#pragma once
// The calendar's private state, for tests that plant what no tap or date gives.
#include "calendar/Kalender.h"

namespace pym {

struct KalenderInnen {
  static MonatTabelle& monate(Kalender& k) { return k.monate_; }
  static void waehlen(Kalender& k, const Auswahl& a) { k.auswahl_ = a; }
};

}  // namespace pym
