#pragma once
// The gesture as an explicit state. Each state stands for one combination of the pointer and motion
// flags, which stay the data the rules read; a transition sets the state and its flags together.
#include <array>
#include <cstdint>

namespace pym {

enum class Geste : std::uint8_t {
  Ruhe,       // pointer up, no drag: a press starts afresh
  Gedrueckt,  // pointer down, not (yet) beyond the 4-pixel threshold: may still be a tap
  Ziehen,     // pointer down, the strip follows it
  Gleiten,    // pointer up after a drag, until the snap onto a page or a centring
};

enum class Zeigereingabe : std::uint8_t { Druecken, Bewegen, Loslassen, Takt, Zentrieren };

// The flags of a state: MausUnten and Verschoben.
struct Gestenflags {
  bool MausUnten, Verschoben;
};
constexpr Gestenflags FlagsDer(Geste g) {
  return {g == Geste::Gedrueckt || g == Geste::Ziehen, g == Geste::Ziehen || g == Geste::Gleiten};
}

const char* Name(Geste g);

// What runs for an input in a state, and the states it may leave behind: `nach`, or `oder` where
// the data decide (the threshold, the snap).
enum class Gestenschritt : std::uint8_t {
  Nichts,
  Druecken,    // MausRunter: stop the glide, note the press
  Ziehen,      // MausBewegen: threshold, reversal, drag step
  Aufheben,    // MausRauf without a drag
  Ausgleiten,  // MausRauf after a drag: release speed, then the first glide tick
  Takt,        // TimerBewegung_Timer
  Zentrieren,  // PositionierenKalender
};

struct Gestenregel {
  Geste von;
  Zeigereingabe ein;
  Gestenschritt schritt;
  Geste nach, oder;
};

// The transition table: one rule for every state and input.
extern const std::array<Gestenregel, 20> kGestenregeln;
const Gestenregel& RegelFuer(Geste von, Zeigereingabe ein);

}  // namespace pym
