#pragma once
// The date caption in the layout the host chose.
#include <string>

#include "core/Int16.h"

namespace pym {

// DatumFormat 1: DD.MM.YYYY, 2: YYYY/MM/DD, any other value: MM-DD-YYYY.
std::string DatumAnzeige(Int16 DatumFormat, Int16 Tag, Int16 Monat, Int16 Jahr);

}  // namespace pym
