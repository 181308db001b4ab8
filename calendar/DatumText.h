#pragma once
// Dates as the calendar writes them: the date caption in the layout the host chose, and the day key
// YYMMDD under which the shift table files a day's shifts.
#include <string>

#include "core/Int16.h"

namespace pym {

// Decimal with at least `stellen` digits, leading zeros added; a minus sign stands before them.
std::string MitNullen(Int16 wert, int stellen);

// DatumFormat 1: DD.MM.YYYY, 2: YYYY/MM/DD, any other value: MM-DD-YYYY.
std::string DatumAnzeige(Int16 DatumFormat, Int16 Tag, Int16 Monat, Int16 Jahr);

// The two-digit year, month and day, two digits each: the first six characters of a shift's Datum.
std::string TagesSchluessel(Int16 JahrZweistellig, Int16 Monat, Int16 Tag);

}  // namespace pym
