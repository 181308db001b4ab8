#pragma once
// The selected day as plain data, and what a tap on a day key or the opening of the calendar makes
// of it. Nothing here touches a child object: the answer names the keys to draw, whether the day
// list is built afresh and which paging key acts, and the callers carry it out in that order.
#include <string>
#include <vector>

#include "archive/MonatTabelle.h"
#include "archive/SchichtTabelle.h"
#include "core/Int16.h"

namespace pym {

// GewaehlteSeite (page 1..6) and GewaehlteTaste (key 1..42); 0 while nothing is selected.
struct Auswahl {
  Int16 Seite, Taste;
  friend bool operator==(const Auswahl&, const Auswahl&) = default;
};

// The four ways the selection draws a key.
enum class Tastenbild {
  Gedrueckt,        // press feedback
  DruckZurueck,     // take back the press feedback
  Abgewaehlt,       // unmark the selected day
  Markiert,         // mark the selected day
};

struct Tastenzeichnung {
  Int16 Seite;  // page number 1..6
  Int16 Taste;
  Tastenbild bild;
  friend bool operator==(const Tastenzeichnung&, const Tastenzeichnung&) = default;
};

// A tapped day of a neighbouring month belongs to the page beside it, which a paging key of the
// tapped page then centres.
enum class Blaettern { Nicht, Zurueck, Vor };

struct Tippfolge {
  bool getippt = false;  // released on the key that was pressed, within the month's cells
  Auswahl auswahl;       // the selection afterwards
  std::vector<Tastenzeichnung> zeichnen;
  bool tagesliste = false;  // after the drawing, the day list of the new selection
  Blaettern blaettern = Blaettern::Nicht;
};

// Whether the key pressed on page `seite` shows the press: a key within the month's cells that is
// not the selected day.
bool ZeigtDruck(const MonatTabelle& m, const Auswahl& a, Int16 seite, Int16 gedrueckt);

// The end of a press on page `seite`: `gedrueckt` the key under the press, `losgelassen` the one
// under the release (0 when the press turned into a drag). A release elsewhere only takes back the
// press feedback.
Tippfolge Tippen(const MonatTabelle& m, const Auswahl& a, Int16 seite, Int16 gedrueckt,
                 Int16 losgelassen);

// What a key's move by `schritt` days (±1 a day, ±7 a week) on page `seite` taps. With the selection
// on one of the page's own days the day moves; beyond the month it lies on the neighbouring page,
// whose paging key of `seite` then acts (`blaettern`), and past the oldest or newest page nothing
// happens (`Seite` 0). Otherwise the cursor appears on the page, unmoved: on the selected day's
// number cut to the month's length, else today (`HeuteTag`) on the current month, else the first.
struct Tagesschritt {
  Int16 Seite, Taste;  // the key to tap; Seite 0: none
  Blaettern blaettern = Blaettern::Nicht;
  friend bool operator==(const Tagesschritt&, const Tagesschritt&) = default;
};
Tagesschritt TagSchritt(const MonatTabelle& m, const Auswahl& a, Int16 HeuteTag, Int16 seite,
                        int schritt);

// Whether a listed shift is the chosen one: DatumStr names it by Datum and Nummer, or by its
// numbered folder. The day list marks every entry it holds for; OK is enabled when one is listed.
bool IstGewaehlt(const SchichtInfo& E, const std::string& DatumStr);

// The preselection of a Start: the shift the preset names (eight characters its Datum and Nummer,
// one character the oldest shift of that numbered folder), the page of its month and year and the
// key of its day there.
struct Vorwahl {
  bool gefunden = false;  // a shift matches the preset
  Auswahl auswahl;        // selected afresh; Taste 0 when the page has no key for the day
  Int16 startMonat;       // the month to centre: the preset's when its page exists, else today's
};
Vorwahl Vorwaehlen(const SchichtTabelle& t, const MonatTabelle& m, const std::string& DatumStr,
                   Int16 HeuteMonat);

}  // namespace pym
