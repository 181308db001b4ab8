#pragma once
// One run of the panel: its window, the control in it, and what the host does around the control
// (assign the configured properties, open the calendar, switch the language, report each
// Ergebnis, destroy the control). The QWidget face and the Qt Quick face each provide the window;
// the script runner sees the control through this class alone, so every script runs on both.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>

#include "app/Konfiguration.h"

class QWindow;

namespace pym {
class Objekt;
class Steuerelement;
class TextSpeicher;
}  // namespace pym

namespace pym::panel {

class Sitzung {
 public:
  explicit Sitzung(TextSpeicher& texte) : texte_(texte) {}
  virtual ~Sitzung() = default;
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;

  // The control behind its face; null once the host has destroyed it.
  virtual Steuerelement* kern() = 0;
  virtual QWindow* fenster() = 0;
  virtual void zeigen() = 0;
  // Pixel `p` of a child object of the control as a point of the window.
  virtual QPoint imFenster(const Objekt& objekt, QPoint p) const = 0;
  // The child object's size in pixels.
  virtual QSize pixelGroesse(const Objekt& objekt) const = 0;
  // A picture of the control as the window shows it.
  virtual QImage bild() = 0;
  // Assigns a property by the widget's name (the Qt Quick face's first letter is lower case), as a
  // host would; false when the control has no such property or the value does not fit it.
  virtual bool setzen(const char* name, const QVariant& wert) = 0;
  virtual void beenden() = 0;
  // The control takes the focus, as a click or Tab would give it, and gets a press and release.
  virtual void taste(Qt::Key taste) = 0;
  // The accessibility tree as one line of JSON.
  virtual std::string zugangsbaum() = 0;

  void konfigurationAnwenden(const Steuerwerte& werte);
  // Init, then Start, both true: the calendar opens (again).
  void oeffnen();
  // False when the text store has no such language; it then keeps the current one.
  bool spracheWechseln(const std::string& code);

 private:
  TextSpeicher& texte_;
};

}  // namespace pym::panel
