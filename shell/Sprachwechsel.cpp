// The month captions follow the display language; every other caption is keyed and follows by
// itself.
#include "global/Prozedur.h"
#include "shell/Steuerelement.h"

namespace pym {

namespace {

const char* const kMonatsnamen[12] = {"January", "February", "March",     "April",
                                      "May",     "June",     "July",      "August",
                                      "September", "October", "November", "December"};

}  // namespace

void Steuerelement::VWSLangSelect_LanguageChange(int /*argument*/) {
  Prozedur p("VWSLangSelect_LanguageChange");
  bool aktiv = false;
  p([&] { aktiv = e.Start && e.Init && !e.Beendet; });
  if (!aktiv) return;
  Oberflaeche& o = f.o;
  for (Int16 k = 1; k <= 6; ++k) {
    p([&] {
      const Int16 M = this->k.monate.Monate[k - 1].Monat;
      const std::string T = o.LangSelect->Text("@Standard." + std::to_string((M + 200).wert()));
      if (!T.empty()) {
        o.TextMonat(k * 100).setText(T);
      } else if (M >= 1 && M <= 12) {
        o.TextMonat(k * 100).setText(kMonatsnamen[M.wert() - 1]);
      }
    });
  }
}

}  // namespace pym
