#pragma once
// The calendar's state and procedures: the property values the host set, the shift and month tables,
// the grid, the selection and the day list, and the child objects they are shown on.
#include <optional>
#include <string>

#include "archive/MonatTabelle.h"
#include "archive/SchichtTabelle.h"
#include "calendar/Auswahl.h"
#include "calendar/OberflaechenAnsicht.h"
#include "calendar/Oberflaeche.h"
#include "calendar/TastenRaster.h"
#include "core/Feld.h"
#include "core/Int16.h"
#include "global/StreifenGeometrie.h"
#include "platform/Farbe.h"
#include "global/Umgebung.h"
#include "platform/Zeit.h"

namespace pym {

class Prozedur;

// The stored property values and the members that belong to them.
struct Eigenschaften {
  Int16 AktuelleMaschine;
  std::string MaschinenBezeichnung;
  Int16 DatumFormat;
  std::string ArchivDir;
  std::string ArchivAppendix;
  bool Init = false;
  bool Start = false;
  std::string DatumStr;
  std::string ErgebnisOrdner;
  bool Beendet = false;
};

// The calendar's state: the shift table, the month table, today, the selection and the day list.
// Each changes only through the functions here, and what they show goes through the page view.
class Kalender {
 public:
  // Shown on the child objects.
  Kalender(Umgebung& umgebung_, Oberflaeche& oberflaeche, Eigenschaften& eigenschaften)
      : umgebung(umgebung_), o(oberflaeche), e(eigenschaften), ansicht_(eigeneAnsicht_) {}
  // Shown on another page view.
  Kalender(Umgebung& umgebung_, Oberflaeche& oberflaeche, Eigenschaften& eigenschaften,
           Seitenansicht& ansicht)
      : umgebung(umgebung_), o(oberflaeche), e(eigenschaften), ansicht_(ansicht) {}
  Kalender(const Kalender&) = delete;
  Kalender& operator=(const Kalender&) = delete;

  // The services, the screen values and the reports of the control the calendar belongs to.
  Umgebung& umgebung;
  // The child objects, for building and unloading the pages and for the strip's motion.
  Oberflaeche& o;
  Eigenschaften& e;
  TastenRaster raster;  // set by Init

  const SchichtTabelle& schichten() const { return schichten_; }
  const MonatTabelle& monate() const { return monate_; }
  const Datum& heute() const { return heute_; }
  const Auswahl& auswahl() const { return auswahl_; }
  Int16 TagesAnzahl() const { return tagesAnzahl_; }
  const Feld<SchichtInfo, 10>& TagesSchichten() const { return tagesSchichten_; }
  Seitenansicht& ansicht() { return ansicht_; }
  // While the last Start has left pages to be built later: the geometry that places them. Start
  // sets it; building the pages left and unloading them clear it.
  const std::optional<StreifenGeometrie>& ausstehend() const { return ausstehend_; }
  void Ausstehend(const std::optional<StreifenGeometrie>& lage) { ausstehend_ = lage; }

  // Init: today, the archive scan (unless `archivLesen` is false: the table stays) and the month
  // table, as steps of the caller's procedure.
  void Erfassen(Prozedur& p, const Datum& heute, bool archivLesen);
  // Whether page `seite` (1..6) is built; Start and the unloading of the pages set it.
  void SeiteErstellt(Int16 seite, bool erstellt) { monate_.Monate[seite - 1].Erstellt = erstellt; }

  // The preselection of a Start, as a step of the caller's procedure; the selection afterwards.
  Vorwahl Vorwaehlen(Prozedur& p);
  // Carries out what a tap decided, as steps of the caller's procedure: the key drawings, the new
  // selection, the day list. The paging it asks for is the caller's.
  void TippfolgeZeigen(Prozedur& p, const Tippfolge& f);
  // Date caption, day list and OK state for the selected day. Reports "KalenderTasteGedrückt". A
  // listing of the day says how many shifts were left out; the day's list shown again after a tap
  // on one of its entries (`neuGelistet` false) does not say it again.
  void KalenderTasteGedrueckt(bool neuGelistet = true);
  // A tap on shift entry Index (1..9) chooses that shift. Reports "ZeitInd_MouseUp".
  void ZeitInd_MouseUp(Int16 Index);
  // What an opening left goes: the folder of an earlier choice, the selection, the day list, OK
  // disabled. A Start runs it, and an Init before it unloads the pages.
  void Zuruecknehmen(Prozedur& p);

 private:
  friend struct KalenderInnen;  // the tests' way to a month table no date gives

  // Entries `erster`..9 of the day list hidden and unmarked.
  void EintraegeVerbergen(Prozedur& p, Int16 erster);
  // Where the scan looks: the archive properties as they are now.
  ArchivQuelle quelle() const { return {e.MaschinenBezeichnung, e.ArchivAppendix, e.ArchivDir}; }

  SchichtTabelle schichten_;
  MonatTabelle monate_;
  Datum heute_;
  Auswahl auswahl_;
  Feld<SchichtInfo, 10> tagesSchichten_;
  Int16 tagesAnzahl_;
  OberflaechenAnsicht eigeneAnsicht_{o, *this};
  Seitenansicht& ansicht_;
  std::optional<StreifenGeometrie> ausstehend_;
};

// Press, release, mark or unmark one day key. Reports "ZeichneTaste".
void ZeichneTaste(const Kalender& k, Int16 Seite, Int16 Taste, bool Gedrueckt, Farbe Farbe, bool Fuellen);

// Builds page Index (100..600) from the templates and paints its keys. Reports "ErstelleMonat".
void ErstelleMonat(Kalender& k, Int16 Index);

// What opening decided and the layers above carry out, in this order: centre page `zentrieren`
// (0: none), then label the month captions.
struct StartErgebnis {
  Int16 zentrieren;
  bool beschriften = false;
};

// Unloads the six pages with their keys and captions and clears the strip's separator lines, so that
// the next Start builds everything from the templates as they are placed then.
void SeitenEntladen(Prozedur& p, Kalender& k);

// The Start property's setter: preselection, the start page and its neighbours, separator lines;
// the centring and the captions it leaves to its caller, the other pages to SeitenVollenden.
// Reports "StartLet".
StartErgebnis StartLet(Kalender& k, bool v, const StreifenGeometrie& lage);

// Builds and places the pages the last Start left for later, as it would have; whether there were
// any (their captions are then the caller's). Call it before anything can show or read them.
// Reports "StartLet".
bool SeitenVollenden(Kalender& k);

}  // namespace pym
