#include "platform/host/Ini.h"

#include "global/GrossKlein.h"
#include "platform/host/Eingabedatei.h"
#include "platform/host/Lesbar.h"
#include "platform/host/Utf8.h"

namespace pym {

namespace {

std::string_view getrimmt(std::string_view s) {
  const auto leer = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && leer(s.front())) s.remove_prefix(1);
  while (!s.empty() && leer(s.back())) s.remove_suffix(1);
  return s;
}

std::string klein(std::string_view s) {
  std::string k(s);
  for (char& c : k) c = kleinAscii(c);
  return k;
}

// A value ends before a ';' or '#' that follows a blank: "1024   ; 800, 1024 or 1280" is 1024. A
// ';' or '#' inside a word ("C:\a#1") stays part of the value.
std::string_view ohneKommentar(std::string_view wert) {
  for (std::size_t i = 1; i < wert.size(); ++i)
    if ((wert[i] == ';' || wert[i] == '#') && (wert[i - 1] == ' ' || wert[i - 1] == '\t'))
      return wert.substr(0, i);
  return wert;
}

}  // namespace

std::pair<std::string, std::string> Ini::indexSchluessel(std::string_view abschnitt,
                                                         std::string_view schluessel) {
  return {klein(abschnitt), klein(schluessel)};
}

Ini Ini::lesen(std::string_view text) {
  Ini ini;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string abschnitt;
  // After a broken section header its keys belong to no known section; each is reported rather than
  // taken for the section before it.
  bool abschnittKaputt = false;
  int kaputtZeile = 0;
  int nr = 0;
  while (!text.empty()) {
    ++nr;
    const std::size_t ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    const auto fehler = [&](std::string grund) { ini.fehler_.push_back({nr, std::move(grund)}); };

    if (zeile.find('\0') != std::string_view::npos) {
      fehler("contains a NUL byte");
      continue;
    }
    if (!gueltigesUtf8(zeile)) {
      fehler("not valid UTF-8");
      continue;
    }
    zeile = getrimmt(zeile);
    if (zeile.empty() || zeile.front() == '#' || zeile.front() == ';') continue;
    if (zeile.front() == '[') {
      const std::string_view name =
          zeile.back() == ']' ? getrimmt(zeile.substr(1, zeile.size() - 2)) : std::string_view();
      abschnittKaputt = name.empty() || name.find_first_of("[]") != std::string_view::npos;
      kaputtZeile = nr;
      if (abschnittKaputt) fehler(zeile.back() != ']' ? "section header without closing ']'"
                                                      : "bad section name");
      else abschnitt = name;
      continue;
    }
    if (abschnittKaputt) {
      fehler("under the bad section header of line " + std::to_string(kaputtZeile));
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
      fehler("expected key = value");
      continue;
    }
    const std::string_view schluessel = getrimmt(zeile.substr(0, gleich));
    if (schluessel.empty()) {
      fehler("empty key");
      continue;
    }
    // A key given twice is almost always a mistake; which one was meant cannot be guessed.
    if (!ini.index_.emplace(indexSchluessel(abschnitt, schluessel), ini.eintraege_.size()).second) {
      fehler("duplicate key '" + lesbar(schluessel) + "'");
      continue;
    }
    // The value is what lies after the first '=': a ' ;' or ' #' after the key is part of its value.
    ini.eintraege_.push_back({abschnitt, std::string(schluessel),
                              std::string(getrimmt(ohneKommentar(zeile.substr(gleich)).substr(1))), nr});
  }
  return ini;
}

Ini Ini::ausDatei(const std::filesystem::path& datei) {
  Eingabe e = eingabedateiLesen(datei);
  if (!e.fehler.empty()) {
    Ini ini;
    ini.fehler_.push_back({0, std::move(e.fehler)});
    return ini;
  }
  return lesen(e.inhalt);
}

std::optional<std::string> Ini::wert(std::string_view abschnitt,
                                     std::string_view schluessel) const {
  const auto it = index_.find(indexSchluessel(abschnitt, schluessel));
  if (it == index_.end()) return std::nullopt;
  return eintraege_[it->second].wert;
}

std::vector<IniEintrag> Ini::eintraege(std::string_view abschnitt) const {
  std::vector<IniEintrag> aus;
  for (const IniEintrag& e : eintraege_)
    if (gleichOhneGrossKlein(e.abschnitt, abschnitt)) aus.push_back(e);
  return aus;
}

}  // namespace pym
