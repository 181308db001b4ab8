#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

void Kalender::ZeitInd_MouseUp(Int16 Index) {
  Prozedur p(umgebung, "ZeitInd_MouseUp");
  // Only a listed entry can be chosen: a slot past TagesAnzahl still holds a shift of an earlier day.
  auto E = [&]() -> const SchichtInfo& {
    if (Index < 1 || Index > tagesAnzahl_) throw Laufzeitfehler::IndexAusserhalb();
    return tagesSchichten_[Index - 1];
  };
  p([&] { e.DatumStr = E().Datum + E().Nummer; });
  p([&] { e.ErgebnisOrdner = E().OrdnerNr; });
  p([&] { KalenderTasteGedrueckt(false); });
}

}  // namespace pym
