#pragma once
// The control as assistive tools and GUI test tools see it through Qt's accessibility interface, on
// either face alike: a group named by the date caption, holding the back key, the page the keys act
// on as a table of 7 × 6 day keys, the forward key, the day list, OK and Esc.
#include <QPoint>
#include <QSize>

class QObject;
class QWindow;

namespace pym {

class Steuerelement;

// What the tree needs of a face: the control behind it, its Qt object, and the toolkit's answers
// about it and its child objects (each a QObject of the face's toolkit).
class Zugangsgesicht {
 public:
  virtual ~Zugangsgesicht() = default;
  virtual Steuerelement& kern() const = 0;
  virtual QObject* objekt() const = 0;
  // What holds the face, null for none (the application stands for it).
  virtual QObject* halter() const = 0;
  virtual bool fokus() const = 0;
  virtual void fokussieren() = 0;
  virtual QWindow* fenster() const = 0;
  // For the face itself or a child object: shown (with its containers), enabled, size in pixels,
  // and a point of it on the screen.
  virtual bool gezeigt(const QObject* teil) const = 0;
  virtual bool aktiv(const QObject* teil) const = 0;
  virtual QSize groesse(const QObject* teil) const = 0;
  virtual QPoint aufBildschirm(const QObject* teil, QPoint p) const = 0;
};

// Installs the interface factory (once per program), marks the child objects by what they stand
// for and hooks the change reports onto their handlers. Call after the handlers are wired and
// before the design-time array elements are registered.
void ZugangEinrichten(Zugangsgesicht& g);

// Compares what the tools see with what they saw last and sends the events for the differences
// (name, selection, focus, states, children). Does nothing while no tool listens.
void ZugangMelden(Zugangsgesicht& g);

// Stops the reports; the face calls it first thing in its destructor, before the toolkit takes the
// focus from the half-destroyed control.
void ZugangBeenden(Zugangsgesicht& g);

}  // namespace pym
