#pragma once
// One run of the panel: its window, the control in it, and what the host does around the control
// (assign the configured properties, open the calendar, switch the language, report each
// Ergebnis, destroy the control).
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "app/Konfiguration.h"
#include "app/PanelFenster.h"
#include <ShiftSelect/PYMShiftSelect.h>

namespace pym {
class TextSpeicher;
}

namespace pym::panel {

class Sitzung {
 public:
  // `ergebnis` hears each raised Ergebnis with the text the event carries.
  Sitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis);
  ~Sitzung();

  PanelFenster& fenster() { return fenster_; }
  // Null once the host has destroyed it.
  PYMShiftSelect* steuerelement() const { return steuerelement_; }

  // Assigns a property through the Qt property system, as a host would; false when the control
  // has no such property or the value does not fit it.
  bool setzen(const char* name, const QVariant& wert);
  void konfigurationAnwenden(const Steuerwerte& werte);
  // Init, then Start, both true: the calendar opens (again).
  void oeffnen();
  // False when the text store has no such language; it then keeps the current one.
  bool spracheWechseln(const std::string& code);
  void beenden();

 private:
  TextSpeicher& texte_;
  PanelFenster fenster_;
  QPointer<PYMShiftSelect> steuerelement_;
};

}  // namespace pym::panel
