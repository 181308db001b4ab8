/*
 * Serves the QML column with words read afresh from the text store at each call, so one geaendert
 * signal is enough to refresh its bindings after a language change or a new result. Calls from QML
 * go out through the two std::function members and do nothing while those are unset.
 */
#include "app/QuickGastgeberspalte.h"

#include "app/Panelwoerter.h"
#include "platform/Host.h"

namespace pym::panel {

QuickGastgeberspalte::QuickGastgeberspalte(TextSpeicher& texte)
    : sprache(QString::fromStdString(texte.sprache())),
      texte_(texte),
      anmeldung_(texte.beiSprachwechsel([this] { emit geaendert(); })) {}

QString QuickGastgeberspalte::spracheWort() const { return PanelText(texte_, Panelwort::Sprache); }
QString QuickGastgeberspalte::ergebnisWort() const { return PanelText(texte_, Panelwort::Ergebnis); }
QString QuickGastgeberspalte::oeffnenWort() const { return PanelText(texte_, Panelwort::Oeffnen); }
QString QuickGastgeberspalte::titel() const { return PanelText(texte_, Panelwort::Titel); }
QString QuickGastgeberspalte::ergebnis() const { return ErgebnisZeile(texte_, ergebnis_); }

void QuickGastgeberspalte::setSprache(const QString& code) {
  // Assigning the member emits nothing by itself; bindings on sprache follow only through
  // geaendert.
  sprache = code;
  emit geaendert();
}

void QuickGastgeberspalte::setErgebnis(const QString& text) {
  ergebnis_ = text;
  emit geaendert();
}

void QuickGastgeberspalte::spracheWaehlen(const QString& code) {
  if (spracheGewaehlt) spracheGewaehlt(code);
}

void QuickGastgeberspalte::neuOeffnen() {
  if (oeffnen) oeffnen();
}

}  // namespace pym::panel
