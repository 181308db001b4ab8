#pragma once
// The calendar's state and procedures: the property values the host set, the shift and month tables,
// the grid and selection, the day list, and the child objects they are shown on.
#include <string>

#include "archive/MonatTabelle.h"
#include "archive/SchichtTabelle.h"
#include "calendar/Auswahl.h"
#include "calendar/Oberflaeche.h"
#include "calendar/TastenRaster.h"
#include "core/Feld.h"
#include "core/Int16.h"
#include "global/StreifenGeometrie.h"
#include "platform/Farbe.h"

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

struct Kalender {
  explicit Kalender(Oberflaeche& oberflaeche, Eigenschaften& eigenschaften)
      : o(oberflaeche), e(eigenschaften) {}

  Oberflaeche& o;
  Eigenschaften& e;
  SchichtTabelle schichten;
  MonatTabelle monate;
  TastenRaster raster;
  Feld<SchichtInfo, 10> TagesSchichten;
  Int16 TagesAnzahl;
};

// Press, release, mark or unmark one day key. Reports "ZeichneTaste".
void ZeichneTaste(Kalender& k, Int16 Seite, Int16 Taste, bool Gedrueckt, Farbe Farbe, bool Fuellen);

// One key as the selection draws it (ZeichneTaste with that use's arguments).
void TasteZeichnen(Kalender& k, const Tastenzeichnung& z);

// Carries out what a tap decided, as steps of the caller's procedure: the key drawings, the new
// selection, the day list. The paging it asks for is the caller's.
void TippfolgeZeigen(Prozedur& p, Kalender& k, const Tippfolge& f);

// Date caption, day list and OK state for the selected day. Reports "KalenderTasteGedrückt". A
// listing of the day says how many shifts were left out; the day's list shown again after a tap on
// one of its entries (`neuGelistet` false) does not say it again.
void KalenderTasteGedrueckt(Kalender& k, bool neuGelistet = true);

// A tap on shift entry Index (1..9) chooses that shift. Reports "ZeitInd_MouseUp".
void ZeitInd_MouseUp(Kalender& k, Int16 Index);

// Builds page Index (100..600) from the templates and paints its keys. Reports "ErstelleMonat".
void ErstelleMonat(Kalender& k, Int16 Index);

// What opening decided and the layers above carry out, in this order: centre page `zentrieren`
// (0: none), then label the month captions.
struct StartErgebnis {
  Int16 zentrieren;
  bool beschriften = false;
};

// What an opening left goes: the folder of an earlier choice, the selection, the day list, OK
// disabled. A Start runs it, and an Init before it unloads the pages.
void Zuruecknehmen(Prozedur& p, Kalender& k);
// Unloads the six pages with their keys and captions and clears the strip's separator lines, so that
// the next Start builds everything from the templates as they are placed then.
void SeitenEntladen(Prozedur& p, Kalender& k);

// The Start property's setter: preselection, pages, separator lines; the centring and the captions
// it leaves to its caller. Reports "StartLet".
StartErgebnis StartLet(Kalender& k, bool v, const StreifenGeometrie& lage);

}  // namespace pym
