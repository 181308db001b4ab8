/*
 * Parses a script text into commands, one per line, and collects the errors instead of stopping at
 * the first. skriptLesen cuts the text into lines, drops comments and blanks and hands each
 * remaining line to a fresh Leser; that looks up the first word in kBefehlswoerter and calls the
 * reader named there, which checks the arguments and fills a Befehl. A reader returns false after
 * leaving its message in fehler. Besides the line number, the state carried from line to line is
 * whether `terminate` has been read, since it limits the commands that may follow.
 */
#include "app/Skript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "app/Json.h"
#include "app/Optionen.h"
#include "platform/host/Lesbar.h"

namespace pym::panel {

namespace {

constexpr std::int64_t kLaengsteWarteMs = 3'600'000;  // one hour of virtual time per `wait`
constexpr int kGroessteKoordinate = 32767;

struct Eigenschaftsart {
  const char* name;
  enum { Text, Zahl, Wahrheit } art;
};

// Names match exactly, case included, and `art` decides how setzen reads the value. The message
// for an unknown property lists the same names in its own text, so a new entry has to be added
// there too.
constexpr Eigenschaftsart kEigenschaften[] = {
    {"AktuelleMaschine", Eigenschaftsart::Zahl}, {"MaschinenBezeichnung", Eigenschaftsart::Text},
    {"DatumFormat", Eigenschaftsart::Zahl},      {"ArchivDir", Eigenschaftsart::Text},
    {"ArchivAppendix", Eigenschaftsart::Text},   {"Init", Eigenschaftsart::Wahrheit},
    {"Start", Eigenschaftsart::Wahrheit},        {"DatumStr", Eigenschaftsart::Text},
};

bool leer(char c) { return c == ' ' || c == '\t'; }

std::string_view beschnitten(std::string_view s) {
  while (!s.empty() && leer(s.front())) s.remove_prefix(1);
  while (!s.empty() && leer(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps what follows, blanks included.
std::string_view erstesWort(std::string_view& rest) {
  rest = beschnitten(rest);
  std::size_t n = 0;
  while (n < rest.size() && !leer(rest[n])) ++n;
  const std::string_view wort = rest.substr(0, n);
  rest.remove_prefix(n);
  return wort;
}

std::vector<std::string_view> woerter(std::string_view s) {
  std::vector<std::string_view> w;
  // s is a copy, so the caller's view stays whole; an empty word means that only blanks were left.
  for (auto x = erstesWort(s); !x.empty(); x = erstesWort(s)) w.push_back(x);
  return w;
}

std::optional<std::int64_t> ganzzahl(std::string_view s, std::int64_t min, std::int64_t max) {
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  std::int64_t v = 0;
  const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), v);
  // ende must reach the end of the text, so `12x` is refused although 12 was read; a number too
  // large for 64 bits shows up as an error in fehler.
  if (s.empty() || fehler != std::errc() || ende != s.data() + s.size() || v < min || v > max)
    return std::nullopt;
  return v;
}

std::string klein(std::string_view s) {
  std::string k(s);
  std::transform(k.begin(), k.end(), k.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return k;
}

// Strips a comment: the first `#` outside a quoted string starts it.
std::string_view ohneKommentar(std::string_view zeile) {
  bool inText = false;
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    const char c = zeile[i];
    // A backslash inside quotes skips the next character, so an escaped quote does not end the
    // string: `set ArchivDir "a\"#b" # x` loses only the `# x` at its end.
    if (inText && c == '\\') ++i;
    else if (c == '"') inText = !inText;
    else if (c == '#' && !inText) return zeile.substr(0, i);
  }
  return zeile;
}

bool sprachcodeGueltig(std::string_view code) {
  return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
         });
}

// Reads one line's command; the message says what is wrong otherwise. The table below names the
// reader of each command word; a reader finds the line's words in `w`, the command word first, and
// in `rest` the text after it.
struct Leser {
  // A reference to the caller's Befehl: a failed read may leave it half filled, so the caller must
  // drop it then.
  Befehl& b;
  std::string fehler;
  // Views into the line, valid only while the script text is.
  std::vector<std::string_view> w;
  std::string_view rest;

  bool lesen(std::string_view zeile);

  bool falsch(std::string text) {
    fehler = std::move(text);
    return false;
  }

  // The `anzahl` numbers after word `nach` go to `a` and `b`; nothing may follow them.
  bool zahlen(std::size_t nach, std::size_t anzahl, const char* form, std::int64_t min,
              std::int64_t max) {
    // `press 10 20` has nach 0 and anzahl 2, so three words; `click vor 2` has nach 1 and anzahl
    // 1, also three, with the number in w[2].
    if (w.size() != nach + anzahl + 1) return falsch(std::string("expected `") + form + "`");
    for (std::size_t i = 1; i <= anzahl; ++i) {
      auto v = ganzzahl(w[nach + i], min, max);
      if (!v)
        return falsch("`" + lesbar(w[nach + i]) + "` is not a whole number from " +
                      std::to_string(min) + " to " + std::to_string(max) + " (in `" + form + "`)");
      (i == 1 ? b.a : b.b) = static_cast<int>(*v);
    }
    return true;
  }

