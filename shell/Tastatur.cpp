// The keyboard of the control: the selected key is the cursor and the date caption says which day
// it is, so focus changes nothing of the look. Every key runs what a tap or a click runs.
#include <optional>

#include "calendar/Antippen.h"
#include "motion/Tastatur.h"
#include "shell/Steuerelement.h"

namespace pym {

namespace {

std::optional<Tastenbefehl> Befehl(int taste, Qt::KeyboardModifiers umschalt) {
  const bool alt = (umschalt & Qt::AltModifier) != 0;
  const bool andere = (umschalt & ~(Qt::AltModifier | Qt::KeypadModifier)) != 0;
  if (andere) return std::nullopt;
  switch (taste) {
    case Qt::Key_Left: return alt ? Tastenbefehl::SeiteZurueck : Tastenbefehl::TagZurueck;
    case Qt::Key_Right: return alt ? Tastenbefehl::SeiteVor : Tastenbefehl::TagVor;
    case Qt::Key_Up: return alt ? std::nullopt : std::optional(Tastenbefehl::WocheZurueck);
    case Qt::Key_Down: return alt ? std::nullopt : std::optional(Tastenbefehl::WocheVor);
    case Qt::Key_PageUp: return alt ? std::nullopt : std::optional(Tastenbefehl::SeiteZurueck);
    case Qt::Key_PageDown: return alt ? std::nullopt : std::optional(Tastenbefehl::SeiteVor);
    default: return std::nullopt;
  }
}

}  // namespace

std::function<void()> Steuerelement::Tastenaktion(int taste, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers umschalt = modifiers & ~Qt::KeypadModifier;
  const std::optional<Tastenbefehl> befehl = Befehl(taste, modifiers);
  const bool eintrag = taste >= Qt::Key_1 && taste <= Qt::Key_9 && umschalt == Qt::NoModifier;
  const bool ok = (taste == Qt::Key_Return || taste == Qt::Key_Enter) && umschalt == Qt::NoModifier;
  const bool esc = taste == Qt::Key_Escape && umschalt == Qt::NoModifier;
  if (!befehl && !eintrag && !ok && !esc) return nullptr;
  return [this, taste, befehl, eintrag, ok] {
    // The pointer owns the strip while it is held; a key then would pull the page from under it.
    if (e.Beendet || b.mausUnten()) return;
    // A key may page or move the selection onto a page out of view.
    SeitenVollenden();
    if (befehl) {
      TastenbefehlAusfuehren(b, k, *befehl);
    } else if (eintrag) {
      EintragAntippen(k, taste - Qt::Key_0);
    } else {
      // As a click: a disabled key does nothing. The handler is copied first, since the host's
      // Ergebnis slot may delete the control and its keys with it.
      Taste* t = ok ? f.o.TasteOK : f.o.TasteEsc;
      const std::function<void()> click = t != nullptr && t->enabled() ? t->Click : nullptr;
      if (click) click();
    }
  };
}

}  // namespace pym
