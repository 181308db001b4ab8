#pragma once
// The tests' view of motion: its values by reference and its inner steps, so that a test can set up
// a state the inputs would take long to reach, run one step and read back what it left. Only tests
// and benchmarks see it; the control reaches motion through its public calls alone.
#include <cstdint>

#include "motion/Bewegung.h"

namespace pym {

class Bewegungseinblick {
  Bewegung& b_;
  Bewegungswerte& w_;

 public:
  explicit Bewegungseinblick(Bewegung& b)
      : b_(b), w_(b), SeitenBreite(w_.SeitenBreite), SeitenAbstand(w_.SeitenAbstand),
        Vorlauf(w_.Vorlauf), GrenzwertFliessen(w_.GrenzwertFliessen),
        BeschleunigungLoslassen(w_.BeschleunigungLoslassen),
        VerhaeltnisPixelMaus(w_.VerhaeltnisPixelMaus), Zustand(w_.Zustand), LetztesX(w_.LetztesX),
        MausRGX(w_.MausRGX), HauptPicLinks(w_.HauptPicLinks), GedrueckteTaste(w_.GedrueckteTaste),
        MausUnten(w_.MausUnten), Verschoben(w_.Verschoben), Richtung(w_.Richtung), BTime(w_.BTime),
        Geschwindigkeit(w_.Geschwindigkeit), Fliessen(w_.Fliessen), AktSeite(w_.AktSeite),
        PlatzGewechselt(w_.PlatzGewechselt), LetzterPlatz(w_.LetzterPlatz),
        Wendungen(w_.Wendungen) {}

  // The values of a control's motion, to read.
  static const Bewegungswerte& werte(const Bewegung& b) { return b; }

  // The strip-frame pointer inputs and the steps the public calls are made of.
  void MausRunter(Int16 Index, float X) { b_.MausRunter(Index, X); }
  void MausBewegen(Int16 Index, float X) { b_.MausBewegen(Index, X); }
  void MausRauf(Int16 Index, float X) { b_.MausRauf(Index, X); }
  void TimerBewegung_Timer() { b_.TimerBewegung_Timer(); }
  void PositionierenKalender(Int16& SeitenNr) { b_.PositionierenKalender(SeitenNr); }
  void Uebergehen(Geste neu) { b_.Uebergehen(neu); }
  float BeschleunigungUndPosition(float X, bool Bewegen) {
    return b_.BeschleunigungUndPosition(X, Bewegen);
  }
  Gleitstand Stand() const { return b_.Stand(); }
  Gleitfenster Fenster() const { return b_.Fenster(); }
  Int16 Einrastziel() const { return b_.Einrastziel(); }

  float &SeitenBreite, &SeitenAbstand, &Vorlauf;
  float &GrenzwertFliessen, &BeschleunigungLoslassen, &VerhaeltnisPixelMaus;
  const Geste& Zustand;  // with its two flags, written by Uebergehen only
  float &LetztesX, &MausRGX, &HauptPicLinks;
  Int16& GedrueckteTaste;
  const bool &MausUnten, &Verschoben;
  Int16& Richtung;
  std::int32_t& BTime;
  float& Geschwindigkeit;
  bool& Fliessen;
  Int16& AktSeite;
  bool& PlatzGewechselt;
  Int16 &LetzterPlatz, &Wendungen;
};

}  // namespace pym
