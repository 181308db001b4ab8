#pragma once
// The day key YYMMDD under which the shift table files a day's shifts, and the leading zeros that
// every number in a date is written with (the date caption uses them too).
#include <string>

#include "core/Int16.h"

namespace pym {

// Decimal with at least `stellen` digits, leading zeros added; a minus sign stands before them.
std::string MitNullen(Int16 wert, int stellen);

// The two-digit year, month and day, two digits each: the first six characters of a shift's Datum.
std::string TagesSchluessel(Int16 JahrZweistellig, Int16 Monat, Int16 Tag);

}  // namespace pym
