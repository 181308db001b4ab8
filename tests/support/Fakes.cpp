/*
 * Looks values up in the maps a test fills, and keeps the listeners for a language switch. An
 * unset variable throws, while an unset text comes back empty.
 */
#include "support/Fakes.h"

#include <algorithm>

#include "core/Laufzeitfehler.h"

namespace pym::test {

std::string SpeicherVariablen::lesen(const std::string& name) {
  auto it = werte.find(name);
  if (it == werte.end()) throw Laufzeitfehler::UngueltigerAufruf();
  return it->second;
}

std::string SpeicherDateinamen::aufloesen(const std::string& name) {
  // Recorded as asked, before backslashes are changed or the root is put in front.
  gefragt.push_back(name);
  std::string n = name;
  std::replace(n.begin(), n.end(), '\\', '/');
  return wurzel.empty() ? n : wurzel + "/" + n;
}

std::string SpeicherTexte::text(const std::string& schluessel) const {
  auto s = texte.find(aktuell);
  if (s == texte.end()) return {};
  auto t = s->second.find(schluessel);
  return t == s->second.end() ? std::string() : t->second;
}

void SpeicherTexte::setSprache(const std::string& code) {
  aktuell = code;
  // Iterates over a copy, since a listener may subscribe or drop its token during the call and so
  // change the list.
  auto kopie = *hoerer_;
  for (auto& [id, h] : kopie) h();
}

// The caller must keep the returned token: its deleter removes the listener. The weak reference
// lets a token outlive this object.
std::shared_ptr<void> SpeicherTexte::beiSprachwechsel(std::function<void()> hoerer) {
  const int id = naechste_++;
  hoerer_->emplace_back(id, std::move(hoerer));
  std::weak_ptr<std::vector<std::pair<int, std::function<void()>>>> liste = hoerer_;
  return std::shared_ptr<void>(nullptr, [liste, id](void*) {
    if (auto l = liste.lock()) std::erase_if(*l, [id](auto& e) { return e.first == id; });
  });
}

}  // namespace pym::test
