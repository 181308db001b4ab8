// Pointer events of the month pages: press feedback on a day key, and the end of a press that is
// a tap (select the day, possibly on the neighbouring month's page) or not.
#include "calendar/Kalender.h"
#include "core/Prozedur.h"
#include "motion/Bewegung.h"
#include "motion/Streifen.h"

namespace pym {

void Bewegung::KalenderPic_MouseDown(Int16 Index, float X, float Y) {
  Prozedur p("KalenderPic_MouseDown");
  p([&] { MausRunter(Index, streifen.seitenLeft(Index) + X); });
  p([&] { GedrueckteTaste = WelcheTaste(k.raster, Index, X, Y); });
  p([&] {
    const Int16 seite = Index / 100;
    if (ZeigtDruck(k.monate(), k.auswahl(), seite, GedrueckteTaste))
      k.ansicht().TasteZeichnen({seite, GedrueckteTaste, Tastenbild::Gedrueckt});
  });
}

void Bewegung::KalenderPic_MouseMove(Int16 Index, float X) {
  Prozedur p("KalenderPic_MouseMove");
  p([&] { MausBewegen(Index, streifen.seitenLeft(Index) + X); });
}

void Bewegung::KalenderPic_MouseUp(Int16 Index, float X, float Y) {
  Prozedur p("KalenderPic_MouseUp");
  Int16 taste = p.wert(Int16(0), [&] { return WelcheTaste(k.raster, Index, X, Y); });
  p([&] { KalenderPic_MausHoch(Index, taste); });
  p([&] { MausRauf(Index, streifen.seitenLeft(Index) + X); });
}

// Tells a tap from the end of a drag; what a tap selects is the selection's to decide.
void Bewegung::KalenderPic_MausHoch(Int16 Index, Int16& Taste) {
  Prozedur p("KalenderPic_MausHoch");
  const Tippfolge ohneTippen{false, k.auswahl(), {}, false, Blaettern::Nicht};
  const Tippfolge f = p.wert(ohneTippen, [&] {
    return Tippen(k.monate(), k.auswahl(), Index / 100, GedrueckteTaste, Taste);
  });
  k.TippfolgeZeigen(p, f);
  if (f.blaettern == Blaettern::Zurueck) p([&] { TasteZurueck_Click(Index); });
  if (f.blaettern == Blaettern::Vor) p([&] { TasteVor_Click(Index); });
  if (f.getippt) return;
  p([&] {
    GedrueckteTaste = 0;
    Taste = 0;
  });
  p([&] {
    if (!Verschoben) {
      LetztesX = 0;
      MausRGX = 0;
      HauptPicLinks = 0;
    }
  });
}

}  // namespace pym
