// Pointer tracking on the strip: press, drag beyond the 4-pixel threshold, release into the glide.
// The pages forward their pointer events here with X converted to the strip's frame.
#include <charconv>
#include <cstdint>
#include <string>

#include "global/MGlobal.h"
#include "motion/Bewegung.h"

namespace pym {

namespace {

// Plain decimal text of a number for the progress text of a report: no exponent, no padding.
std::string Zahl(float wert) {
  char puffer[64];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
  return std::string(puffer, r.ptr);
}

}  // namespace

void Bewegung::MausRunter(Int16 Index, float X) { Eingabe(Zeigereingabe::Druecken, Index, X); }
void Bewegung::MausBewegen(Int16 Index, float X) { Eingabe(Zeigereingabe::Bewegen, Index, X); }
void Bewegung::MausRauf(Int16 Index, float X) { Eingabe(Zeigereingabe::Loslassen, Index, X); }

void Bewegung::Druecken(Int16 /*Index*/, float X) {
  Prozedur p(umgebung_, "MausRunter");
  ++Eingriffe;
  p([&] { oberflaeche_.timer().setEnabled(false); });
  p([&] { HauptPicLinks = oberflaeche_.left(); });
  p([&] {
    MausRGX = oberflaeche_.left() + X;
    LetztesX = MausRGX;
  });
  // A press during a glide drags at once and keeps the direction and start of the drag it continues.
  // A press at rest starts a drag of its own: a glide that paging cut short left its direction
  // behind, and a drag the same way would measure its release speed from that earlier start.
  p([&] {
    if (!Verschoben) Richtung = 0;
  });
  p([&] { Uebergehen(Verschoben ? Geste::Ziehen : Geste::Gedrueckt); });
}

void Bewegung::Ziehen(Int16 Index, float X) {
  Prozedur p(umgebung_, "MausBewegen");
  struct Stand {
    float XAkt, Diff;
  };
  const Stand stand = p.wert(Stand{0.0F, 0.0F}, [&] {
    const float x = oberflaeche_.left() + X;
    return Stand{x, MausRGX - x};
  });
  const float XAkt = stand.XAkt, Diff = stand.Diff;
  p([&] {
    const float schwelle = 4.0F * umgebung_.dienste.twipsProPixelX;
    if ((Diff < -schwelle && !Verschoben) || Diff > schwelle) {
      Uebergehen(Geste::Ziehen);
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
      HauptPicLinks = oberflaeche_.left();
      MausRGX = XAkt;
      LetztesX = XAkt;
      BTime = oberflaeche_.tickzahl();
    };
    if (XAkt < LetztesX && Richtung != -1)
      wende(-1);
    else if (XAkt > LetztesX && Richtung != 1)
      wende(1);
  });
  p([&] {
    const float links = BeschleunigungUndPosition(XAkt, true);
    oberflaeche_.setLeft(links);
  });
}

// Reports of the release always carry its progress text, empty until the first mark.
void Bewegung::Aufheben(float /*X*/) {
  Prozedur p(umgebung_, "MausRauf");
  ++Eingriffe;
  p.setFortschritt("");
  p([&] { Uebergehen(Geste::Ruhe); });
}

void Bewegung::Ausgleiten(float X) {
  Prozedur p(umgebung_, "MausRauf");
  const std::uint32_t eingriffe = ++Eingriffe;
  p.setFortschritt("");
  p([&] { Uebergehen(Geste::Gleiten); });
  const std::int32_t iTime = p.wert(std::int32_t{0}, [&] { return oberflaeche_.tickzahl(); });
  p([&] {
    p.setFortschritt("a " + Zahl(oberflaeche_.left()) + " X=" + Zahl(X) +
                     " MausRGX=" + Zahl(MausRGX) + " iTime=" + std::to_string(iTime) +
                     " BTime=" + std::to_string(BTime));
  });
  const float ZeitDiff = p.wert(1.0F, [&] {
    // The counter wraps after 49.7 days (and reads negative after 24.9): the difference modulo
    // 2^32 is the time that really passed, also across either boundary.
    const std::uint32_t d = static_cast<std::uint32_t>(iTime) - static_cast<std::uint32_t>(BTime);
    return d != 0 ? static_cast<float>(d) : 1.0F;
  });
  p([&] {
    p.setFortschritt("b " + Zahl(oberflaeche_.left()) + " X=" + Zahl(X) +
                     " MausRGX=" + Zahl(MausRGX) + " ZeitDiff=" + Zahl(ZeitDiff));
  });
  const float V = p.wert(0.0F, [&] {
    return -(oberflaeche_.left() + X - MausRGX) * VerhaeltnisPixelMaus / ZeitDiff;
  });
  p.setFortschritt("c");
  p([&] { Richtung = 0; });
  p.setFortschritt("d");
  const float Faktor = p.wert(0.0F, [&] { return BeschleunigungUndPosition(1, false); });
  // Input handled while the zone factor let events through owns the strip now (a press drags on,
  // a centring rests): the release must not set the glide going.
  if (Eingriffe != eingriffe) return;
  p.setFortschritt("e");
  p([&] {
    const float federn = 54.0F * umgebung_.global.KorrX * Faktor;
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

void Bewegung::HauptPic_MouseDown(float X) {
  Prozedur p(umgebung_, "HauptPic_MouseDown");
  p([&] { MausRunter(0, X); });
}

void Bewegung::HauptPic_MouseMove(float X) {
  Prozedur p(umgebung_, "HauptPic_MouseMove");
  p([&] { MausBewegen(0, X); });
}

void Bewegung::HauptPic_MouseUp(float X) {
  Prozedur p(umgebung_, "HauptPic_MouseUp");
  p([&] { MausRauf(0, X); });
}

}  // namespace pym
