/*
 * Works out where a month page's day keys lie and how their numbers look. Column and row lookups
 * return the bands stored by aufSeite, or step evenly from the design values while none are
 * stored. The key rectangle joins one column with one row.
 */
#include "calendar/TastenRaster.h"

#include <utility>

#include "archive/MonatTabelle.h"
#include "core/Laufzeitfehler.h"
#include "global/Tastengitter.h"

namespace pym {

void TastenRaster::aufSeite(int breite, int hoehe, Int16 twipsProPixelX, Int16 twipsProPixelY) {
  const auto strecke = [](Tastenband b, Int16 twips) {
    return TastenStrecke{Int16(b.beginn) * twips, Int16(b.ende) * twips};
  };
  std::vector<TastenStrecke> spalten, zeilen;
  for (int i = 1; i <= 7; ++i) spalten.push_back(strecke(Tastenspalte(i, breite), twipsProPixelX));
  for (int i = 1; i <= 6; ++i) zeilen.push_back(strecke(Tastenzeile(i, hoehe), twipsProPixelY));
  // Stored only once both lists are complete: a product past 32767, such as 2185 pixels at 15
  // twips, throws and leaves the previous bands in place.
  Spalten = std::move(spalten);
  Zeilen = std::move(zeilen);
}

TastenStrecke TastenRaster::spalte(Int16 i) const {
  if (!Spalten.empty()) return Spalten.at(static_cast<std::size_t>(i.wert() - 1));
  const Int16 beginn = (i - 1) * (TastenAbstand + TastenBreite);
  return {beginn, beginn + TastenBreite};
}

TastenStrecke TastenRaster::zeile(Int16 i) const {
  if (!Zeilen.empty()) return Zeilen.at(static_cast<std::size_t>(i.wert() - 1));
  const Int16 beginn = TastenOben + (i - 1) * (TastenAbstand + TastenHoehe);
  return {beginn, beginn + TastenHoehe};
}

TastenRechteck TastenRaster::rechteck(Int16 n) const {
  if (n < 1 || n > 42) throw Laufzeitfehler::IndexAusserhalb();
  // Keys count row by row: n = 10 gives r = 1, hence column 3 of row 2.
  const Int16 r = (n - 1) / 7;
  const TastenStrecke x = spalte(n - 7 * r), y = zeile(r + 1);
  return {x.beginn, y.beginn, x.ende, y.ende};
}

ZiffernLook TastenRaster::look(Int16 status) const {
  if (status == TagesStatus::OhneSchicht) return {SchriftNormal, kSchwarz};
  if (status == TagesStatus::MitSchicht) return {SchriftSchicht, kWeiss};
  // Days of the neighbouring months, and any state the table does not know.
  return {SchriftNormal, kGrau};
}

}  // namespace pym
