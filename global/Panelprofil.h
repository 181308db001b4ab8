#pragma once
// What the panel's width decides of the layout, as one plain value: the panel's height, the scale
// factors from the 1280-pixel design, the day-key grid, the key bevel, the shift list's width and
// the strip geometry. One rule makes it from the width's share of the design's 1280 pixels; the
// 800-pixel panel keeps a grid and a shift list of its own design. Init lays the control out by it,
// and the pictures drawn for a width size their grid by it.
#include "core/Int16.h"
#include "global/StreifenGeometrie.h"

namespace pym {

// The scale factors from the design panel to a panel `Aufloesung` pixels wide: across, the share of
// the width; down, the share of the panel's height (1280 pixels is the 1280 × 1024 design, every
// other width a 4:3 panel, as 800 × 600 and 1024 × 768 are).
struct Korrektur {
  float x = 0.0F;
  float y = 0.0F;
};
Korrektur Korrekturen(Int16 Aufloesung, Int16 DesignBreite);

struct Panelprofil {
  Int16 breite;        // pixels; 0: no profile yet
  float hoehe = 0.0F;  // the panel's height in pixels
  Korrektur korr;      // from the 1280-pixel design
  // The day-key grid of a page, twips.
  Int16 tastenOben, tastenBreite, tastenHoehe, tastenAbstand;
  Int16 rahmenBreite;          // the key bevel, pixels
  float listenBreite = 0.0F;   // the date caption and shift entries, twips; 0: scaled as placed
  StreifenGeometrie streifen;  // without the window's margin
};

// The profile of a panel `Breite` pixels wide on a screen of the given twips per pixel (which fit
// the grid to whole screen pixels).
Panelprofil Profil(Int16 Breite, float TwipsProPixelX, float TwipsProPixelY);

}  // namespace pym
