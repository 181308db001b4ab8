#pragma once
// The day-key grid of a month page (6 rows × 7 columns, Sunday first) and the look of a day number
// by its state. Lengths are twips in the page's own coordinates.
#include "core/Int16.h"
#include "platform/Farbe.h"

namespace pym {

struct TastenRechteck {
  Int16 x1, y1, x2, y2;
};

struct ZiffernLook {
  Int16 schrift;  // points
  Farbe farbe;
};

struct TastenRaster {
  Int16 TastenOben, TastenAbstand, TastenBreite, TastenHoehe;
  Int16 RahmenBreite;
  Int16 SchriftNormal, SchriftSchicht;

  // Rectangle of key n (1..42); raises 9 outside.
  TastenRechteck rechteck(Int16 n) const;
  // Font size and colour of a day number of the given cell state.
  ZiffernLook look(Int16 status) const;
};

// Key number 1..42 under the point (twips relative to the page), 0 on no key. Strict bounds: edges
// and gaps hit nothing. Reports under "WelcheTaste".
Int16 WelcheTaste(const TastenRaster& raster, Int16 Index, float X, float Y);

}  // namespace pym
