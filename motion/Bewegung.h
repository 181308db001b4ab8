#pragma once
// The page strip in its window and everything that moves it: geometry and tuning values, the pointer
// and motion state, the drag through the zone model, the glide timer, paging, and pointer tracking.
#include <string>

#include "calendar/Kalender.h"
#include "core/Int16.h"

namespace pym {

struct Bewegung {
  explicit Bewegung(Kalender& kalender) : k(kalender) {}
  Kalender& k;

  // Strip geometry (twips) and tuning values.
  float SeitenBreite = 0, SeitenAbstand = 0, Vorlauf = 0;
  float GrenzwertFliessen = 0, BeschleunigungLoslassen = 0, VerhaeltnisPixelMaus = 0;

  // Pointer and motion state.
  float LetztesX = 0, MausRGX = 0, HauptPicLinks = 0;
  Int16 GedrueckteTaste;
  bool MausUnten = false, Verschoben = false;
  Int16 Richtung;
  std::int32_t BTime = 0;
  float Geschwindigkeit = 0;
  bool Fliessen = false;

  // Paging.
  Int16 AktSeite;
  float ZielLinks = 0;

  // Kept by the glide tick between its runs.
  bool PlatzGewechselt = false;
  Int16 LetzterPlatz;
  Int16 Wendungen;

  // Drag step (Bewegen true: new strip Left) or zone factor (Bewegen false).
  float BeschleunigungUndPosition(float X, bool Bewegen);
  void TimerBewegung_Timer();

  void PositionierenKalender(Int16& SeitenNr);
  void TasteVor_Click(Int16 Index);
  void TasteZurueck_Click(Int16 Index);

  void MausRunter(Int16 Index, float X);
  void MausBewegen(Int16 Index, float X);
  void MausRauf(Int16 Index, float X);
  void KalenderPic_MausHoch(Int16 Index, Int16& Taste);

  void KalenderPic_MouseDown(Int16 Index, float X, float Y);
  void KalenderPic_MouseMove(Int16 Index, float X);
  void KalenderPic_MouseUp(Int16 Index, float X, float Y);
  void HauptPic_MouseDown(float X);
  void HauptPic_MouseMove(float X);
  void HauptPic_MouseUp(float X);

  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
};

// The number at the start of a tuning field's text: blanks ignored, full stop as decimal point,
// reading stops at the first character that cannot belong to the number; none gives 0.
float FuehrendeZahl(const std::string& text);

}  // namespace pym
