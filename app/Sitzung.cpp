/*
 * Turns configured values and host actions into property assignments through the virtual setzen,
 * so both faces share this code; an absent value leaves its property untouched.
 */
#include "app/Sitzung.h"

#include "platform/Host.h"

namespace pym::panel {

void Sitzung::konfigurationAnwenden(const Steuerwerte& w) {
  const auto text = [&](const char* name, const std::optional<std::string>& v) {
    if (v) setzen(name, QString::fromStdString(*v));
  };
  const auto zahl = [&](const char* name, const std::optional<std::int16_t>& v) {
    if (v) setzen(name, QVariant::fromValue<qint16>(*v));
  };
  text("MaschinenBezeichnung", w.MaschinenBezeichnung);
  text("ArchivAppendix", w.ArchivAppendix);
  text("ArchivDir", w.ArchivDir);
  zahl("DatumFormat", w.DatumFormat);
  zahl("AktuelleMaschine", w.AktuelleMaschine);
  text("DatumStr", w.DatumStr);
}

void Sitzung::oeffnen() {
  setzen("Init", true);
  setzen("Start", true);
}

bool Sitzung::spracheWechseln(const std::string& code) {
  texte_.setSprache(code);
  // Success is read back from the store: the call succeeded if the store now reports the requested
  // code.
  return texte_.sprache() == code;
}

}  // namespace pym::panel
