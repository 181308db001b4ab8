#pragma once
// A seeded sequence of what an operator and a host do to a running control, and a runner that plays
// it on a real control (tests/support/Panel.h) beside a model of what the host must receive and see
// (Archivmodell.h, Gleitmodell.h), comparing the two after every step and every timer tick. Any subsequence of a sequence can be played as well, which is what lets a
// failing sequence be shrunk to the few events that show the fault.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pym::test::soak {

enum class Art {
  DrueckenIrgendwo,  // press at (a, b) per mille of the control's width and height
  DrueckenTaste,     // press at day key b (1..42) of page a (0: the page in the window)
  Bewegen,           // move the pointer by (a, b) pixels, c milliseconds after the last event
  Loslassen,         // release where the pointer is
  TippenTaste,       // tap day key b of page a (0: the page in the window)
  TippenSchicht,     // tap shift entry a (1..9)
  TippenIrgendwo,    // tap at (a, b) per mille
  Ok,                // tap the OK key
  Esc,               // tap the Esc key
  Warten,            // a milliseconds of virtual time
  Ruhe,              // virtual time until the motion timer is off
  Sprache,           // the host switches the display language to kSprachen[a]
  Vorgabe,           // the host assigns preset kVorgaben[a], then Start
  Start,             // the host assigns Start again
  Init,              // the host assigns Init again, then Start
  Uhr,               // the clock moves: a picks how (a day, some weeks, to the month's end, back)
  Archiv,            // another program changes the archive: a picks add, remove, rewrite or
                     // make unreadable, b and c which file
};

struct Ereignis {
  Art art;
  int a = 0, b = 0, c = 0;
};

std::string beschreibung(const Ereignis& e);

// `anzahl` events from `saat`; the same seed always gives the same sequence.
std::vector<Ereignis> folge(std::uint64_t saat, int anzahl);

// Plays the events on a fresh control with the soak archive, the tick counter starting at
// `startTick`; the first broken invariant, with the number of the event after which it was seen,
// or none. After every step the host's view, the shift table (by the file-name rule) and, at rest,
// the centred page's pixels (by the drawing rules) are compared with the models; after the last,
// the archive must be byte for byte and in time what the soak wrote. `gesehen` (when given) counts what the run met, so a test can show its cases happened.
struct Verletzung {
  std::size_t ereignis;
  std::string was;
};
struct Gesehen {
  int gleitenVorhergesagt = 0, ergebnisse = 0, listen = 0, ueberDieGrenze = 0, monatswechsel = 0;
};
std::optional<Verletzung> abspielen(const std::vector<Ereignis>& folge, std::uint32_t startTick = 0,
                                    Gesehen* gesehen = nullptr);

// A short subsequence that still fails, found by deleting runs of events, halving the run length
// down to single events; `scheitert` replays a candidate.
std::vector<Ereignis> verkuerzen(std::vector<Ereignis> folge,
                                 const std::function<bool(const std::vector<Ereignis>&)>& scheitert);

}  // namespace pym::test::soak
