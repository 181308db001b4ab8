// Paging: centre one page at once, the forward and back keys of every page, and the page the
// keyboard pages from.
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "motion/Zielseite.h"

namespace pym {

// Goes through the gesture table, so the current state decides which step runs.
void Bewegung::PositionierenKalender(Int16& SeitenNr) {
  Eingabe(Zeigereingabe::Zentrieren, SeitenNr, 0.0F);
}

void Bewegung::Zentrieren(Int16 SeitenNr) {
  Prozedur p(umgebung_, "PositionierenKalender");
  // Counted before anything moves, so a step that let this input through sees it was overtaken and
  // ends.
  ++Eingriffe;
  p([&] { ZugBeenden(); });
  // The timer stops before the strip is set, so no later tick carries it off the page.
  p([&] { oberflaeche_.timer().setEnabled(false); });
  p([&] { AktSeite = SeitenNr; });
  p([&] {
    const Int16 seite = Int16(100) * SeitenNr;
    // The strip's Left plus the page's Left within it must equal the centring margin.
    ZielLinks = MittigerRand(oberflaeche_.fensterBreite(), oberflaeche_.seitenBreite(seite)) -
                oberflaeche_.seitenLeft(seite);
  });
  p([&] { oberflaeche_.setLeft(ZielLinks); });
}

void Bewegung::TasteVor_Click(Int16 Index) {
  Prozedur p(umgebung_, "TasteVor_Click");
  p([&] {
    const float seite = static_cast<float>(Index.wert()) / 100.0F;
    // Index 300 leads to page 2; on page 1 the key does nothing.
    if (seite > 1.0F) {
      AktSeite = Int16::gerundet(seite - 1.0F);
      PositionierenKalender(AktSeite);
    }
  });
}

void Bewegung::TasteZurueck_Click(Int16 Index) {
  Prozedur p(umgebung_, "TasteZurueck_Click");
  p([&] {
    const float seite = static_cast<float>(Index.wert()) / 100.0F;
    // Page 6 is the last, so index 600 does nothing.
    if (seite < 6.0F) {
      AktSeite = Int16::gerundet(seite + 1.0F);
      PositionierenKalender(AktSeite);
    }
  });
}

Int16 Bewegung::Tastenseite() const {
  Prozedur p(umgebung_, "Tastenseite");
  return p.wert(Int16(0), [&] {
    // During a glide the destination counts, not the page passing by.
    if (Zustand == Geste::Gleiten) return Einrastziel();
    StreifenGeometrie g = Geometrie();
    // Geometrie() leaves the margin at 0, so it is measured here.
    g.Rand = Rand();
    return Zielseite(oberflaeche_.left(), g);
  });
}

}  // namespace pym
