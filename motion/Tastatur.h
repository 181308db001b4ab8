#pragma once
// What the keyboard does to the calendar: move the selected day by a day or a week, or page by a
// month. Every move is a tap on the day's key and every page change a click of a paging key, run
// through the same procedures the pointer runs; this only decides which key.
#include "calendar/Kalender.h"
#include "motion/Bewegung.h"

namespace pym {

enum class Tastenbefehl { TagZurueck, TagVor, WocheZurueck, WocheVor, SeiteZurueck, SeiteVor };

// The keys act whenever a tap could: once the six pages are built (by a Start since the last Init,
// whatever the values of Init and Start) and while the pointer does not hold the strip.
bool TastenBereit(const Bewegung& b, const Kalender& k);

// Reports "Tastenbefehl".
void TastenbefehlAusfuehren(Bewegung& b, Kalender& k, Tastenbefehl befehl);

}  // namespace pym
