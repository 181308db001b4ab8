/*
 * Builds the phrases for dates, months and shift counts that the accessibility tree reads out.
 * Each request is turned into a key number and looked up in the text store; the built-in English
 * word steps in when the store is null or has an empty text. Phrases with places, such as the full
 * date, are filled in after the lookup, so a translation may reorder its parts.
 */
#include "shell/ZugangTexte.h"

#include <string>


namespace pym {

namespace {

QString ausSpeicher(const TextSpeicher* t, const std::string& schluessel, const char* eingebaut) {
  const std::string text = t != nullptr ? t->text(schluessel) : std::string();
  return text.empty() ? QString::fromUtf8(eingebaut) : QString::fromStdString(text);
}

QString wort(const TextSpeicher* t, int nummer, const char* eingebaut) {
  return ausSpeicher(t, "@ShiftSelect." + std::to_string(nummer), eingebaut);
}

// Reached for a value outside the enumerators too, where the empty text after the switch is the
// answer.
const char* eingebaut(Zugangswort w) {
  switch (w) {
    case Zugangswort::Datum: return "%1, %2 %3 %4";
    case Zugangswort::Seite: return "%1 %2";
    case Zugangswort::KeineSchicht: return "no shift";
    case Zugangswort::EineSchicht: return "1 shift";
    case Zugangswort::ZweiSchichten: return "2 shifts";
    case Zugangswort::WenigeSchichten: return "%1 shifts";
    case Zugangswort::VieleSchichten: return "%1 shifts";
    case Zugangswort::Zurueck: return "Previous month";
    case Zugangswort::Vor: return "Next month";
    case Zugangswort::Ok: return "OK";
    case Zugangswort::Esc: return "Cancel";
    case Zugangswort::Tagesliste: return "Shifts";
    case Zugangswort::Kalender: return "Shift calendar";
  }
  return "";
}

}  // namespace

QString Zugangstext(const TextSpeicher* t, Zugangswort w) {
  return wort(t, static_cast<int>(w), eingebaut(w));
}

QString Wochentagsname(const TextSpeicher* t, int wochentag) {
  static const char* const namen[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
  // A weekday outside 1..7 gives an empty string without a lookup, which also keeps the array
  // index in range.
  if (wochentag < 1 || wochentag > 7) return {};
  return wort(t, wochentag, namen[wochentag - 1]);
}

QString Monatsname(const TextSpeicher* t, int monat) {
  static const char* const namen[12] = {"January", "February", "March",     "April",
                                        "May",     "June",     "July",      "August",
                                        "September", "October", "November", "December"};
  if (monat < 1 || monat > 12) return {};
  // March, 3, asks for "@Standard.203" and falls back to namen[2].
  return ausSpeicher(t, "@Standard." + std::to_string(200 + monat), namen[monat - 1]);
}

QString VollesDatum(const TextSpeicher* t, int wochentag, int tag, int monat, int jahr) {
  // All four values go into one arg call, so a "%" in a translated name is not taken for a place.
  return Zugangstext(t, Zugangswort::Datum)
      .arg(Wochentagsname(t, wochentag), QString::number(tag), Monatsname(t, monat),
           QString::number(jahr));
}

QString Schichtanzahl(const TextSpeicher* t, int anzahl) {
  const Zugangswort w = anzahl <= 0   ? Zugangswort::KeineSchicht
                        : anzahl == 1 ? Zugangswort::EineSchicht
                        : anzahl == 2 ? Zugangswort::ZweiSchichten
                        : anzahl <= 10 ? Zugangswort::WenigeSchichten
                                       : Zugangswort::VieleSchichten;
  QString text = Zugangstext(t, w);
  // "1 shift" has no place for the number, and arg on such a text would make Qt print a warning.
  return text.contains(QLatin1String("%1")) ? text.arg(anzahl) : text;
}

}  // namespace pym
