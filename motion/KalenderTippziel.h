#pragma once
// The calendar as the receiver of motion's taps: the hit test, the selection model and the key
// drawing of one Kalender. The one place of motion that sees the calendar's state.
#include "calendar/Kalender.h"
#include "motion/Tippziel.h"

namespace pym {

class KalenderTippziel final : public Tippziel {
 public:
  explicit KalenderTippziel(Kalender& k) : k_(k) {}
  Int16 TasteBei(Int16 Index, float X, float Y) const override;
  void DruckZeigen(Int16 seite, Int16 taste) override;
  Tippfolge Tippen(Prozedur& p, Int16 seite, Int16 gedrueckt, Int16 taste) override;

 private:
  Kalender& k_;
};

}  // namespace pym
