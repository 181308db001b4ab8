#include "platform/host/Ini.h"

#include <fstream>
#include <sstream>

#include "global/GrossKlein.h"
#include "platform/host/Utf8.h"

namespace pym {

namespace {

std::string_view getrimmt(std::string_view s) {
  const auto leer = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && leer(s.front())) s.remove_prefix(1);
  while (!s.empty() && leer(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

Ini Ini::lesen(std::string_view text) {
  Ini ini;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string abschnitt;
  // After a broken section header its keys belong to no known section; they are skipped rather than
  // taken for the section before it.
  bool abschnittKaputt = false;
  int nr = 0;
  while (!text.empty()) {
    ++nr;
    const std::size_t ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    const auto fehler = [&](std::string grund) { ini.fehler_.push_back({nr, std::move(grund)}); };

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
      if (abschnittKaputt) fehler(zeile.back() != ']' ? "section header without closing ']'"
                                                      : "bad section name");
      else abschnitt = name;
      continue;
    }
    if (abschnittKaputt) continue;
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
    if (ini.wert(abschnitt, schluessel)) {
      fehler("duplicate key '" + std::string(schluessel) + "'");
      continue;
    }
    ini.eintraege_.push_back({abschnitt, std::string(schluessel),
                              std::string(getrimmt(zeile.substr(gleich + 1))), nr});
  }
  return ini;
}

Ini Ini::ausDatei(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    Ini ini;
    ini.fehler_.push_back({0, "cannot open " + datei.string()});
    return ini;
  }
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  if (ein.bad()) {
    Ini ini;
    ini.fehler_.push_back({0, "cannot read " + datei.string()});
    return ini;
  }
  return lesen(inhalt.str());
}

std::optional<std::string> Ini::wert(std::string_view abschnitt,
                                     std::string_view schluessel) const {
  for (const IniEintrag& e : eintraege_)
    if (gleichOhneGrossKlein(e.abschnitt, abschnitt) && gleichOhneGrossKlein(e.schluessel, schluessel))
      return e.wert;
  return std::nullopt;
}

std::vector<IniEintrag> Ini::eintraege(std::string_view abschnitt) const {
  std::vector<IniEintrag> aus;
  for (const IniEintrag& e : eintraege_)
    if (gleichOhneGrossKlein(e.abschnitt, abschnitt)) aus.push_back(e);
  return aus;
}

}  // namespace pym
