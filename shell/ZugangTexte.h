#pragma once
// The words the assistive tools read, from the text store in the display language ("@ShiftSelect.N"
// keys, month names "@Standard.201".."212"); the built-in English word where the store has none.
#include <QString>

#include "platform/Host.h"

namespace pym {

// Keys of the words: weekdays Sunday..Saturday are 1..7.
enum class Zugangswort {
  Datum = 10,         // "%1, %2 %3 %4": weekday, day, month, year
  Seite = 11,         // "%1 %2": month, year
  KeineSchicht = 20,  // 0 shifts
  EineSchicht = 21,
  ZweiSchichten = 22,
  WenigeSchichten = 23,  // 3..10, "%1" the number
  VieleSchichten = 24,   // 11 and more
  Zurueck = 30,
  Vor = 31,
  Ok = 32,
  Esc = 33,
  Tagesliste = 34,
  Kalender = 35,  // the control while no day is chosen
};

// Each in the display language of the text store (null: the built-in English).
QString Zugangstext(const TextSpeicher* texte, Zugangswort wort);
QString Wochentagsname(const TextSpeicher* texte, int wochentag);  // 1 Sunday .. 7 Saturday
QString Monatsname(const TextSpeicher* texte, int monat);          // 1..12
// "Tuesday, 4 March 2025" in the display language.
QString VollesDatum(const TextSpeicher* texte, int wochentag, int tag, int monat, int jahr);
QString Schichtanzahl(const TextSpeicher* texte, int anzahl);

}  // namespace pym
