#include "app/QuickGastgeberspalte.h"

namespace pym::panel {

void QuickGastgeberspalte::setSprache(const QString& code) {
  sprache = code;
  emit geaendert();
}

void QuickGastgeberspalte::setErgebnis(const QString& text) {
  ergebnis = text;
  emit geaendert();
}

void QuickGastgeberspalte::spracheWaehlen(const QString& code) {
  if (spracheGewaehlt) spracheGewaehlt(code);
}

void QuickGastgeberspalte::neuOeffnen() {
  if (oeffnen) oeffnen();
}

}  // namespace pym::panel
