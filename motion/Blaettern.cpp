// Paging: centre one page at once, and the forward and back keys of every page.
#include "core/Prozedur.h"
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "motion/Streifen.h"

namespace pym {

void Bewegung::PositionierenKalender(Int16& SeitenNr) {
  Prozedur p("PositionierenKalender");
  p([&] { Verschoben = false; });
  p([&] { Bewegungstimer(*this).setEnabled(false); });
  p([&] { AktSeite = SeitenNr; });
  p([&] {
    Bildfeld& seite = k.o.KalenderPic(Int16(100) * SeitenNr);
    ZielLinks = MittigerRand(Fenster(*this).width(), seite.width()) - seite.left();
  });
  p([&] { Streifen(*this).setLeft(ZielLinks); });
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
