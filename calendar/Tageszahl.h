#pragma once
// Writing a day number into its key, the one rule that the page builder and the key renderer share:
// font size and colour by the cell's state, the today circle drawn before the number, the number
// centred by the width of "0" (days 1..9) or "00", moved by a number of whole pixels.
#include <functional>

#include "calendar/TastenRaster.h"
#include "core/Int16.h"
#include "core/Prozedur.h"
#include "platform/Bildfeld.h"
#include "global/Umgebung.h"
#include "platform/Zeit.h"

namespace pym {

struct Tageszelle {
  Int16 Tag;
  Int16 Status;  // TagesStatus
  Int16 Monat;  // month of the page the cell belongs to
};

// Runs its steps through the caller's procedure, so failures are reported under the caller's name.
// The page is fetched for every step: a missing page fails each of them instead of ending the caller.
// zahlVersatz moves the number, markeVersatz the circle's centre, both in pixels right and down.
void SchreibeTageszahl(Prozedur& p, Umgebung& u, const TastenRaster& raster, const Datum& heute,
                       const std::function<Bildfeld&()>& seite, const TastenRechteck& r,
                       const Tageszelle& zelle, Int16 zahlVersatz, Int16 markeVersatz);

}  // namespace pym
