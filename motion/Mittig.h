#pragma once
// Which page the window shows centred: the one answer the paging, the panel's state line and the
// tests share, read through what motion sees of the strip.
#include "core/Int16.h"
#include "motion/Streifenlage.h"

namespace pym {

// The window margin left and right of a page of width `seitenBreite` shown centred.
inline float MittigerRand(float fensterBreite, float seitenBreite) {
  return (fensterBreite - seitenBreite) / 2.0F;
}

// How far page `seite` (1..6) lies right of its centred position in the window, in twips.
float Mittenabstand(const Streifenlage& lage, Int16 seite);

// Whether page `seite` lies centred in the window to within a pixel, the precision to which the
// strip is placed.
bool Mittig(const Streifenlage& lage, Int16 seite, float TwipsProPixelX);

// The page (1..6) centred in the window, 0 when none is (mid-motion, or before the pages exist).
int MittigeSeite(const Streifenlage& lage, float TwipsProPixelX);

}  // namespace pym
