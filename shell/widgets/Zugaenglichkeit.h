#pragma once
// The control as assistive tools and GUI test tools see it through Qt's accessibility interface: a
// group named by the date caption, holding the back key, the page the keys act on as a table of
// 7 × 6 day keys, the forward key, the day list, OK and Esc.
namespace pym {

class PYMShiftSelect;
struct Oberflaeche;

// Installs the interface factory (once per program), marks the child objects by what they stand
// for and hooks the change reports onto their handlers. Call after the handlers are wired and
// before the design-time array elements are registered.
void ZugangEinrichten(PYMShiftSelect& s, Oberflaeche& o);

// Compares what the tools see with what they saw last and sends the events for the differences
// (name, selection, focus, states, children). Does nothing while no tool listens.
void ZugangMelden(PYMShiftSelect& s);

// Stops the reports; the control calls it first thing in its destructor, before Qt takes the focus
// from the half-destroyed control.
void ZugangBeenden(PYMShiftSelect& s);

}  // namespace pym
