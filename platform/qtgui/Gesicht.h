#pragma once
// What a child object's kind needs from the widget or Qt Quick item that shows it, and what that
// one hands on to it: its painting and its pointer events. A kind (the key, the language-bound text,
// the text box, the label) derives from it and has its behaviour once for both faces; the face's
// adapter (Kindgesicht and the face's own few lines) only forwards. It is made with the services of
// the control it belongs to, and is placed, draws and reports the pointer by them.
#include <QFont>
#include <QRect>

#include "platform/Dienste.h"

class QMouseEvent;
class QPainter;

namespace pym {

// A pointer event the face hands on: the press, a move, the release.
enum class Zeigerschritt { Druck, Zug, Los };

class Gesicht {
 public:
  explicit Gesicht(const Dienste& dienste) : dienste_(dienste) {}
  virtual ~Gesicht() = default;

  // The toolkit's switch, for a kind without an Enabled of its own; the key's extends it.
  void setEnabled(bool an) { setFreigegeben(an); }

 protected:
  // A new element of the object's control array is made with the same services.
  const Dienste& dienste() const { return dienste_; }

  // The face's pixel rectangle in its own coordinates, and its font.
  virtual QRect flaeche() const = 0;
  virtual QFont schriftart() const = 0;
  virtual void setSchriftart(const QFont& f) = 0;
  // Whether the toolkit shows the face enabled and lets the pointer reach it.
  virtual bool freigegeben() const = 0;
  virtual void setFreigegeben(bool an) = 0;
  virtual void neuZeichnen() = 0;
  // The face paints every one of its pixels and takes the pointer over it from its container.
  virtual void zeigerNehmen() = 0;
  // A new hidden object of the same kind and face in the same container, with this one's place,
  // size and font: the start of a new element of a control array.
  virtual Gesicht* geschwister() const = 0;
  // The reading order, for a toolkit that keeps one on the face (the painting sets its own).
  virtual void setRechtsNachLinks(bool /*an*/) {}

  // Called once the face is made: the kind sets its font and switches.
  virtual void einrichten() {}
  virtual void zeichnen(QPainter& /*p*/) const {}
  // Says whether the kind took the event; one it does not take goes on to the container.
  virtual bool zeiger(Zeigerschritt /*schritt*/, const QMouseEvent& /*e*/) { return false; }
  // The toolkit took the pointer away during a press.
  virtual void zeigerVerloren() {}

 private:
  const Dienste& dienste_;
};

}  // namespace pym
