// Paging: centre one page at once, and the forward and back keys of every page.
#include "core/Prozedur.h"
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "motion/Streifen.h"

namespace pym {

void Bewegung::PositionierenKalender(Int16& SeitenNr) {
  Eingabe(Zeigereingabe::Zentrieren, SeitenNr, 0.0F);
}

void Bewegung::Zentrieren(Int16 SeitenNr) {
  Prozedur p("PositionierenKalender");
  ++Eingriffe;
  p([&] { ZugBeenden(); });
  p([&] { Bewegungstimer(*this).setEnabled(false); });
  p([&] { AktSeite = SeitenNr; });
  p([&] {
    const Int16 seite = Int16(100) * SeitenNr;
    ZielLinks = MittigerRand(streifen.fensterBreite(), streifen.seitenBreite(seite)) -
                streifen.seitenLeft(seite);
  });
  p([&] { streifen.setLeft(ZielLinks); });
}

void Bewegung::TasteVor_Click(Int16 Index) {
  Prozedur p("TasteVor_Click");
  p([&] {
    const float seite = static_cast<float>(Index.wert()) / 100.0F;
    if (seite > 1.0F) {
      AktSeite = Int16::gerundet(seite - 1.0F);
      PositionierenKalender(AktSeite);
    }
  });
}

void Bewegung::TasteZurueck_Click(Int16 Index) {
  Prozedur p("TasteZurueck_Click");
  p([&] {
    const float seite = static_cast<float>(Index.wert()) / 100.0F;
    if (seite < 6.0F) {
      AktSeite = Int16::gerundet(seite + 1.0F);
      PositionierenKalender(AktSeite);
    }
  });
}

}  // namespace pym
