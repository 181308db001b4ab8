/*
 * Relays text lookups and language changes from the text store in Dienste.
 */
#include "platform/VWSLangSelect.h"

#include "platform/Dienste.h"

namespace pym {

VWSLangSelect::VWSLangSelect(const Dienste& dienste) : dienste_(dienste) {
  if (auto* t = dienste_.texte) {
    anmeldung_ = t->beiSprachwechsel([this] {
      if (LanguageChange) LanguageChange(0);
    });
  }
}

std::string VWSLangSelect::Text(const std::string& schluessel) const {
  auto* t = dienste_.texte;
  // Without a store, each text comes back empty.
  return t ? t->text(schluessel) : std::string();
}

}  // namespace pym
