#include "platform/qtgui/Sprachtext.h"

#include <algorithm>
#include <cctype>

#include "core/Laufzeitfehler.h"

namespace pym {

namespace {

bool ziffern(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "@" + group + "." + number; anything else is shown as it stands.
bool istSchluessel(const std::string& t) {
  if (t.size() < 4 || t[0] != '@') return false;
  const auto punkt = t.rfind('.');
  return punkt != std::string::npos && punkt > 1 && ziffern(t.substr(punkt + 1));
}

}  // namespace

void Sprachtext::setText(const std::string& text) {
  text_ = text;
  anmeldung_.reset();
  if (istSchluessel(text_) && dienste_.texte)
    anmeldung_ = dienste_.texte->beiSprachwechsel([this] { aufloesen(); });
  aufloesen();
}

void Sprachtext::aufloesen() {
  TextSpeicher* texte = dienste_.texte;
  std::string neu = istSchluessel(text_) ? (texte ? texte->text(text_) : std::string()) : text_;
  // A day list sets every entry again on each tap, mostly to the text it already shows.
  if (neu == angezeigt_) return;
  angezeigt_ = std::move(neu);
  geaendert_();
}

int schriftklassePunkte(const std::string& klasse) {
  const std::string punkte = klasse.size() > 3 ? klasse.substr(3) : std::string();
  if (!klasse.starts_with("LSU") || !ziffern(punkte) || punkte.size() > 3 || std::stoi(punkte) < 1)
    throw Laufzeitfehler::UngueltigerAufruf();
  return std::stoi(punkte);
}

}  // namespace pym
