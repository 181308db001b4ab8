// Pointer events of the month pages: press feedback on a day key, and the end of a press that is
// a tap (select the day, possibly on the neighbouring month's page) or not.
#include "calendar/Kalender.h"
#include "core/Prozedur.h"
#include "motion/Bewegung.h"
#include "motion/Streifen.h"

namespace pym {

namespace {

const MonatInfo& MonatDerSeite(const Kalender& k, Int16 seite) { return k.monate.Monate[seite - 1]; }

}  // namespace

void Bewegung::KalenderPic_MouseDown(Int16 Index, float X, float Y) {
  Prozedur p("KalenderPic_MouseDown");
  p([&] { MausRunter(Index, k.o.KalenderPic(Index).left() + X); });
  p([&] { GedrueckteTaste = WelcheTaste(k.raster, Index, X, Y); });
  p([&] {
    const Int16 seite = Index / 100;
    const bool gewaehlt =
        k.raster.GewaehlteSeite == seite && k.raster.GewaehlteTaste == GedrueckteTaste;
    if (GedrueckteTaste > 0 && GedrueckteTaste <= MonatDerSeite(k, seite).Anzahl && !gewaehlt)
      ZeichneTaste(k, Index, GedrueckteTaste, true, kHellgrau, false);
  });
}

void Bewegung::KalenderPic_MouseMove(Int16 Index, float X) {
  Prozedur p("KalenderPic_MouseMove");
  p([&] { MausBewegen(Index, k.o.KalenderPic(Index).left() + X); });
}

void Bewegung::KalenderPic_MouseUp(Int16 Index, float X, float Y) {
  Prozedur p("KalenderPic_MouseUp");
  Int16 taste;
  p([&] { taste = WelcheTaste(k.raster, Index, X, Y); });
  p([&] { KalenderPic_MausHoch(Index, taste); });
  p([&] { MausRauf(Index, k.o.KalenderPic(Index).left() + X); });
}

void Bewegung::KalenderPic_MausHoch(Int16 Index, Int16& Taste) {
  Prozedur p("KalenderPic_MausHoch");
  TastenRaster& r = k.raster;
  Int16 seite;
  Int16 kk;
  Int16 anzahl;
  p([&] {
    seite = Index / 100;
    kk = GedrueckteTaste;
    anzahl = MonatDerSeite(k, seite).Anzahl;
  });
  auto abwaehlen = [&] {
    p([&] {
      if (r.GewaehlteTaste > 0 && r.GewaehlteSeite > 0)
        ZeichneTaste(k, r.GewaehlteSeite * Int16(100), r.GewaehlteTaste, false, kHellgrau, true);
    });
  };
  auto markieren = [&] {
    p([&] { ZeichneTaste(k, r.GewaehlteSeite * Int16(100), r.GewaehlteTaste, true, kHellblau, true); });
  };
  auto druckZuruecknehmen = [&] {
    p([&] { ZeichneTaste(k, Index, GedrueckteTaste, false, kHellgrau, false); });
  };
  // The tapped day belongs to the neighbouring page `ziel`: select the same day there.
  auto nachbarWaehlen = [&](Int16 ziel, bool abwaerts) {
    abwaehlen();
    druckZuruecknehmen();
    Int16 tag;
    p([&] { tag = MonatDerSeite(k, seite).Tag[kk - 1]; });
    p([&] { r.GewaehlteSeite = ziel; });
    p([&] {
      const MonatInfo& m = MonatDerSeite(k, ziel);
      for (Int16 i = 1; i <= m.Anzahl; ++i) {
        const Int16 t = abwaerts ? m.Anzahl - i + 1 : i;
        if (m.Tag[t - 1] == tag) {
          r.GewaehlteTaste = t;
          break;
        }
      }
    });
    markieren();
    p([&] { KalenderTasteGedrueckt(k); });
  };

  if (kk == Taste && kk != 0 && kk <= anzahl) {
    // A tap: released on the key that was pressed.
    Int16 status = -1;
    p([&] { status = MonatDerSeite(k, seite).Status[kk - 1]; });
    if (seite == r.GewaehlteSeite && kk == r.GewaehlteTaste) return;
    if (status == 0 && kk <= 7 && seite < 6) {
      nachbarWaehlen(seite + Int16(1), true);
      p([&] { TasteZurueck_Click(Index); });
    } else if (status == 0 && kk > 28 && seite > 1) {
      nachbarWaehlen(seite - Int16(1), false);
      p([&] { TasteVor_Click(Index); });
    } else if (status == 0) {
      druckZuruecknehmen();
    } else {
      abwaehlen();
      p([&] {
        r.GewaehlteTaste = Taste;
        r.GewaehlteSeite = seite;
      });
      markieren();
      p([&] { KalenderTasteGedrueckt(k); });
    }
    return;
  }
  p([&] {
    if ((Index != r.GewaehlteSeite * Int16(100) || kk != r.GewaehlteTaste) && kk <= anzahl)
      ZeichneTaste(k, Index, kk, false, kHellgrau, false);
  });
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
