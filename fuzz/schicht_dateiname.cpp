// The fields of a shift file's name. Input: one byte for the length of the machine name, one for the
// appendix, then the machine name, the appendix, and the file name (the rest).
//
// The code under test must accept exactly the names of the reference (Muster.h) and give their key:
// so no machine name or appendix can widen the match, and Datum/Nummer are the name's own fields; it
// must call exactly the reference's names with an impossible date so.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "archive/SchichtDateiname.h"
#include "fuzz/Muster.h"
#include "fuzz/Umgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  using namespace pym::fuzz;
  if (groesse < 2) return 0;
  const std::string eingabe(reinterpret_cast<const char*>(daten) + 2, groesse - 2);
  const std::size_t lm = std::min<std::size_t>(daten[0] % 32, eingabe.size());
  const std::size_t la = std::min<std::size_t>(daten[1] % 4, eingabe.size() - lm);
  const std::string m = eingabe.substr(0, lm), a = eingabe.substr(lm, la), name = eingabe.substr(lm + la);

  const pym::SchichtDateiname muster(m, a);
  const pym::SchichtDateiname::Art art = muster.pruefen(name).art;
  const auto erwartet = musterSchluessel(name, m, a);
  const bool schicht = art == pym::SchichtDateiname::Art::Schicht;
  if (schicht != erwartet.has_value())
    verletzt(schicht ? "a name outside the pattern was accepted" : "a name of the pattern was refused");
  if ((art == pym::SchichtDateiname::Art::UnmoeglichesDatum) != musterUnmoeglich(name, m, a))
    verletzt("a name counted wrongly as one with an impossible date");
  if (schicht) {
    const pym::SchichtSchluessel s = muster.schluessel(name);
    if (s.Datum != erwartet->first || s.Nummer != erwartet->second)
      verletzt("Datum or Nummer not taken from the name's fields");
  }
  return 0;
}
