/*
 * Joins zero-padded year, month and day into one text key, which sorts by date while each part has
 * two digits.
 */
#include "archive/TagesSchluessel.h"

namespace pym {

std::string MitNullen(Int16 wert, int stellen) {
  const int v = wert.wert();
  std::string ziffern = std::to_string(v < 0 ? -v : v);
  // Pads but never cuts: 7 with two places gives "07", 123 stays "123" and would lengthen a day
  // key.
  if (static_cast<int>(ziffern.size()) < stellen)
    ziffern.insert(0, static_cast<std::size_t>(stellen) - ziffern.size(), '0');
  return v < 0 ? "-" + ziffern : ziffern;
}

std::string TagesSchluessel(Int16 JahrZweistellig, Int16 Monat, Int16 Tag) {
  return MitNullen(JahrZweistellig, 2) + MitNullen(Monat, 2) + MitNullen(Tag, 2);
}

}  // namespace pym
