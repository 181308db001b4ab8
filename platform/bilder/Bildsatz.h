#pragma once
// The six pictures of a panel width drawn in memory, pixel for pixel what the picture files of a
// shipped width hold: for a width whose pictures do not ship. Each width is drawn once and kept, so
// a repeated Init costs nothing.
#include "platform/Bild.h"

namespace pym::bilder {

struct Bildsatz {
  BildPtr steuerelement;  // ZelvoPYMShiftSelect_R.bmp
  BildPtr seite;          // ZelvoPYMShiftSelectDetail_R.bmp
  BildPtr links, rechts, esc, ok;
};

// Throws std::invalid_argument for a width outside the range the control lays itself out for.
const Bildsatz& gezeichneterBildsatz(int aufloesung);

}  // namespace pym::bilder
