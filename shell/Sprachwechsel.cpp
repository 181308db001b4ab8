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
  Prozedur p("VWSLangSelect_LanguageChange");
  if (!p.wert(false, [&] { return e.Start && e.Init && !e.Beendet; })) return;
  Oberflaeche& o = f.o;
  for (Int16 k = 1; k <= 6; ++k) {
    p([&] {
      const Int16 M = this->k.monate().Monate[k - 1].Monat;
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
