// The control in a form designer: the layout, pictures and the current month of Init and Start,
// but no archive scan and no preset, and the properties the designer's user set stay untouched,
// so that the form saves them as they are.
#include "core/Prozedur.h"
#include "shell/Steuerelement.h"

namespace pym {

void Steuerelement::Vorschau() {
  Prozedur p(umgebung, "Vorschau");
  const Eigenschaften gespeichert = e;
  // Shown as after Init, on no preset; the language's captions follow only an initialised control.
  p([&] {
    e.DatumStr.clear();
    e.Init = true;
  });
  InitSequenz(false);
  StartLet(true);
  p([&] { e = gespeichert; });
}

}  // namespace pym