  bool setzen() {
    std::string_view wert = rest;
    const std::string_view name = erstesWort(wert);
    wert = beschnitten(wert);
    const auto* e = std::find_if(std::begin(kEigenschaften), std::end(kEigenschaften),
                                 [&](const Eigenschaftsart& k) { return name == k.name; });
    if (name.empty()) return falsch("expected `set NAME VALUE`");
    if (e == std::end(kEigenschaften))
      return falsch("unknown property `" + lesbar(name) +
                    "` (AktuelleMaschine, MaschinenBezeichnung, DatumFormat, ArchivDir, "
                    "ArchivAppendix, Init, Start, DatumStr)");
    b.name = e->name;
    // A quoted empty text still holds its two quote characters here, so only a missing value is
    // refused.
    if (wert.empty())
      return falsch("`set " + b.name + "` needs a value (write \"\" for an empty text)");
    switch (e->art) {
      case Eigenschaftsart::Text: return textSetzen(wert);
      case Eigenschaftsart::Zahl: {
        auto v = ganzzahl(wert, -32768, 32767);
        if (!v) return falsch("`set " + b.name + "` takes a whole number from -32768 to 32767");
        b.wert = static_cast<std::int16_t>(*v);
        return true;
      }
      case Eigenschaftsart::Wahrheit: {
        const std::string k = klein(wert);
        if (k != "true" && k != "false") return falsch("`set " + b.name + "` takes true or false");
        b.wert = k == "true";
        return true;
      }
    }
    return false;
  }

  // A text value stands as it is, or quoted as a JSON string (an empty text, blanks at its ends,
  // a `#`).
  bool textSetzen(std::string_view wert) {
    if (wert.front() != '"') {
      b.wert = std::string(wert);
      return true;
    }
    std::size_t laenge = 0;
    auto text = jsonTextLesen(wert, laenge);
    if (!text) return falsch("the quoted value of `set " + b.name + "` is not a valid string");
    // laenge is where the quoted part ends in wert; only blanks may follow it.
    if (!beschnitten(wert.substr(laenge)).empty())
      return falsch("text after the quoted value of `set " + b.name + "`");
    b.wert = std::move(*text);
    return true;
  }

  bool zeiger() {
    // The temporary string lives until zahlen has returned, so the pointer from c_str stays valid
    // for the message.
    return zahlen(0, 2, (std::string(w.front()) + " X Y").c_str(), -kGroessteKoordinate,
                  kGroessteKoordinate);
  }

  bool warten() { return zahlen(0, 1, "wait MS", 0, kLaengsteWarteMs); }

  bool tag() {
    // Both numbers pass through one range, 1 to 42, and the page is narrowed afterwards: `day 7 3`
    // gets past zahlen and fails on the page, while `day 2 43` fails in zahlen.
    if (!zahlen(0, 2, "day PAGE KEY", 1, 42)) return false;
    if (b.a > 6) return falsch("page " + std::to_string(b.a) + " does not exist (1 to 6)");
    return true;
  }

  bool schicht() { return zahlen(0, 1, "shift N", 1, 9); }

  bool aufloesung() { return zahlen(0, 1, "resolution WIDTH", 1, 32767); }

  // `click` names its target in the next word, and the target gives the command.
  bool klicken() {
    const std::string ziel = w.size() > 1 ? std::string(w[1]) : std::string();
    if (ziel == "ok" || ziel == "esc") {
      // Replaces the ClickOk that the table entry for `click` has put there.
      b.art = ziel == "ok" ? Befehlsart::ClickOk : Befehlsart::ClickEsc;
      return w.size() == 2 || falsch("`click " + ziel + "` takes nothing more");
    }
    if (ziel == "vor" || ziel == "zurueck") {
      b.art = ziel == "vor" ? Befehlsart::ClickVor : Befehlsart::ClickZurueck;
      return zahlen(1, 1, ("click " + ziel + " INDEX").c_str(), -32768, 32767);
    }
    return falsch("expected `click ok`, `click esc`, `click vor INDEX` or `click zurueck INDEX`");
  }

  bool sprache() {
    // Only the form of the code is checked here; whether the text store has the language shows
    // when Sitzung::spracheWechseln asks for it.
    if (w.size() != 2 || !sprachcodeGueltig(w[1]))
      return falsch("expected `lang CODE` with a language code such as en, de or ar");
    b.name = std::string(w[1]);
    return true;
  }

