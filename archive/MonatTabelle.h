#pragma once
// The six months of the calendar (entry 0 the current month), each with its day cells in weeks
// from Sunday and the state of every day.
#include "archive/SchichtTabelle.h"
#include "core/Feld.h"
#include "core/Int16.h"
#include "platform/Zeit.h"

namespace pym {

// The state of a day cell (MonatInfo::Status), kept as the table's 16-bit value.
namespace TagesStatus {
inline constexpr Int16 Nachbarmonat = 0;  // a day of the month before or after, to fill the weeks
inline constexpr Int16 OhneSchicht = 1;
inline constexpr Int16 MitSchicht = 2;  // at least one shift
}  // namespace TagesStatus

struct MonatInfo {
  bool Erstellt = false;  // the page of this month has been built
  Int16 Monat;
  Int16 Jahr;
  Int16 Tage;
  Int16 Anzahl;
  Feld<Int16, 42> Tag;
  Feld<Int16, 42> Status;  // TagesStatus
};

class MonatTabelle {
 public:
  Feld<MonatInfo, 6> Monate;

  // Rebuilds all fields but Erstellt from the date and the shift table. Reports "MonatErfassen".
  void MonatErfassen(Meldeweg& weg, const Datum& heute, const SchichtTabelle& schichten);

  static bool FindeEineSchicht(Meldeweg& weg, const SchichtTabelle& schichten, Int16 Tag,
                               Int16 Monat, Int16 Jahr);
  static Int16 AnzahlTageDesMonats(Meldeweg& weg, Int16 Monat, Int16 Jahr);
};

}  // namespace pym
