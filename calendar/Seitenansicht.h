#pragma once
// What the calendar's state is shown on: the day keys of the pages, the day list, the date caption
// and the OK key. The calendar decides what they show and changes them only through this.
#include <string>

#include "calendar/Auswahl.h"
#include "core/Int16.h"

namespace pym {

class Seitenansicht {
 public:
  virtual ~Seitenansicht() = default;

  // Draws one day key the way the selection uses it.
  virtual void TasteZeichnen(const Tastenzeichnung& z) = 0;
  virtual void Datum(const std::string& text) = 0;
  // Shift entry `eintrag` (1..9) of the day list: its time span, whether it shows as the chosen
  // shift, whether it is shown at all.
  virtual void EintragText(Int16 eintrag, const std::string& zeit) = 0;
  virtual void EintragMarkiert(Int16 eintrag, bool markiert) = 0;
  virtual void EintragSichtbar(Int16 eintrag, bool sichtbar) = 0;
  // OK acts, and shows that it does, when a listed shift is chosen.
  virtual void OK(bool an) = 0;
};

}  // namespace pym
