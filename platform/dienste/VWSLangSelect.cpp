#include "platform/VWSLangSelect.h"

#include "platform/Umgebung.h"

namespace pym {

VWSLangSelect::VWSLangSelect() {
  if (auto* t = umgebung().dienste.texte) {
    anmeldung_ = t->beiSprachwechsel([this] {
      if (LanguageChange) LanguageChange(0);
    });
  }
}

std::string VWSLangSelect::Text(const std::string& schluessel) const {
  auto* t = umgebung().dienste.texte;
  return t ? t->text(schluessel) : std::string();
}

}  // namespace pym
