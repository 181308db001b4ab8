// Pointer events of the month pages: press feedback on a day key, and the end of a press that is
// a tap (select the day, possibly on the neighbouring month's page) or not.
#include "motion/Bewegung.h"

namespace pym {

void Bewegung::KalenderPic_MouseDown(Int16 Index, float X, float Y) {
  Prozedur p(umgebung_, "KalenderPic_MouseDown");
  p([&] { MausRunter(Index, oberflaeche_.seitenLeft(Index) + X); });
  p([&] { GedrueckteTaste = tippziel_.TasteBei(Index, X, Y); });
  p([&] { tippziel_.DruckZeigen(Index / 100, GedrueckteTaste); });
}

void Bewegung::KalenderPic_MouseMove(Int16 Index, float X) {
  Prozedur p(umgebung_, "KalenderPic_MouseMove");
  p([&] { MausBewegen(Index, oberflaeche_.seitenLeft(Index) + X); });
}

void Bewegung::KalenderPic_MouseUp(Int16 Index, float X, float Y) {
  Prozedur p(umgebung_, "KalenderPic_MouseUp");
  Int16 taste = p.wert(Int16(0), [&] { return tippziel_.TasteBei(Index, X, Y); });
  p([&] { KalenderPic_MausHoch(Index, taste); });
  p([&] { MausRauf(Index, oberflaeche_.seitenLeft(Index) + X); });
}

// Tells a tap from the end of a drag; what a tap selects is the selection's to decide.
void Bewegung::KalenderPic_MausHoch(Int16 Index, Int16& Taste) {
  Prozedur p(umgebung_, "KalenderPic_MausHoch");
  const Tippfolge f = tippziel_.Tippen(p, Index / 100, GedrueckteTaste, Taste);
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
