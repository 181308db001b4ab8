#pragma once
// What motion tells the calendar about the pointer on the month pages: which day key a point
// hits, a press on a key, and the release that may be a tap. Motion tells a tap from a drag and
// pages when told to; what a tap selects and shows is the calendar's.
#include "calendar/Auswahl.h"
#include "core/Int16.h"
#include "core/Prozedur.h"

namespace pym {

class Tippziel {
 public:
  virtual ~Tippziel() = default;
  // The day key under (X, Y) on page Index (100..600), 0 for none.
  virtual Int16 TasteBei(Int16 Index, float X, float Y) const = 0;
  // A press on key `taste` of page `seite` (1..6): drawn pressed where the selection shows a press.
  virtual void DruckZeigen(Int16 seite, Int16 taste) = 0;
  // The release on key `taste` of page `seite` after the press on `gedrueckt`, decided and shown as
  // steps of `p`; the answer says whether it was a tap and which paging key acts.
  virtual Tippfolge Tippen(Prozedur& p, Int16 seite, Int16 gedrueckt, Int16 taste) = 0;
};

}  // namespace pym
