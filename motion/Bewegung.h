#pragma once
// The page strip in its window and everything that moves it: geometry and tuning values, the pointer
// and motion state, the drag through the zone model, the glide timer, paging, and pointer tracking.
#include <string>

#include "calendar/Kalender.h"
#include "core/Int16.h"
#include "motion/Geste.h"
#include "motion/Gleiten.h"
#include "motion/Streifenlage.h"

namespace pym {

struct Bewegung {
  Bewegung(Kalender& kalender, Streifenlage& lage) : k(kalender), streifen(lage) {}
  Kalender& k;
  Streifenlage& streifen;

  // Strip geometry (twips) and tuning values.
  float SeitenBreite = 0, SeitenAbstand = 0, Vorlauf = 0;
  float GrenzwertFliessen = 0, BeschleunigungLoslassen = 0, VerhaeltnisPixelMaus = 0;

  // Pointer and motion state. MausUnten and Verschoben are the flags of the gesture state; only
  // Uebergehen writes the three.
  Geste Zustand = Geste::Ruhe;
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

  // Counts the inputs that take the strip over (press, release, centring). A step that lets events
  // through and sees it change has been overtaken by input handled there and ends at once.
  std::uint32_t Eingriffe = 0;

  // The pointer, motion, paging and tick values back to a created control's (a pointer still held
  // keeps its press): the geometry and tuning values stay, the gesture ends as ZugBeenden ends it.
  void Zuruecksetzen();
  // The tick's values, and the page the glide under way comes to rest on.
  Gleitstand Stand() const;
  void Uebernehmen(const Gleitstand& s);
  Int16 Einrastziel() const;
  // Ends the glide under way at once where its ticks would have ended it.
  void GleitenVollenden();
  Gleitfenster Fenster() const;

  // Drag step (Bewegen true: new strip Left) or zone factor (Bewegen false).
  float BeschleunigungUndPosition(float X, bool Bewegen);
  void TimerBewegung_Timer();

  void PositionierenKalender(Int16& SeitenNr);
  void TasteVor_Click(Int16 Index);
  void TasteZurueck_Click(Int16 Index);

  void MausRunter(Int16 Index, float X);
  void MausBewegen(Int16 Index, float X);
  void MausRauf(Int16 Index, float X);

  // Runs the step the transition table names for the input in the current state. Index and X are
  // the pointer's page and position (strip frame); for a centring Index is the page number.
  void Eingabe(Zeigereingabe ein, Int16 Index, float X);
  void Uebergehen(Geste neu);
  // The drag is over, the pointer stays where it is (a centring, a new Init).
  void ZugBeenden();

  // The steps of the table.
  void Druecken(Int16 Index, float X);
  void Ziehen(Int16 Index, float X);
  void Aufheben(float X);
  void Ausgleiten(float X);
  void Takt();
  void Zentrieren(Int16 SeitenNr);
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
