/*
 * Turns the argument list into an `Optionen` record or one error text, and builds the help from
 * the same option table. Qt's parser splits the arguments; the values are then checked in turn,
 * and the first mistake ends the reading. Help and version are just recorded as flags, for the
 * caller to act on. Since they are recorded last, a mistake elsewhere on the command line wins
 * over them.
 */
#include "app/Optionen.h"

#include <QCommandLineParser>
#include <chrono>

#include "platform/host/Lesbar.h"

namespace pym::panel {

namespace {

// Keeping the options as members lets `optionenLesen` query the parser with the same objects that
// were registered.
struct Befehlszeile {
  QCommandLineOption konfiguration{
      "config",
      "INI file with [control] property values and [host] settings; without it a sample archive "
      "in the user's data folder is used.",
      "FILE"};
  QCommandLineOption heute{"today", "The date the calendar takes as today.", "YYYY-MM-DD"};
  QCommandLineOption headless{
      "headless",
      "No window on a screen; virtual time; without --script it writes a picture of the opened "
      "calendar and says where."};
  QCommandLineOption skript{
      "script",
      "Run the script (\"-\" reads standard input) headless and print each Ergebnis and every "
      "requested state line; the script sets Init and Start itself.",
      "FILE"};
  QCommandLineOption quick{
      "quick",
      "The same window with the control on Qt Quick (headless: the software scene graph) instead "
      "of Qt Widgets."};
  QCommandLineOption hilfe{{"h", "help"}, "Show this text."};
  QCommandLineOption version{"version", "Show the program's version."};
  QCommandLineParser parser;

  Befehlszeile() {
    parser.setApplicationDescription("Shows the shift-selection calendar as the operator panel does.");
    parser.addOptions({konfiguration, heute, headless, skript, quick, hilfe, version});
  }
};

// Qt names an unknown option without its dashes.
std::string mitStrichen(const QString& name) {
  return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

// An empty text would give 0 and overflow is not tested; `datumLesen` passes two or four
// characters.
std::optional<int> ziffern(std::string_view s) {
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::optional<Datum> datumLesen(std::string_view t) {
  // The exact length makes the fixed positions and the `substr` calls below valid.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  const auto j = ziffern(t.substr(0, 4)), m = ziffern(t.substr(5, 2)), d = ziffern(t.substr(8, 2));
  if (!j || !m || !d || *j < 1601) return std::nullopt;
  const std::chrono::year_month_day tag{std::chrono::year(*j), std::chrono::month(unsigned(*m)),
                                        std::chrono::day(unsigned(*d))};
  // Checks the day against month and leap year: 2024-02-29 passes, 2023-02-29 does not.
  if (!tag.ok()) return std::nullopt;
  return Datum{*j, *m, *d};
}

OptionenErgebnis optionenLesen(const std::vector<std::string>& argumente) {
  OptionenErgebnis e;
  Optionen& o = e.optionen;
  Befehlszeile b;
  // The parser skips the first argument as the program's name.
  QStringList liste{QStringLiteral("shiftselect-panel")};
  for (const std::string& a : argumente) liste << QString::fromStdString(a);
  // `parse` reports failure to the caller, where `process` would print a message and end the
  // program.
  if (!b.parser.parse(liste)) {
    const QStringList unbekannt = b.parser.unknownOptionNames();
    e.fehler = unbekannt.isEmpty() ? lesbar(b.parser.errorText().toStdString())
                                   : "unknown option " + lesbar(mitStrichen(unbekannt.first()));
    return e;
  }
  // Bare words are not accepted, so a value left without its option is refused too.
  if (const QStringList rest = b.parser.positionalArguments(); !rest.isEmpty()) {
    e.fehler = "unknown option " + lesbar(rest.first().toStdString());
    return e;
  }
  if (b.parser.isSet(b.konfiguration)) {
    o.konfiguration = b.parser.value(b.konfiguration).toStdString();
    // `--config=` would otherwise look like no option at all, since an empty name selects the
    // default.
    if (o.konfiguration.empty()) {
      e.fehler = "--config needs a file name";
      return e;
    }
  }
  if (b.parser.isSet(b.heute)) {
    const std::string wert = b.parser.value(b.heute).toStdString();
    o.heute = datumLesen(wert);
    if (!o.heute) {
      e.fehler = "--today " + lesbar(wert) + ": expected a date YYYY-MM-DD";
      return e;
    }
  }
  if (b.parser.isSet(b.skript)) {
    o.skript = b.parser.value(b.skript).toStdString();
    // An empty optional means no script, so an empty name needs its own refusal.
    if (o.skript->empty()) {
      e.fehler = "--script needs a file name or -";
      return e;
    }
  }
  o.headless = b.parser.isSet(b.headless) || o.skript;
  o.quick = b.parser.isSet(b.quick);
  o.hilfe = b.parser.isSet(b.hilfe);
  o.version = b.parser.isSet(b.version);
  return e;
}

std::string hilfeText() {
  return Befehlszeile().parser.helpText().toStdString() +
         "\nExit status: 0 done, 1 a command of the script could not be carried out,\n"
         "2 a bad option, setting or script line.\n";
}

}  // namespace pym::panel
