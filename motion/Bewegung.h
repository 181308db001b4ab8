#pragma once
// The page strip in its window and everything that moves it: geometry and tuning values, the pointer
// and motion state, the drag through the zone model, the glide timer, paging, and pointer tracking.
// Motion sees its environment (strip, window, pages, timer, ticks, pending events) and tells the
// calendar of presses and taps; its values are its own, changed only through the calls below.
#include <cstdint>
#include <string>

#include "core/Int16.h"
#include "core/Prozedur.h"
#include "motion/Bewegungsumgebung.h"
#include "global/Umgebung.h"
#include "motion/Geste.h"
#include "motion/Gleiten.h"
#include "motion/Tippziel.h"
#include "motion/Zonen.h"
#include "platform/Textfeld.h"

namespace pym {

// The three tuning fields' values: the release speed beyond which the strip glides freely, the
// acceleration of that glide, and strip twips per pointer twip.
struct Abstimmung {
  float GrenzwertFliessen = 0, BeschleunigungLoslassen = 0, VerhaeltnisPixelMaus = 0;
};

// Motion's values under the names the panel's other software gives them; a created control's are
// these defaults.
struct Bewegungswerte {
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
};

class Bewegung : private Bewegungswerte {
 public:
  Bewegung(Umgebung& umgebung, Bewegungsumgebung& oberflaeche, Tippziel& tippziel)
      : umgebung_(umgebung), oberflaeche_(oberflaeche), tippziel_(tippziel) {}

  // Stops the motion as steps of `p`: the timer off, then the pointer, motion, paging and tick
  // values back to a created control's (a pointer still held keeps its press); the geometry and
  // tuning values stay. The one reset, at every Init and Start.
  void Anhalten(Prozedur& p);
  // The strip geometry (its margin is measured from the window when needed) and the tuning values.
  void Einrichten(const StreifenGeometrie& g);
  void Abstimmen(const Abstimmung& a);
  StreifenGeometrie Geometrie() const { return {SeitenBreite, SeitenAbstand, Vorlauf, 0.0F}; }

  // The pointer on a page (X, Y in the page's frame) and on the strip (X in its frame), and a tick
  // of the motion timer.
  void KalenderPic_MouseDown(Int16 Index, float X, float Y);
  void KalenderPic_MouseMove(Int16 Index, float X);
  void KalenderPic_MouseUp(Int16 Index, float X, float Y);
  void HauptPic_MouseDown(float X);
  void HauptPic_MouseMove(float X);
  void HauptPic_MouseUp(float X);
  void TimerBewegung_Timer();

  // Centres page SeitenNr (1..6) at once, and the paging keys of page Index (100..600).
  void PositionierenKalender(Int16& SeitenNr);
  void TasteVor_Click(Int16 Index);
  void TasteZurueck_Click(Int16 Index);
  // Ends the glide under way at once where its ticks would have ended it.
  void GleitenVollenden();
  // A tuning field's text changed: its leading number becomes the value (a missing field fails
  // the step, 91).
  void Text1_Change(const Textfeld* feld);
  void Text2_Change(const Textfeld* feld);
  void Text3_Change(const Textfeld* feld);

  bool gleitet() const { return Zustand == Geste::Gleiten; }
  bool mausUnten() const { return MausUnten; }
  const Streifenlage& lage() const { return oberflaeche_; }
  // The page the keys act on: the page the strip stands on, or the one its glide comes to rest on.
  // Reports "Tastenseite"; 0 when the strip cannot be read.
  Int16 Tastenseite() const;

 private:
  friend class Bewegungseinblick;  // the tests' view of the values and steps

  void Zuruecksetzen();
  float Rand() const;
  // The tick's values, and the page the glide under way comes to rest on.
  Gleitstand Stand() const;
  void Uebernehmen(const Gleitstand& s);
  Int16 Einrastziel() const;
  Gleitfenster Fenster() const;

  // Drag step (Bewegen true: new strip Left) or zone factor (Bewegen false).
  float BeschleunigungUndPosition(float X, bool Bewegen);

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

  Umgebung& umgebung_;  // the screen values and where a failed step is reported
  Bewegungsumgebung& oberflaeche_;
  Tippziel& tippziel_;
};

// The number at the start of a tuning field's text: blanks ignored, full stop as decimal point,
// reading stops at the first character that cannot belong to the number; none gives 0.
float FuehrendeZahl(const std::string& text);

}  // namespace pym
