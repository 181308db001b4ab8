/*
 * Turns Windows-style paths into paths of this machine through a map from upper-case drive letter
 * to folder. ausKonfiguration fills the map through setzen, noting unusable entries as errors and
 * carrying on with the rest. abbilden then looks up the drive and matches the remaining components
 * against what exists on disk. Both sides fold the letter with gross, so its case does not matter.
 */
#include "platform/host/Laufwerke.h"

#include <algorithm>

#include "global/GrossKlein.h"
#include "platform/host/Pfadsuche.h"

namespace pym {

namespace {

// Below /dev/null nothing can ever be created, so whatever is looked up there is simply not found.
constexpr const char* kNirgendwo = "/dev/null/unmapped";

bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char gross(char c) { return static_cast<char>(kleinAscii(c) - 'a' + 'A'); }

}  // namespace

void Laufwerke::setzen(char buchstabe, std::filesystem::path ordner) {
  ordner_[gross(buchstabe)] = std::move(ordner);
}

Laufwerke Laufwerke::ausKonfiguration(const Ini& ini, const std::filesystem::path& basis,
                                      std::vector<IniFehler>& fehler) {
  Laufwerke l;
  constexpr std::string_view kPraefix = "drive.";
  for (const IniEintrag& e : ini.eintraege("host")) {
    const std::string_view s = e.schluessel;
    if (s.size() < kPraefix.size() || !gleichOhneGrossKlein(s.substr(0, kPraefix.size()), kPraefix))
      continue;
    const std::string_view buchstabe = s.substr(kPraefix.size());
    if (buchstabe.size() != 1 || !istBuchstabe(buchstabe[0])) {
      fehler.push_back({e.zeile, "'" + e.schluessel + "' names no drive letter"});
      continue;
    }
    if (e.wert.empty()) {
      fehler.push_back({e.zeile, "'" + e.schluessel + "' has no folder"});
      continue;
    }
    const std::filesystem::path ordner(e.wert);
    // An entry for a letter already set replaces its folder, so of "drive.c" and "drive.C" the
    // later one in the list holds.
    l.setzen(buchstabe[0], ordner.is_absolute() ? ordner : basis / ordner);
  }
  return l;
}

std::string Laufwerke::abbilden(const std::string& pfad) const {
  const bool mitLaufwerk = pfad.size() >= 2 && istBuchstabe(pfad[0]) && pfad[1] == ':';
  if (!mitLaufwerk && (pfad.empty() || pfad[0] != '\\')) {
    // A POSIX path stands as it is, but the scan appends the panel's separator to a folder, and a
    // backslash is a separator here too.
    std::string posix = pfad;
    std::replace(posix.begin(), posix.end(), '\\', '/');
    return posix;
  }

  const std::string rest = mitLaufwerk ? pfad.substr(2) : pfad;
  // Noted before the split, because pfadKomponenten drops empty pieces: "\Shift.1\" becomes the
  // single component "Shift.1", and the separator is put back at the end.
  const bool ordnerEnde = !rest.empty() && (rest.back() == '\\' || rest.back() == '/');
  const std::vector<std::string> teile = pfadKomponenten(rest);

  std::filesystem::path ziel;
  const auto it = mitLaufwerk ? ordner_.find(gross(pfad[0])) : ordner_.end();
  if (it != ordner_.end()) {
    ziel = findeOhneGrossKlein(it->second, teile);
  } else {
    // With no folder for D, "D:\x" gives "/dev/null/unmapped/D/x", and "\\server\share" gives
    // "/dev/null/unmapped/_/server/share", so a message still shows what was asked for.
    ziel = std::filesystem::path(kNirgendwo) / (mitLaufwerk ? std::string(1, gross(pfad[0])) : "_");
    for (const std::string& t : teile) ziel /= t;
  }
  std::string aus = ziel.string();
  if (ordnerEnde && (aus.empty() || aus.back() != '/')) aus += '/';
  return aus;
}

}  // namespace pym
