/*
 * Turns day, month and year into zero-padded caption text; 5 March 2024 reads 03-05-2024 under any
 * DatumFormat but 1 and 2.
 */
#include "calendar/DatumText.h"

#include "archive/TagesSchluessel.h"

namespace pym {

std::string DatumAnzeige(Int16 DatumFormat, Int16 Tag, Int16 Monat, Int16 Jahr) {
  const std::string t = MitNullen(Tag, 2), m = MitNullen(Monat, 2), j = MitNullen(Jahr, 4);
  if (DatumFormat == 1) return t + "." + m + "." + j;
  if (DatumFormat == 2) return j + "/" + m + "/" + t;
  return m + "-" + t + "-" + j;
}

}  // namespace pym
