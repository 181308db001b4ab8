#pragma once
#include <cstdint>

namespace pym {

// Colours travel as 0x00BBGGRR, red in the lowest byte, as the panel's other software writes them.
using Farbe = std::uint32_t;

inline constexpr Farbe kHellgrau = 0xC0C0C0;
inline constexpr Farbe kHellblau = 0xFF8080;
inline constexpr Farbe kGrau = 0x808080;
inline constexpr Farbe kWeiss = 0xFFFFFF;
inline constexpr Farbe kSchwarz = 0x000000;
inline constexpr Farbe kTrennlinie = 0xE0E0E0;
inline constexpr Farbe kMaske = 0xFFFF00;  // transparent colour of the key pictures

constexpr int rotVon(Farbe f) { return static_cast<int>(f & 0xFF); }
constexpr int gruenVon(Farbe f) { return static_cast<int>((f >> 8) & 0xFF); }
constexpr int blauVon(Farbe f) { return static_cast<int>((f >> 16) & 0xFF); }
constexpr Farbe rgb(int r, int g, int b) {
  return static_cast<Farbe>(r & 0xFF) | static_cast<Farbe>(g & 0xFF) << 8 |
         static_cast<Farbe>(b & 0xFF) << 16;
}

}  // namespace pym
