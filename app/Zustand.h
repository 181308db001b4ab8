#pragma once
// What the `state` command prints: a snapshot of the control as an operator and an acceptance test
// see it, taken through the control's read access, then written as one line of JSON.
#include <string>
#include <vector>

namespace pym {
class PYMShiftSelect;
class Steuerelement;
}

namespace pym::panel {

struct Zustand {
  struct Eintrag {
    std::string text;
    bool markiert = false;
  };
  struct Monat {
    int monat = 0, jahr = 0, zellen = 0;
    std::vector<int> schichtTage;
  };
  float streifenLinks = 0;   // strip Left, twips
  int mittigeSeite = 0;      // page centred in the window to the pixel, 0 for none
  int gewaehlteSeite = 0, gewaehlteTaste = 0;
  std::string DatumStr, ErgebnisOrdner, datum;
  std::vector<Eintrag> schichten;  // the visible shift entries, in order
  bool ok = false, bewegt = false;
  int fehler = 0;                  // ErrAnzahl
  std::vector<std::string> monatsTitel;  // page 1 first
  std::vector<Monat> monate;             // page 1 first
};

Zustand zustandVon(const Steuerelement& steuerelement);
Zustand zustandVon(const PYMShiftSelect& steuerelement);

// `state {...}` without a line end.
std::string zustandsZeile(const Zustand& z);

}  // namespace pym::panel
