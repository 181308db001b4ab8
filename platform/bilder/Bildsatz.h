#pragma once
// The six pictures of a panel width drawn in memory at the screen's device pixels (at a scale factor
// of 1 pixel for pixel what the picture files of a shipped width hold): for a width and scale factor
// whose pictures do not ship. Each is drawn once and kept, so a repeated Init costs nothing.
#include "platform/Bild.h"

namespace pym::bilder {

struct Bildsatz {
  BildPtr steuerelement;  // ZelvoPYMShiftSelect_R.bmp
  BildPtr seite;          // ZelvoPYMShiftSelectDetail_R.bmp
  BildPtr links, rechts, esc, ok;
};

// Throws std::invalid_argument for a width outside the range the control lays itself out for.
const Bildsatz& gezeichneterBildsatz(int aufloesung, double verhaeltnis);

}  // namespace pym::bilder
