#pragma once
// The day-key grid of a month page (6 rows × 7 columns, Sunday first) and the look of a day number
// by its state. Lengths are twips in the page's own coordinates.
#include <vector>

#include "core/Int16.h"
#include "core/Prozedur.h"
#include "platform/Farbe.h"

namespace pym {

struct TastenRechteck {
  Int16 x1, y1, x2, y2;
};

struct ZiffernLook {
  Int16 schrift;  // points
  Farbe farbe;
};

// A column's or row's keys: from `beginn` to `ende`, twips.
struct TastenStrecke {
  Int16 beginn, ende;
};

struct TastenRaster {
  Int16 TastenOben, TastenAbstand, TastenBreite, TastenHoehe;
  Int16 RahmenBreite;
  Int16 SchriftNormal, SchriftSchicht;
  // On a page drawn for its width each key edge is the design scaled to the page and rounded on
  // its own (global/Tastengitter.h): the seven columns and six rows. Empty on a shipped width, whose
  // keys step evenly by the values above.
  std::vector<TastenStrecke> Spalten, Zeilen;

  // Lays the keys on a page drawn `breite` × `hoehe` pixels large, the design scaled to it.
  void aufSeite(int breite, int hoehe, Int16 twipsProPixelX, Int16 twipsProPixelY);
  // Column 1..7 and row 1..6.
  TastenStrecke spalte(Int16 i) const;
  TastenStrecke zeile(Int16 i) const;
  // Rectangle of key n (1..42); raises 9 outside.
  TastenRechteck rechteck(Int16 n) const;
  // Font size and colour of a day number of the given cell state.
  ZiffernLook look(Int16 status) const;
};

// Key number 1..42 under the point (twips relative to the page), 0 on no key. Strict bounds: edges
// and gaps hit nothing. Reports under "WelcheTaste".
Int16 WelcheTaste(Meldeweg& weg, const TastenRaster& raster, Int16 Index, float X, float Y);

}  // namespace pym
