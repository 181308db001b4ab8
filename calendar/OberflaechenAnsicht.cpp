/*
 * Carries the calendar's display decisions to the child objects. It remembers nothing about what
 * is shown: for the entry marks and the OK key it reads the object's present colour or switch and
 * writes only on a difference.
 */
#include "calendar/OberflaechenAnsicht.h"

#include "calendar/Kalender.h"

namespace pym {

void OberflaechenAnsicht::TasteZeichnen(const Tastenzeichnung& z) {
  // Pages 1..6 sit at control indexes 100..600, so page 3 is drawn at 300.
  const Int16 index = z.Seite * Int16(100);
  switch (z.bild) {
    case Tastenbild::Gedrueckt: ZeichneTaste(k_, index, z.Taste, true, kHellgrau, false); break;
    case Tastenbild::DruckZurueck: ZeichneTaste(k_, index, z.Taste, false, kHellgrau, false); break;
    // Differs from DruckZurueck only in the fill flag, which Markiert sets too.
    case Tastenbild::Abgewaehlt: ZeichneTaste(k_, index, z.Taste, false, kHellgrau, true); break;
    case Tastenbild::Markiert: ZeichneTaste(k_, index, z.Taste, true, kHellblau, true); break;
  }
}

// A missing caption throws here, so the caller's step fails.
void OberflaechenAnsicht::Datum(const std::string& text) { vorhanden(o_.DatumInd).setText(text); }

void OberflaechenAnsicht::EintragText(Int16 eintrag, const std::string& zeit) {
  o_.ZeitInd(eintrag).setText(zeit);
}

void OberflaechenAnsicht::EintragMarkiert(Int16 eintrag, bool markiert) {
  // Written only when it changes: the entries repaint on every write.
  VWSIndex& e = o_.ZeitInd(eintrag);
  const Farbe f = markiert ? kHellblau : kHellgrau;
  if (e.backColor() != f) e.setBackColor(f);
}

void OberflaechenAnsicht::EintragSichtbar(Int16 eintrag, bool sichtbar) {
  o_.ZeitInd(eintrag).setVisible(sichtbar);
}

void OberflaechenAnsicht::OK(bool an) {
  // The key's two switches move together; Enabled tells the current state.
  Taste& ok = vorhanden(o_.TasteOK);
  if (an != ok.enabled()) {
    ok.setEnabled(an);
    ok.setBildAktiv(an);
  }
}

}  // namespace pym
