#pragma once
// The zone model of the strip: where along the six pages the strip stands (Bereich), the factor each
// zone gives for each direction of motion, and the drag step that follows from it. Plain functions
// of the geometry, so the model is checked without any surface.
#include "core/Int16.h"
#include "global/StreifenGeometrie.h"

namespace pym {

// The slot between two neighbouring page positions and how far the strip is into it. Platz is
// (Strecke + Periode ÷ 2) ÷ Periode − 1 with halves to even (16-bit, may overflow), not clamped.
struct PlatzUndRest {
  Int16 Platz;
  float Rest = 0;
};
PlatzUndRest Platz(float Strecke, float Periode);

// Zone 0, 1, 3..6, 8..11, …, 23..26, 28 or 29 of a strip position.
Int16 Bereich(float Strecke, const StreifenGeometrie& g);

struct Zonenfaktor {
  float Faktor = 0;
  bool Schritt = true;  // false: the strip does not follow the pointer in this zone and direction
};
// Factor of a zone for Richtung −1 (towards newer months), +1 (older) or 0 (the signed snap factor).
Zonenfaktor FaktorDerZone(Int16 Bereich, Int16 Richtung);

// Strip twips moved for a pointer step from LetztesX to X; 0 at rest and in the cells without step.
float DragSchritt(float LetztesX, float X, float VerhaeltnisPixelMaus, Zonenfaktor f,
                  Int16 Richtung);

// Where a step of the strip from Strecke `vorher` to `nachher` ends: a step that would carry it out
// past the rubber band's outer edge ends at that edge (or where it stood, if it was already further
// out), however large one step is. Steps inwards or within the band are unchanged.
float AmGummiband(float vorher, float nachher, const StreifenGeometrie& g);

// A twip position rounded down (towards minus infinity) to whole pixels.
float AufPixel(float twips, float TwipsProPixelX);

}  // namespace pym
