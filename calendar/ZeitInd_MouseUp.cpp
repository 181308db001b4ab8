#include "calendar/Kalender.h"
#include "core/Prozedur.h"

namespace pym {

void ZeitInd_MouseUp(Kalender& k, Int16 Index) {
  Prozedur p("ZeitInd_MouseUp");
  // Only a listed entry can be chosen: a slot past TagesAnzahl still holds a shift of an earlier day.
  auto E = [&]() -> const SchichtInfo& {
    if (Index < 1 || Index > k.TagesAnzahl) throw Laufzeitfehler::IndexAusserhalb();
    return k.TagesSchichten[Index - 1];
  };
  p([&] { k.e.DatumStr = E().Datum + E().Nummer; });
  p([&] { k.e.ErgebnisOrdner = E().OrdnerNr; });
  p([&] { KalenderTasteGedrueckt(k, false); });
}

}  // namespace pym
