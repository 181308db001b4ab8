#pragma once
// Everything motion reaches outside itself: the strip and its window, the motion timer, the tick
// counter and the toolkit's pending events. Motion holds this and not the control's objects.
#include <cstdint>

#include "calendar/Oberflaeche.h"
#include "motion/Streifenlage.h"
#include "platform/Dienste.h"

namespace pym {

class Bewegungsumgebung : public Streifenlage {
 public:
  virtual Zeitgeber& timer() const = 0;
  // The tick counter, read as the signed 32-bit value the tick arithmetic works with.
  virtual std::int32_t tickzahl() const = 0;
  // Lets the events waiting in the toolkit run (a press, OK or Esc may arrive mid-motion).
  virtual void ausstehendeEreignisse() = 0;
};

// The control's own child objects, looked up afresh at each call, and the host's clock: a missing
// one fails the step that needs it (91, or 340 for a page).
class Oberflaechenumgebung final : public Bewegungsumgebung {
 public:
  Oberflaechenumgebung(const Oberflaeche& o, const Dienste& dienste) : o_(o), dienste_(dienste) {}
  float left() const override { return vorhanden(o_.HauptPic).leftTwips(); }
  void setLeft(float links) override { vorhanden(o_.HauptPic).setLeftTwips(links); }
  float fensterBreite() const override { return vorhanden(o_.FensterPic).widthTwips(); }
  bool seiteVorhanden(Int16 Index) const override { return o_.KalenderPic.existiert(Index); }
  float seitenLeft(Int16 Index) const override { return o_.KalenderPic(Index).leftTwips(); }
  float seitenBreite(Int16 Index) const override { return o_.KalenderPic(Index).widthTwips(); }
  Zeitgeber& timer() const override { return vorhanden(o_.TimerBewegung); }
  std::int32_t tickzahl() const override {
    return static_cast<std::int32_t>(vorhanden(dienste_.zeit).GetTickCount());
  }
  void ausstehendeEreignisse() override { vorhanden(dienste_.zeit).DoEvents(); }

 private:
  const Oberflaeche& o_;
  const Dienste& dienste_;
};

}  // namespace pym
