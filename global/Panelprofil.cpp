#include "global/Panelprofil.h"

#include <algorithm>
#include <cmath>

#include "core/Laufzeitfehler.h"

namespace pym {

namespace {

constexpr int kDesignBreite = 1280;

float teile(float zaehler, Int16 nenner) {
  if (nenner == 0) throw Laufzeitfehler::DivisionDurchNull();
  return zaehler / static_cast<float>(nenner.wert());
}

// The panel height of each width with its own design; any other width is a 4:3 panel, whose height
// is three quarters of its width.
float panelHoehe(Int16 breite) {
  if (breite == 800) return 600.0F;
  if (breite == 1024) return 768.0F;
  if (breite == 1280) return 1024.0F;
  return 0.75F * static_cast<float>(breite.wert());
}

// The design grid fitted to the panel like a placed object: int(value × factor ÷ raster) whole
// pixels. On the design panel objects are not scaled, whatever the screen's twips per pixel, so the
// grid keeps its design values there and still fills the unscaled page exactly.
Int16 rasterwert(Int16 breite, Int16 twips, float faktor, float twipsProPixel) {
  if (breite == kDesignBreite) return twips;
  const double raster = static_cast<double>(twipsProPixel) * twipsProPixel / 15;
  return Int16::abgerundet(twips.wert() * faktor / raster) * Int16::gerundet(twipsProPixel);
}

}  // namespace

Korrektur Korrekturen(Int16 Aufloesung, Int16 DesignBreite) {
  Int16 DesignHoehe = 0;
  if (DesignBreite == 800) DesignHoehe = 600;
  else if (DesignBreite == 1024) DesignHoehe = 768;
  else if (DesignBreite == 1280) DesignHoehe = 1024;
  return {teile(static_cast<float>(Aufloesung.wert()), DesignBreite),
          teile(panelHoehe(Aufloesung), DesignHoehe)};
}

Panelprofil Profil(Int16 Breite, float TwipsProPixelX, float TwipsProPixelY) {
  Panelprofil p;
  p.breite = Breite;
  p.hoehe = panelHoehe(Breite);
  p.korr = Korrekturen(Breite, kDesignBreite);
  const float kx = p.korr.x, ky = p.korr.y;
  const bool klein = Breite == 800;
  if (klein) {
    p.tastenOben = 660;
    p.tastenBreite = 585;
    p.tastenHoehe = 540;
    p.tastenAbstand = 45;
    // The shift list keeps a fixed width.
    p.listenBreite = 2625.0F;
  } else {
    // Unscaled, the 1280 grid would run past the right and bottom edges of the scaled page on a
    // 1024 panel and hide two weekday columns and two weeks.
    p.tastenOben = rasterwert(Breite, 1140, ky, TwipsProPixelY);
    p.tastenBreite = rasterwert(Breite, 960, kx, TwipsProPixelX);
    p.tastenHoehe = rasterwert(Breite, 960, ky, TwipsProPixelY);
    p.tastenAbstand = rasterwert(Breite, 45, kx, TwipsProPixelX);
  }
  // The design's 2 pixels scaled and rounded, never below 1.
  p.rahmenBreite = std::max(1, static_cast<int>(std::lround(2.0 * kx)));
  // The page period never falls short of the scaled page, so that on a wider panel the pages do
  // not overlap.
  const float faktor = klein ? kx : std::max(1.0F, kx);
  p.streifen = {6990 * faktor, 300 * faktor, 3000 * faktor, 0.0F};
  if (faktor > 1.0F) {
    // Wider than the design, page, gap and lead-in are cut to whole pixels as the grid is: every
    // page then lies on a whole pixel of the strip, and a glide, which stops the strip on a whole
    // pixel, centres a page exactly where paging does.
    const auto ganz = [&](Int16 twips) {
      return static_cast<float>(rasterwert(Breite, twips, faktor, TwipsProPixelX).wert());
    };
    p.streifen = {ganz(6990), ganz(300), ganz(3000), 0.0F};
  }
  return p;
}

}  // namespace pym
