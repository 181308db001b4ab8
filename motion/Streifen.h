#pragma once
// What the motion members look up afresh at each use: the strip, the window, page 1, the motion
// timer, the strip geometry and the toolkit's pending events. A missing object is a run-time failure
// of the step that needs it.
#include "calendar/Oberflaeche.h"
#include "global/MGlobal.h"
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "motion/Zonen.h"
#include "platform/Dienste.h"

namespace pym {

inline Bildfeld& Streifen(const Bewegung& b) { return vorhanden(b.k.o.HauptPic); }
inline Bildfeld& Fenster(const Bewegung& b) { return vorhanden(b.k.o.FensterPic); }
inline Zeitgeber& Bewegungstimer(const Bewegung& b) { return vorhanden(b.k.o.TimerBewegung); }

// Geometry without the margin; `Rand` needs page 1 and may fail on its own.
inline StreifenGeometrie Geometrie(const Bewegung& b) {
  return {b.SeitenBreite, b.SeitenAbstand, b.Vorlauf, 0.0F};
}
inline float Rand(const Bewegung& b) {
  return MittigerRand(Fenster(b).width(), b.k.o.KalenderPic(100).width());
}

inline std::int32_t Tickzahl() {
  // The counter is read as the signed 32-bit value the tick arithmetic works with.
  return static_cast<std::int32_t>(vorhanden(dienste().zeit).GetTickCount());
}
inline void AusstehendeEreignisse() { vorhanden(dienste().zeit).DoEvents(); }

}  // namespace pym
