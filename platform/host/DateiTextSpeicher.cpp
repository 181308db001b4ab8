/*
 * Reads a language file into a fresh map and swaps it in only once the file was readable, so a
 * failed load leaves the old language showing. The constructor and setSprache both go through
 * laden, but only setSprache then calls the listeners. Those live in a shared map that each
 * registration handle refers to weakly.
 */
#include "platform/host/DateiTextSpeicher.h"

#include "global/GrossKlein.h"
#include "platform/host/Ini.h"
#include "platform/host/Pfadsuche.h"

namespace pym {

namespace {

// Codes name a file, so only letters, digits, '-' and '_' are taken: "../x" must not reach outside.
bool gueltigerCode(const std::string& code) {
  if (code.empty() || code.size() > 35) return false;
  for (char c : code) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

DateiTextSpeicher::DateiTextSpeicher(std::filesystem::path ordner, const std::string& sprache)
    : ordner_(std::move(ordner)) {
  laden(sprache);
}

bool DateiTextSpeicher::laden(const std::string& code) {
  // Cleared before the code is checked, so the reports belong to the latest attempt even when it
  // is refused.
  fehler_.clear();
  if (!gueltigerCode(code)) {
    fehler_.push_back("language code '" + code + "' is not a plain name");
    return false;
  }
  const std::filesystem::path datei = findeOhneGrossKlein(ordner_, {code + ".txt"});
  const Ini ini = Ini::ausDatei(datei);
  const auto zeilenFehler = [&](const IniFehler& f) {
    fehler_.push_back(datei.string() + (f.zeile ? ":" + std::to_string(f.zeile) : "") + ": " +
                      f.grund);
  };
  for (const IniFehler& f : ini.fehler()) {
    if (f.zeile == 0) {
      zeilenFehler(f);
      return false;
    }
  }
  std::map<std::string, std::string> texte;
  bool rtl = false;
  for (const IniEintrag& e : ini.eintraege("")) {
    if (gleichOhneGrossKlein(e.schluessel, "direction")) {
      if (gleichOhneGrossKlein(e.wert, "rtl")) rtl = true;
      else if (!gleichOhneGrossKlein(e.wert, "ltr"))
        zeilenFehler({e.zeile, "direction must be rtl or ltr"});
      continue;
    }
    // Keys keep their spelling here, so text() needs the exact case, unlike "direction" above.
    texte[e.schluessel] = e.wert;
  }
  for (const IniFehler& f : ini.fehler()) zeilenFehler(f);
  sprache_ = code;
  texte_ = std::move(texte);
  rtl_ = rtl;
  return true;
}

std::string DateiTextSpeicher::text(const std::string& schluessel) const {
  const auto it = texte_.find(schluessel);
  return it == texte_.end() ? std::string() : it->second;
}

void DateiTextSpeicher::setSprache(const std::string& code) {
  if (!laden(code)) return;
  // A listener may unregister others (or itself) while being told: each is looked up again just
  // before its call, and kept alive for the length of that call.
  std::vector<int> ids;
  // A listener added during the round is missing from this snapshot and first hears the next
  // change.
  for (const auto& [id, h] : *hoerer_) ids.push_back(id);
  // This copy keeps the map alive even if a listener destroys the store.
  const std::shared_ptr<Hoerer> liste = hoerer_;
  for (int id : ids) {
    const auto it = liste->find(id);
    if (it == liste->end()) continue;
    const std::shared_ptr<std::function<void()>> h = it->second;
    (*h)();
  }
}

std::shared_ptr<void> DateiTextSpeicher::beiSprachwechsel(std::function<void()> hoerer) {
  const int id = naechster_++;
  hoerer_->emplace(id, std::make_shared<std::function<void()>>(std::move(hoerer)));
  const std::weak_ptr<Hoerer> liste = hoerer_;
  // A shared_ptr runs its deleter even for a null pointer, so dropping the last copy of the handle
  // unregisters the listener. The handle compares equal to nullptr, so that is no test for a
  // failed registration.
  return std::shared_ptr<void>(nullptr, [liste, id](void*) {
    if (auto l = liste.lock()) l->erase(id);
  });
}

}  // namespace pym
