#pragma once
// The host's language-change notifier: raises LanguageChange when the display language changes and
// looks texts up in the current language ("" when the store has none).
#include <functional>
#include <memory>
#include <string>

#include "platform/Dienste.h"

namespace pym {

class VWSLangSelect {
 public:
  // Reads the texts from the services handed to it, which must outlive it.
  explicit VWSLangSelect(const Dienste& dienste);
  std::string Text(const std::string& schluessel) const;
  std::function<void(int)> LanguageChange;

 private:
  const Dienste& dienste_;
  std::shared_ptr<void> anmeldung_;
};

}  // namespace pym
