#pragma once
// The script language of the headless panel: one command a line, `#` starts a comment. A script is
// read completely before anything runs, so a bad line stops it before any command had an effect.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Zeilenfehler.h"
#include "platform/Zeit.h"

namespace pym::panel {

enum class Befehlsart {
  Set, Press, Move, Release, Tap, Wait, Settle, ClickOk, ClickEsc, ClickVor, ClickZurueck,
  Day, Shift, Lang, State, Shot, Terminate, Today, Key, Accessible, Resolution
};

// The value of `set`: text for the string properties, a 16-bit number, or a Boolean.
using Eigenschaftswert = std::variant<std::string, std::int16_t, bool>;

struct Befehl {
  Befehlsart art = Befehlsart::State;
  int zeile = 0;            // 1-based line of the script
  std::string name;         // set: property; lang: language code; shot: file name; key: key name
  Eigenschaftswert wert;    // set
  int a = 0;                // X, milliseconds, key index, page, shift entry, panel width
  int b = 0;                // Y, day key
  Datum heute;              // today
};

struct Skript {
  std::vector<Befehl> befehle;
  std::vector<Zeilenfehler> fehler;  // every bad line, in order; the script runs only when empty
};

Skript skriptLesen(std::string_view text);

}  // namespace pym::panel
