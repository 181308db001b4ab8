#include "app/Optionen.h"

#include "platform/host/Lesbar.h"


namespace pym::panel {

const char* const kHilfe =
    "usage: shiftselect-panel [--config FILE] [--today YYYY-MM-DD] [--headless] [--script FILE|-]\n"
    "                         [--quick]\n"
    "\n"
    "Shows the shift-selection calendar as the operator panel does.\n"
    "  --config FILE        INI file with [control] property values and [host] settings;\n"
    "                       without it a sample archive in the user's data folder is used\n"
    "  --today YYYY-MM-DD   the date the calendar takes as today\n"
    "  --headless           no window on a screen; virtual time; without --script it writes a\n"
    "                       picture of the opened calendar and says where\n"
    "  --script FILE        run the script (\"-\" reads standard input) headless and print\n"
    "                       each Ergebnis and every requested state line; the script sets\n"
    "                       Init and Start itself\n"
    "  --quick              the same window with the control on Qt Quick (headless: the software\n"
    "                       scene graph) instead of Qt Widgets\n"
    "  --help               this text\n"
    "Exit status: 0 done, 1 a command of the script could not be carried out, 2 a bad option,\n"
    "setting or script line.\n";

namespace {

bool istTag(int jahr, int monat, int tag) {
  static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat < 1 || monat > 12 || tag < 1) return false;
  const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  return tag <= kTage[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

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
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  const auto j = ziffern(t.substr(0, 4)), m = ziffern(t.substr(5, 2)), d = ziffern(t.substr(8, 2));
  if (!j || !m || !d || *j < 1601 || !istTag(*j, *m, *d)) return std::nullopt;
  return Datum{*j, *m, *d};
}

OptionenErgebnis optionenLesen(const std::vector<std::string>& argumente) {
  OptionenErgebnis e;
  Optionen& o = e.optionen;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    // Options with a value take it as the next argument or after "=".
    std::string name = a, wert;
    bool mitWert = false;
    if (const auto gleich = a.find('='); a.rfind("--", 0) == 0 && gleich != std::string::npos) {
      name = a.substr(0, gleich);
      wert = a.substr(gleich + 1);
      mitWert = true;
    }
    const bool brauchtWert = name == "--config" || name == "--today" || name == "--script";
    if (brauchtWert && !mitWert) {
      if (i + 1 >= argumente.size()) {
        e.fehler = lesbar(name) + " needs a value";
        return e;
      }
      wert = argumente[++i];
    } else if (!brauchtWert && mitWert) {
      e.fehler = lesbar(name) + " takes no value";
      return e;
    }
    if (name == "--config") {
      if (wert.empty()) {
        e.fehler = "--config needs a file name";
        return e;
      }
      o.konfiguration = wert;
    } else if (name == "--today") {
      o.heute = datumLesen(wert);
      if (!o.heute) {
        e.fehler = "--today " + lesbar(wert) + ": expected a date YYYY-MM-DD";
        return e;
      }
    } else if (name == "--script") {
      if (wert.empty()) {
        e.fehler = "--script needs a file name or -";
        return e;
      }
      o.skript = wert;
      o.headless = true;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--quick") {
      o.quick = true;
    } else if (name == "--help" || name == "-h") {
      o.hilfe = true;
    } else {
      e.fehler = "unknown option " + lesbar(a);
      return e;
    }
  }
  return e;
}

}  // namespace pym::panel
