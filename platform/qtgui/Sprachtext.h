#pragma once
// The text of a language-bound text control: plain text, or a text key "@group.number" resolved
// through the host's text store and resolved again on every language change for as long as the
// key is set, through the text store of the services the control it belongs to was given.
// `geaendert` hears each change of what is shown.
#include <functional>
#include <memory>
#include <string>

#include "platform/Dienste.h"

namespace pym {

class Sprachtext {
 public:
  Sprachtext(const Dienste& dienste, std::function<void()> geaendert)
      : dienste_(dienste), geaendert_(std::move(geaendert)) {}
  Sprachtext(const Sprachtext&) = delete;
  Sprachtext& operator=(const Sprachtext&) = delete;

  const std::string& text() const { return text_; }
  const std::string& angezeigt() const { return angezeigt_; }
  void setText(const std::string& text);

 private:
  void aufloesen();

  const Dienste& dienste_;
  std::function<void()> geaendert_;
  std::string text_;
  std::string angezeigt_;
  std::shared_ptr<void> anmeldung_;  // language-change listener, held only while a key is shown
};

// The point size of a font class "LSU" + points (1..999); anything else raises 5.
int schriftklassePunkte(const std::string& klasse);

}  // namespace pym
