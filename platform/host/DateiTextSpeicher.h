#pragma once
// The host's text store over one text file per language, <folder>/<code>.txt: one "key=text" line
// per text, UTF-8, and "direction=rtl" for a right-to-left language. Listeners hear every change of
// the display language.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace pym {

class DateiTextSpeicher : public TextSpeicher {
 public:
  // Loads `sprache` without notifying anyone (nobody listens yet).
  DateiTextSpeicher(std::filesystem::path ordner, const std::string& sprache);

  std::string text(const std::string& schluessel) const override;
  std::string sprache() const override { return sprache_; }
  // A language whose file cannot be read (or whose code is not a plain name) changes nothing: the
  // operator keeps readable captions, and ladeFehler() says why.
  void setSprache(const std::string& code) override;
  bool rechtsNachLinks() const override { return rtl_; }
  std::shared_ptr<void> beiSprachwechsel(std::function<void()> hoerer) override;

  // What went wrong in the last load (unreadable file, bad lines with their numbers); empty when it
  // loaded cleanly.
  const std::vector<std::string>& ladeFehler() const { return fehler_; }

 private:
  bool laden(const std::string& code);

  std::filesystem::path ordner_;
  std::string sprache_;
  std::map<std::string, std::string> texte_;
  bool rtl_ = false;
  std::vector<std::string> fehler_;

  using Hoerer = std::map<int, std::shared_ptr<std::function<void()>>>;
  std::shared_ptr<Hoerer> hoerer_ = std::make_shared<Hoerer>();
  int naechster_ = 0;
};

}  // namespace pym
