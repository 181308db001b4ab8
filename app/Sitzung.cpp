#include "app/Sitzung.h"

#include "platform/Host.h"

namespace pym::panel {

Sitzung::Sitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis)
    : texte_(texte), fenster_(texte) {
  steuerelement_ = new PYMShiftSelect(fenster_.halter());
  // Direct: the event's string is passed by reference and must not be copied on the way.
  QObject::connect(steuerelement_, &PYMShiftSelect::Ergebnis, &fenster_,
                   [this, ergebnis = std::move(ergebnis)](QString& text) {
                     fenster_.zeigeErgebnis(text);
                     ergebnis(text);
                   },
                   Qt::DirectConnection);
  QObject::connect(&fenster_, &PanelFenster::spracheGewaehlt, &fenster_,
                   [this](const QString& code) { spracheWechseln(code.toStdString()); });
  QObject::connect(&fenster_, &PanelFenster::neuOeffnen, &fenster_, [this] { oeffnen(); });
}

Sitzung::~Sitzung() { beenden(); }

bool Sitzung::setzen(const char* name, const QVariant& wert) {
  const bool gesetzt = steuerelement_ && steuerelement_->setProperty(name, wert);
  if (steuerelement_) fenster_.anpassen(*steuerelement_);
  return gesetzt;
}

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
  return texte_.sprache() == code;
}

void Sitzung::beenden() { delete steuerelement_.data(); }

}  // namespace pym::panel
