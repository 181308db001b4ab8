#pragma once
// The day-key grid of a page drawn for its width. The design's keys (960 twips square, 45 apart, the
// first row 1140 below the top) fill its 6990 × 7125-twip page exactly; on a page of whole pixels
// every key edge is its design position scaled to the page and rounded on its own. So no rounding
// adds up across the grid (the step alternates by a pixel where the scaled step is not whole), each
// key lies within half a pixel of the design scaled, and the last column and row end on the page's
// edge.

namespace pym {

struct Tastenband {
  int beginn, ende;  // pixels from the page's left or top edge; the key covers beginn to ende − 1
};

// Column 1..7 of a page `seiteBreite` pixels wide.
Tastenband Tastenspalte(int spalte, int seiteBreite);
// Row 1..6 of a page `seiteHoehe` pixels high.
Tastenband Tastenzeile(int zeile, int seiteHoehe);

}  // namespace pym
