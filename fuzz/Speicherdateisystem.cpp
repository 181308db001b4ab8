/*
 * Keeps a tree of folders, files and links in one map from folder path to that folder's entries,
 * so a lookup splits a path at its last '/' and needs two finds. A folder is recorded twice, as an
 * entry of its parent and as a key of its own, and anlegen is where both are made. Creation and
 * existence checks take a link as itself, while listing and reading go through aufgeloest. The
 * root must be present before anything can be created.
 */
#include "fuzz/Speicherdateisystem.h"

#include <algorithm>

#include "core/Laufzeitfehler.h"
#include "fuzz/Muster.h"

namespace pym::fuzz {

namespace {

// A path as the map holds it: without a trailing '/', the root as "".
std::string_view ohneEnde(std::string_view pfad) {
  while (!pfad.empty() && pfad.back() == '/') pfad.remove_suffix(1);
  return pfad;
}

// Without a '/' the whole path comes back, so ordnerAnlegen rules that case out before it
// recurses.
std::string_view oberordner(std::string_view pfad) { return pfad.substr(0, pfad.rfind('/')); }

// POSIX gives up on a chain of links after so many (ELOOP).
constexpr int kVerweisTiefe = 40;

}  // namespace

void Speicherdateisystem::leeren() {
  ordner_.clear();
  // The root's key has to return at once, since anlegen refuses a path whose parent folder is not
  // in the map.
  ordner_[""];
}

const Speicherdateisystem::Eintrag* Speicherdateisystem::finden(std::string_view pfad) const {
  // The root is no folder's entry, so it gets a fixed one.
  static const Eintrag kWurzel{Art::Ordner, {}};
  if (pfad.empty()) return &kWurzel;
  const std::size_t trenner = pfad.rfind('/');
  const auto o = ordner_.find(pfad.substr(0, trenner == std::string::npos ? 0 : trenner));
  if (trenner == std::string::npos || o == ordner_.end()) return nullptr;
  const auto e = o->second.find(pfad.substr(trenner + 1));
  return e == o->second.end() ? nullptr : &e->second;
}

const Speicherdateisystem::Eintrag* Speicherdateisystem::aufgeloest(std::string_view pfad) const {
  const Eintrag* e = finden(ohneEnde(pfad));
  // Up to 40 links are followed and a 41st gives none, which also ends a loop. Targets are looked
  // up from the root, so a relative one leads nowhere.
  for (int k = 0; e && e->art == Art::Verweis; ++k) e = k < kVerweisTiefe ? finden(ohneEnde(e->inhalt)) : nullptr;
  return e;
}

bool Speicherdateisystem::existiert(const std::string& pfad) const { return finden(ohneEnde(pfad)) != nullptr; }

bool Speicherdateisystem::anlegen(std::string_view pfad, Eintrag e) {
  const std::string_view p = ohneEnde(pfad);
  const std::size_t trenner = p.rfind('/');
  if (trenner == std::string::npos) return false;
  const auto o = ordner_.find(p.substr(0, trenner));
  if (o == ordner_.end()) return false;
  const bool ordner = e.art == Art::Ordner;
  if (!o->second.emplace(p.substr(trenner + 1), std::move(e)).second) return false;
  if (ordner) ordner_.emplace(p, Eintraege{});
  return true;
}

bool Speicherdateisystem::ordnerAnlegen(const std::string& pfad) {
  const std::string_view p = ohneEnde(pfad);
  if (const Eintrag* e = finden(p)) return e->art == Art::Ordner;
  if (p.find('/') == std::string::npos) return false;
  // Parents come first: for "/a/b" the call recurses to "/a", then adds "b" to it.
  return ordnerAnlegen(std::string(oberordner(p))) && anlegen(p, {Art::Ordner, {}});
}

bool Speicherdateisystem::dateiAnlegen(const std::string& pfad, std::string inhalt) {
  return anlegen(pfad, {Art::Datei, std::move(inhalt)});
}

bool Speicherdateisystem::verweisAnlegen(const std::string& pfad, std::string ziel) {
  return anlegen(pfad, {Art::Verweis, std::move(ziel)});
}

std::string Speicherdateisystem::ohneGrossKlein(const std::string& basis,
                                                const std::vector<std::string>& komponenten) const {
  std::string pfad(ohneEnde(basis));
  bool gefunden = true;
  for (const std::string& k : komponenten) {
    if (gefunden) {
      // A file has no key here, so the components after it are appended as given.
      const auto o = ordner_.find(pfad);
      gefunden = false;
      if (o != ordner_.end()) {
        const std::string* wie = nullptr;
        if (const auto genau = o->second.find(k); genau != o->second.end())
          wie = &genau->first;
        else
          for (const auto& [name, eintrag] : o->second)
            if (gleichOhneFall(name, k) && (!wie || name < *wie)) wie = &name;
        if (wie) {
          pfad += "/" + *wie;
          gefunden = true;
          continue;
        }
      }
    }
    pfad += "/" + k;
  }
  return pfad;
}

void Speicherdateisystem::regulaereDateien(const std::string& ordner, JeDatei je) {
  const auto o = ordner_.find(ohneEnde(ordner));
  if (o == ordner_.end()) return;
  for (const auto& [name, eintrag] : o->second) {
    if (name[0] == '.') continue;
    const Eintrag* e = eintrag.art == Art::Verweis ? aufgeloest(eintrag.inhalt) : &eintrag;
    // A dangling link resolves to null and is left out. The callback must not add entries to this
    // folder, as a rehash would invalidate the iteration.
    if (e && e->art == Art::Datei) je(name);
  }
}

std::optional<std::string> Speicherdateisystem::zeile(const std::string& pfad, int nummer,
                                                      const Lesegrenze& grenze) {
  const Eintrag* e = aufgeloest(pfad);
  if (!e) throw Laufzeitfehler::DateiNichtGefunden();
  if (e->art != Art::Datei) throw Laufzeitfehler::PfadZugriff();
  const std::string& s = e->inhalt;
  if (nummer < 1) return std::nullopt;
  std::size_t anfang = 0;
  for (int k = 1; k < nummer; ++k) {
    const std::size_t ende = s.find_first_of("\r\n", anfang);
    if (ende == std::string::npos) return std::nullopt;
    anfang = ende + (s.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (anfang >= s.size()) return std::nullopt;
  if (anfang >= grenze.suche) throw Laufzeitfehler::GeraeteFehler();
  const std::size_t ende = std::min(s.find_first_of("\r\n", anfang), s.size());
  return s.substr(anfang, std::min(ende - anfang, grenze.zeile));
}

}  // namespace pym::fuzz
