/*
 * Runs the session over a real widget window: the constructor places the control in fenster_ and
 * wires three signals, for results, language choice and reopening. The pointer steuerelement_ can
 * be null: kern and setzen test it, whereas bild and taste use it directly and so need a live
 * control.
 */
#include "app/WidgetSitzung.h"

#include <QWindow>

#include "app/Tastenereignis.h"
#include "platform/Host.h"
#include "shell/widgets/Innen.h"

namespace pym::panel {

WidgetSitzung::WidgetSitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis)
    : Gesichtssitzung(texte), fenster_(texte) {
  steuerelement_ = new PYMShiftSelect(fenster_.halter());
  // Direct: the event's string is passed by reference and must not be copied on the way.
  QObject::connect(steuerelement_, &PYMShiftSelect::Ergebnis, &fenster_,
                   [this, ergebnis = std::move(ergebnis)](QString& text) {
                     // The window shows the text before the caller's function hears it, and both
                     // finish before the emit returns.
                     fenster_.zeigeErgebnis(text);
                     ergebnis(text);
                   },
                   Qt::DirectConnection);
  QObject::connect(&fenster_, &PanelFenster::spracheGewaehlt, &fenster_,
                   [this](const QString& code) { spracheWechseln(code.toStdString()); });
  QObject::connect(&fenster_, &PanelFenster::neuOeffnen, &fenster_, [this] { oeffnen(); });
}

// The body runs before members are destroyed, so beenden still finds fenster_ whole.
WidgetSitzung::~WidgetSitzung() { beenden(); }

Steuerelement* WidgetSitzung::kern() {
  return steuerelement_ ? &Innen::kern(*steuerelement_) : nullptr;
}

QWindow* WidgetSitzung::fenster() { return fenster_.windowHandle(); }

QPoint WidgetSitzung::imFenster(const Objekt& objekt, QPoint p) const {
  // The reference cast throws std::bad_cast when the object is no QWidget.
  return dynamic_cast<const QWidget&>(objekt).mapTo(&fenster_, p);
}

QSize WidgetSitzung::pixelGroesse(const Objekt& objekt) const {
  return dynamic_cast<const QWidget&>(objekt).size();
}

QImage WidgetSitzung::bild() { return steuerelement_->grab().toImage(); }

bool WidgetSitzung::setzen(const char* name, const QVariant& wert) {
  // Qt returns false for a name that is no declared property; the window is fitted to the control
  // even then.
  const bool gesetzt = steuerelement_ && steuerelement_->setProperty(name, wert);
  if (steuerelement_) fenster_.anpassen(*steuerelement_);
  return gesetzt;
}

void WidgetSitzung::taste(Qt::Key taste) {
  steuerelement_->setFocus(Qt::OtherFocusReason);
  Tastenereignis(steuerelement_.data(), taste);
}

}  // namespace pym::panel
