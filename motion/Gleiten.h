#pragma once
// The decisions of one tick of the glide timer, as plain functions of the motion state: when the
// free glide ends, how hard a braking zone brakes, the push that revives a stalled strip, whether
// the strip goes on, reverses or snaps, and where it snaps to.
#include "core/Int16.h"
#include "motion/Zonen.h"

namespace pym {

// The free glide ends when it has slowed below 100 twips per tick, or when the oldest page's left
// edge has come into the window or the newest page's left edge has left it.
bool FreiesGleitenEndet(float Geschwindigkeit, float StreifenLinks, const StreifenGeometrie& g);

// A braking factor (between −1 and 1) brakes harder the more often the motion has reversed; a
// factor of magnitude 1 or more is returned unchanged.
float Bremsfaktor(float F, Int16 Wendungen);

// A strip that has almost stopped (|Geschwindigkeit| < 1) is pushed at 100 twips per tick against
// its direction.
void StillstandSchieben(float& Geschwindigkeit, Int16& Richtung);

enum class GleitSchritt { Weiter, Wenden, Einrasten };

// What the tick does after moving the strip: keep going, reverse (and keep going), or snap.
GleitSchritt Entscheide(float Geschwindigkeit, float Rest, Int16 Wendungen, bool PlatzGewechselt,
                        float FensterBreite, float KorrX);

// The snapped position n (0..5, page 6 − n centred) and the strip's Left there, on whole pixels.
Int16 EinrastPlatz(float HauptPicLinks, float Periode);
float EinrastLinks(Int16 n, const StreifenGeometrie& g, float TwipsProPixelX);

// What the tick reads and writes besides the timer: the strip's Left as placed and the glide's
// values kept between ticks.
struct Gleitstand {
  float Links = 0, HauptPicLinks = 0, Geschwindigkeit = 0;
  bool Fliessen = false, PlatzGewechselt = false;
  Int16 Richtung, LetzterPlatz, Wendungen;
};

// The panel values a tick reads.
struct Gleitfenster {
  StreifenGeometrie g;
  float FensterBreite, KorrX, TwipsProPixelX;
};

// The start of a tick: the free glide may end.
void FreiesGleitenPruefen(Gleitstand& s, const StreifenGeometrie& g);
// The rest of the tick, given the zone factor (read while the glide is not free): brake, push, move
// (no further than the rubber band), then go on, reverse or snap.
GleitSchritt GleitTakt(Gleitstand& s, float Zonenfaktor, const Gleitfenster& w);
// Where a glide from `s` comes to rest: its ticks played to the snap.
Gleitstand Endstand(Gleitstand s, const Gleitfenster& w);

}  // namespace pym
