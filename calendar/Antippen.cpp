#include "calendar/Antippen.h"

#include "core/Prozedur.h"

namespace pym {

namespace {

constexpr Int16 kLinks = 1;  // the left button, no shift keys

}  // namespace

void TagAntippen(const Kalender& k, Int16 Seite, Int16 Taste) {
  Prozedur p(k.umgebung, "TagAntippen");
  p([&] {
    const TastenRechteck r = k.raster.rechteck(Taste);
    const float x = (static_cast<float>(r.x1.wert()) + static_cast<float>(r.x2.wert())) / 2.0F;
    const float y = (static_cast<float>(r.y1.wert()) + static_cast<float>(r.y2.wert())) / 2.0F;
    Bildfeld& seite = k.o.KalenderPic(Seite * Int16(100));
    // Copies: the release may reload the page's handlers (a host's Ergebnis slot, a new Start).
    const MausEreignis runter = seite.MouseDown, rauf = seite.MouseUp;
    if (runter) runter(kLinks, 0, x, y);
    if (rauf) rauf(kLinks, 0, x, y);
  });
}

void EintragAntippen(const Kalender& k, Int16 Index) {
  Prozedur p(k.umgebung, "EintragAntippen");
  p([&] {
    if (Index < 1 || Index > k.TagesAnzahl()) return;
    VWSIndex& eintrag = k.o.ZeitInd(Index);
    if (!eintrag.visible()) return;
    const MausEreignis rauf = eintrag.MouseUp;
    if (rauf) rauf(kLinks, 0, eintrag.widthTwips() / 2.0F, eintrag.heightTwips() / 2.0F);
  });
}

}  // namespace pym
