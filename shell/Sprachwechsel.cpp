// The month captions follow the display language; every other caption is keyed and follows by
// itself.
#include "core/Prozedur.h"
#include "shell/Steuerelement.h"

namespace pym {

namespace {

const char* const kMonatsnamen[12] = {"January", "February", "March",     "April",
                                      "May",     "June",     "July",      "August",
                                      "September", "October", "November", "December"};

}  // namespace

void Steuerelement::VWSLangSelect_LanguageChange(int /*argument*/) {
  // The pages a Start left for later are built first, so that the new language finds all six as
  // that Start made them.
  SeitenVollenden();
  MonateBeschriften();
}

void Steuerelement::MonateBeschriften() {
  Prozedur p(umgebung, "VWSLangSelect_LanguageChange");
  titelAusstehend_ = {};
  if (!p.wert(false, [&] { return e.Start && e.Init && !e.Beendet; })) return;
  Oberflaeche& o = f.o;
  for (Int16 s = 1; s <= 6; ++s) {
    // Empty when the text store has none and the month is none either: the caption stays.
    const std::string titel = p.wert(std::string(), [&] {
      const Int16 M = k.monate().Monate[s - 1].Monat;
      const std::string T = o.LangSelect->Text("@Standard." + std::to_string((M + 200).wert()));
      if (!T.empty() || M < 1 || M > 12) return T;
      return std::string(kMonatsnamen[M.wert() - 1]);
    });
    // A page left for later takes the caption of now when it is built.
    if (k.ausstehend() && !k.monate().Monate[s - 1].Erstellt) {
      titelAusstehend_[static_cast<std::size_t>(s.wert() - 1)] = titel;
      continue;
    }
    p([&] {
      if (!titel.empty()) o.TextMonat(s * 100).setText(titel);
    });
  }
}

void Steuerelement::SeitenVollenden() {
  QObject::disconnect(leerlauf_);
  if (!pym::SeitenVollenden(k)) return;
  Prozedur p(umgebung, "VWSLangSelect_LanguageChange");
  for (std::size_t i = 0; i < titelAusstehend_.size(); ++i) {
    p([&] {
      const std::string& titel = titelAusstehend_[i];
      if (!titel.empty()) f.o.TextMonat(Int16(100 * static_cast<int>(i + 1))).setText(titel);
    });
  }
  titelAusstehend_ = {};
}

}  // namespace pym
