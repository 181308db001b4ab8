#pragma once
// Where the strip must be: the drag through the zone model and the glide after a release, played
// from the pointer positions and times the soak sends, with the motion's pure decision functions
// (zones, braking, stall push, go on / reverse / snap) and the snap target written from the rule.
// Positions are twips in one fixed frame (pointer pixels × 15); only differences of them matter.
#include <cstdint>
#include <vector>

#include "core/Int16.h"
#include "motion/Zonen.h"

namespace pym::test::soak {

struct Gleitzustand {
  float HauptPicLinks = 0, Links = 0, LetztesX = 0, MausRGX = 0, Geschwindigkeit = 0;
  bool MausUnten = false, Verschoben = false, Fliessen = false, PlatzGewechselt = false;
  Int16 Richtung, LetzterPlatz, Wendungen;
  std::int32_t BTime = 0;
};

class Gleitmodell {
 public:
  Gleitmodell(StreifenGeometrie g, float fensterBreite) : g_(g), fenster_(fensterBreite) {}

  Gleitzustand z;

  void druecken(float x, float links);
  void bewegen(float x, std::uint32_t jetzt);
  // The release; with a drag, the whole motion that follows, one strip Left per timer tick (the
  // first tick runs at once), ending with the snap. Empty without a drag.
  std::vector<float> loslassen(float x, std::uint32_t jetzt);
  // The release speed and the strip's distance from the oldest page at the last release.
  float V = 0, StreckeBeimLoslassen = 0;
  // The page (1..6) the last motion snapped onto.
  int Seite = 0;
  float periode() const { return g_.Periode(); }

 private:
  float faktor() const;
  bool tick();  // false: snapped

  StreifenGeometrie g_;
  float fenster_;
};

}  // namespace pym::test::soak
