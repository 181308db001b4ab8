// Pointer tracking on the strip: press, drag beyond the 4-pixel threshold, release into the glide.
// The pages forward their pointer events here with X converted to the strip's frame.
#include <charconv>
#include <cstdint>
#include <string>

#include "core/Prozedur.h"
#include "motion/Bewegung.h"
#include "motion/Streifen.h"

namespace pym {

namespace {

// Plain decimal text of a number for the progress text of a report: no exponent, no padding.
std::string Zahl(float wert) {
  char puffer[64];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
  return std::string(puffer, r.ptr);
}

}  // namespace

void Bewegung::MausRunter(Int16 /*Index*/, float X) {
  Prozedur p("MausRunter");
  p([&] { Bewegungstimer(*this).setEnabled(false); });
  p([&] { HauptPicLinks = Streifen(*this).left(); });
  p([&] {
    MausRGX = Streifen(*this).left() + X;
    LetztesX = MausRGX;
  });
  p([&] { MausUnten = true; });
}

void Bewegung::MausBewegen(Int16 Index, float X) {
  Prozedur p("MausBewegen");
  if (!MausUnten) return;
  float XAkt = 0.0F, Diff = 0.0F;
  p([&] {
    XAkt = Streifen(*this).left() + X;
    Diff = MausRGX - XAkt;
  });
  p([&] {
    const float schwelle = 4.0F * MGlobal().TwipsProPixelX;
    if ((Diff < -schwelle && !Verschoben) || Diff > schwelle) {
      Verschoben = true;
      if (Index != 0) {
        Int16 keine = 0;
        KalenderPic_MausHoch(Index, keine);
      }
    }
  });
  if (!Verschoben) return;
  p([&] {
    // A change of direction starts the measurement of the release speed afresh.
    auto wende = [&](Int16 r) {
      Richtung = r;
      HauptPicLinks = Streifen(*this).left();
      MausRGX = XAkt;
      LetztesX = XAkt;
      BTime = Tickzahl();
    };
    if (XAkt < LetztesX && Richtung != -1)
      wende(-1);
    else if (XAkt > LetztesX && Richtung != 1)
      wende(1);
  });
  p([&] {
    const float links = BeschleunigungUndPosition(XAkt, true);
    Streifen(*this).setLeft(links);
  });
}

void Bewegung::MausRauf(Int16 /*Index*/, float X) {
  Prozedur p("MausRauf");
  // Reports of the release always carry its progress text, empty until the first mark.
  p.setFortschritt("");
  p([&] { MausUnten = false; });
  if (Verschoben) {
    std::int32_t iTime = 0;
    float ZeitDiff = 1.0F, V = 0.0F, Faktor = 0.0F;
    p([&] { iTime = Tickzahl(); });
    p([&] {
      p.setFortschritt("a " + Zahl(Streifen(*this).left()) + " X=" + Zahl(X) +
                       " MausRGX=" + Zahl(MausRGX) + " iTime=" + std::to_string(iTime) +
                       " BTime=" + std::to_string(BTime));
    });
    p([&] {
      // The counter wraps after 49.7 days (and reads negative after 24.9): the difference modulo
      // 2^32 is the time that really passed, also across either boundary.
      const std::uint32_t d = static_cast<std::uint32_t>(iTime) - static_cast<std::uint32_t>(BTime);
      ZeitDiff = d != 0 ? static_cast<float>(d) : 1.0F;
    });
    p([&] {
      p.setFortschritt("b " + Zahl(Streifen(*this).left()) + " X=" + Zahl(X) +
                       " MausRGX=" + Zahl(MausRGX) + " ZeitDiff=" + Zahl(ZeitDiff));
    });
    p([&] { V = -(Streifen(*this).left() + X - MausRGX) * VerhaeltnisPixelMaus / ZeitDiff; });
    p.setFortschritt("c");
    p([&] { Richtung = 0; });
    p.setFortschritt("d");
    p([&] { Faktor = BeschleunigungUndPosition(1, false); });
    p.setFortschritt("e");
    p([&] {
      const float federn = 54.0F * MGlobal().KorrX * Faktor;
      if (V < -GrenzwertFliessen || V > GrenzwertFliessen) {
        Geschwindigkeit = -(federn + V * BeschleunigungLoslassen);
        Fliessen = true;
      } else {
        Fliessen = false;
        Geschwindigkeit = federn;
      }
    });
    p([&] { Richtung = Geschwindigkeit < 0.0F ? -1 : 1; });
    p([&] { TimerBewegung_Timer(); });
  }
  // The pointer went up in the first step. A press handled while the release let events through
  // (the zone factor, the first glide tick) has put it down again and owns the strip now; it must
  // keep dragging, so nothing here clears MausUnten a second time.
}

void Bewegung::HauptPic_MouseDown(float X) {
  Prozedur p("HauptPic_MouseDown");
  p([&] { MausRunter(0, X); });
}

void Bewegung::HauptPic_MouseMove(float X) {
  Prozedur p("HauptPic_MouseMove");
  p([&] { MausBewegen(0, X); });
}

void Bewegung::HauptPic_MouseUp(float X) {
  Prozedur p("HauptPic_MouseUp");
  p([&] { MausRauf(0, X); });
}

}  // namespace pym
