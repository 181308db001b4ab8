// The panel program's script reader. Input: a script.
//
// Expected: no failure; commands and bad lines are reported in line order, on lines of the script,
// never both for one line; every line that is neither blank nor a comment (after blanks, nothing or
// a '#'; a byte order mark opening the text is no part of line 1) gives a command or a report; every command's numbers lie in the range its form allows; and writing the
// commands back as a script in one canonical form reads as the same commands again (values of `set`
// quoted, one blank between words), without a bad line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <variant>

#include "app/Json.h"
#include "app/Skript.h"
#include "fuzz/Umgebung.h"
#include "platform/host/Utf8.h"

using namespace pym::fuzz;
using pym::panel::Befehl;
using A = pym::panel::Befehlsart;

namespace {

bool im(int v, int min, int max) { return v >= min && v <= max; }

bool zahlenGueltig(const Befehl& b) {
  switch (b.art) {
    case A::Press: case A::Move: case A::Release: case A::Tap:
      return im(b.a, -32767, 32767) && im(b.b, -32767, 32767);
    case A::Wait: return im(b.a, 0, 3'600'000);
    case A::Day: return im(b.a, 1, 6) && im(b.b, 1, 42);
    case A::Shift: return im(b.a, 1, 9);
    case A::ClickVor: case A::ClickZurueck: return im(b.a, -32768, 32767);
    default: return true;
  }
}

// The command as a script line; none when it cannot be written back unchanged (text that is not
// UTF-8 is written as U+FFFD by the JSON writer).
std::optional<std::string> zeile(const Befehl& b) {
  const std::string a = std::to_string(b.a), xy = a + " " + std::to_string(b.b);
  switch (b.art) {
    case A::Set:
      if (const auto* t = std::get_if<std::string>(&b.wert)) {
        if (!pym::gueltigesUtf8(*t)) return std::nullopt;
        return "set " + b.name + " " + pym::panel::jsonText(*t);
      }
      if (const auto* z = std::get_if<std::int16_t>(&b.wert)) return "set " + b.name + " " + std::to_string(*z);
      return "set " + b.name + (std::get<bool>(b.wert) ? " true" : " false");
    case A::Press: return "press " + xy;
    case A::Move: return "move " + xy;
    case A::Release: return "release " + xy;
    case A::Tap: return "tap " + xy;
    case A::Wait: return "wait " + a;
    case A::Settle: return "settle";
    case A::ClickOk: return "click ok";
    case A::ClickEsc: return "click esc";
    case A::ClickVor: return "click vor " + a;
    case A::ClickZurueck: return "click zurueck " + a;
    case A::Day: return "day " + xy;
    case A::Shift: return "shift " + a;
    case A::Lang: return "lang " + b.name;
    case A::State: return "state";
    case A::Shot: return "shot " + b.name;
    case A::Terminate: return "terminate";
    case A::Key: return "key " + b.name;
    case A::Accessible: return "accessible";
    case A::Today: {
      char text[16];
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", b.heute.jahr, b.heute.monat, b.heute.tag);
      return std::string("today ") + text;
    }
  }
  return std::nullopt;
}

bool gleich(const Befehl& x, const Befehl& y) {
  return x.art == y.art && x.name == y.name && x.wert == y.wert && x.a == y.a && x.b == y.b &&
         x.heute == y.heute;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  int zeilen = 1;
  for (char c : text) zeilen += c == '\n';
  const auto s = pym::panel::skriptLesen(text);

  int letzte = 0;
  std::size_t f = 0;
  for (const Befehl& b : s.befehle) {
    while (f < s.fehler.size() && s.fehler[f].zeile < b.zeile) letzte = s.fehler[f++].zeile;
    if (b.zeile <= letzte || b.zeile > zeilen) verletzt("command on a line out of order or range");
    if (f < s.fehler.size() && s.fehler[f].zeile == b.zeile) verletzt("a line both a command and bad");
    if (!zahlenGueltig(b)) verletzt("number outside its form's range");
    letzte = b.zeile;
  }
  for (std::size_t k = 0; k < s.fehler.size(); ++k)
    if (s.fehler[k].zeile < 1 || s.fehler[k].zeile > zeilen ||
        (k > 0 && s.fehler[k].zeile <= s.fehler[k - 1].zeile) || s.fehler[k].meldung.empty())
      verletzt("bad-line report out of order, out of range or without a message");

  std::set<int> belegt;
  for (const Befehl& b : s.befehle) belegt.insert(b.zeile);
  for (const auto& f : s.fehler) belegt.insert(f.zeile);
  int nr = 0;
  // A UTF-8 byte order mark that opens the text belongs to no line.
  for (std::size_t anfang = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0; anfang <= text.size();) {
    ++nr;
    std::size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string z = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    const std::size_t erstes = z.find_first_not_of(" \t");
    const bool inhalt = erstes != std::string::npos && z[erstes] != '#';
    if (inhalt != (belegt.count(nr) == 1))
      verletzt(inhalt ? "line " + std::to_string(nr) + " gave neither a command nor a report"
                      : "a blank or comment line gave something");
  }

  std::string zurueck;
  std::vector<const Befehl*> geschrieben;
  for (const Befehl& b : s.befehle) {
    if (const auto z = zeile(b)) {
      zurueck += *z + "\n";
      geschrieben.push_back(&b);
    }
  }
  const auto wieder = pym::panel::skriptLesen(zurueck);
  if (!wieder.fehler.empty())
    verletzt("written-back script has a bad line: " + wieder.fehler[0].meldung + " in " + zurueck);
  if (wieder.befehle.size() != geschrieben.size()) verletzt("written-back script has other commands");
  for (std::size_t k = 0; k < geschrieben.size(); ++k)
    if (!gleich(*geschrieben[k], wieder.befehle[k])) verletzt("command reads back differently: " + zurueck);
  return 0;
}
