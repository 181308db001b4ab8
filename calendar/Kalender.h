#pragma once
// The calendar's state and procedures: the property values the host set, the shift and month tables,
// the grid and selection, the day list, and the child objects they are shown on.
#include <functional>
#include <string>

#include "archive/MonatTabelle.h"
#include "archive/SchichtTabelle.h"
#include "calendar/Oberflaeche.h"
#include "calendar/TastenRaster.h"
#include "core/Feld.h"
#include "core/Int16.h"
#include "platform/Farbe.h"

namespace pym {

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

// Date caption, day list and OK state for the selected day. Reports "KalenderTasteGedrückt".
void KalenderTasteGedrueckt(Kalender& k);

// A tap on shift entry Index (1..9) chooses that shift. Reports "ZeitInd_MouseUp".
void ZeitInd_MouseUp(Kalender& k, Int16 Index);

// Builds page Index (100..600) from the templates and paints its keys. Reports "ErstelleMonat".
void ErstelleMonat(Kalender& k, Int16 Index);

// What opening the calendar needs from the layers above: centring a page, labelling the months,
// and the strip geometry (twips) that places the pages side by side.
struct StartHelfer {
  std::function<void(Int16 seite)> PositionierenKalender;
  std::function<void()> Sprachwechsel;
  float SeitenBreite = 0, SeitenAbstand = 0, Vorlauf = 0;
};

// The Start property's setter: preselection, pages, centring, captions, separator lines.
// Reports "StartLet".
void StartLet(Kalender& k, bool v, const StartHelfer& helfer);

}  // namespace pym