  bool taste() {
    static const char* const namen[] = {"Left", "Right", "Up", "Down", "PageUp", "PageDown",
                                        "Return", "Escape", "Tab", "1", "2", "3", "4", "5",
                                        "6", "7", "8", "9"};
    if (w.size() == 2)
      for (const char* n : namen)
        if (w[1] == n) {
          b.name = n;
          return true;
        }
    return falsch("expected `key NAME` with NAME one of Left, Right, Up, Down, PageUp, PageDown, "
                  "Return, Escape, Tab, 1 … 9");
  }

  // The file name is the rest of the line, blanks inside it included.
  bool bildDatei() {
    const std::string datei = klein(rest);
    // Five characters are the least that leave a name before `.png`. The comparison uses the
    // lowered copy, so `A.PNG` passes, and b.name keeps the case as written.
    if (datei.size() < 5 || datei.substr(datei.size() - 4) != ".png")
      return falsch("expected `shot FILE.png`");
    b.name = std::string(rest);
    return true;
  }

  bool heute() {
    const auto d = w.size() == 2 ? datumLesen(w[1]) : std::nullopt;
    if (!d) return falsch("expected `today YYYY-MM-DD` with a date of the calendar");
    b.heute = *d;
    return true;
  }

  bool allein() {
    return w.size() == 1 || falsch("`" + std::string(w.front()) + "` takes nothing more");
  }
};

struct Befehlswort {
  const char* wort;
  Befehlsart art;  // for `click`, its reader sets the command from the target
  bool (Leser::*lesen)();
};

constexpr Befehlswort kBefehlswoerter[] = {
    {"set", Befehlsart::Set, &Leser::setzen},
    {"press", Befehlsart::Press, &Leser::zeiger},
    {"move", Befehlsart::Move, &Leser::zeiger},
    {"release", Befehlsart::Release, &Leser::zeiger},
    {"tap", Befehlsart::Tap, &Leser::zeiger},
    {"wait", Befehlsart::Wait, &Leser::warten},
    {"day", Befehlsart::Day, &Leser::tag},
    {"shift", Befehlsart::Shift, &Leser::schicht},
    {"click", Befehlsart::ClickOk, &Leser::klicken},
    {"lang", Befehlsart::Lang, &Leser::sprache},
    {"key", Befehlsart::Key, &Leser::taste},
    {"shot", Befehlsart::Shot, &Leser::bildDatei},
    {"resolution", Befehlsart::Resolution, &Leser::aufloesung},
    {"today", Befehlsart::Today, &Leser::heute},
    {"settle", Befehlsart::Settle, &Leser::allein},
    {"state", Befehlsart::State, &Leser::allein},
    {"terminate", Befehlsart::Terminate, &Leser::allein},
    {"accessible", Befehlsart::Accessible, &Leser::allein},
};

// `zeile` is neither empty nor blank at its ends.
bool Leser::lesen(std::string_view zeile) {
  // For `set ArchivDir C:\a b`, w holds four words, while rest becomes `ArchivDir C:\a b`; readers
  // whose value may contain blanks work on rest.
  w = woerter(zeile);
  rest = zeile;
  erstesWort(rest);
  rest = beschnitten(rest);
  const std::string_view wort = w.front();
  const auto* e = std::find_if(std::begin(kBefehlswoerter), std::end(kBefehlswoerter),
                               [&](const Befehlswort& k) { return wort == k.wort; });
  if (e == std::end(kBefehlswoerter)) return falsch("unknown command `" + lesbar(wort) + "`");
  // Set before the reader runs, because klicken overwrites it.
  b.art = e->art;
  return (this->*e->lesen)();
}

// Commands that still have a meaning once the host has destroyed the control.
bool ohneSteuerelement(Befehlsart a) {
  return a == Befehlsart::Wait || a == Befehlsart::Lang || a == Befehlsart::Today ||
         a == Befehlsart::Resolution;
}

}  // namespace

Skript skriptLesen(std::string_view text) {
  Skript s;
  // A UTF-8 byte order mark, as editors write it, opens the text; the INI reader takes it too.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool beendet = false;
  // Counts blank and comment lines too, so a message names the line an editor shows.
  int nummer = 0;
  for (std::size_t anfang = 0; anfang < text.size();) {
    ++nummer;
    // The last line may lack its newline: find then gives npos, which min turns into the text's
    // size.
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    std::string_view zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    zeile = beschnitten(ohneKommentar(zeile));
    if (zeile.empty()) continue;
    Befehl b;
    b.zeile = nummer;
    // leser.b refers to b, so a successful read has filled b by the time it is moved into befehle.
    Leser leser{b, {}, {}, {}};
    if (!leser.lesen(zeile)) {
      s.fehler.push_back({nummer, leser.fehler});
      continue;
    }
    if (beendet && !ohneSteuerelement(b.art)) {
      s.fehler.push_back({nummer, "the control no longer exists after `terminate`"});
      continue;
    }
    // Only a `terminate` that parsed sets this, and it stays set to the end of the text.
    beendet = beendet || b.art == Befehlsart::Terminate;
    s.befehle.push_back(std::move(b));
  }
  return s;
}

}  // namespace pym::panel
