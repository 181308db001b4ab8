#pragma once
// The host's language-change notifier: raises LanguageChange when the display language changes and
// looks texts up in the current language ("" when the store has none).
#include <functional>
#include <memory>
#include <string>

namespace pym {

class VWSLangSelect {
 public:
  VWSLangSelect();
  std::string Text(const std::string& schluessel) const;
  std::function<void(int)> LanguageChange;

 private:
  std::shared_ptr<void> anmeldung_;
};

}  // namespace pym
