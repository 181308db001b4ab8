#include "shell/Tastendruck.h"

#include <QKeyEvent>
#include <QPointer>

#include "shell/Steuerelement.h"
#include "shell/Zugaenglichkeit.h"

namespace pym {

// Looks up the key's action, accepts the event before running it, and reports to accessibility
// only while the face still exists.
bool TasteAusfuehren(QObject& gesicht, Steuerelement& s, Zugangsgesicht& zugang, QKeyEvent& e) {
  const std::function<void()> aktion = s.Tastenaktion(e.key(), e.modifiers());
  if (!aktion) return false;
  e.accept();
  const QPointer<QObject> da(&gesicht);
  aktion();
  if (da) ZugangMelden(zugang);
  return true;
}

}  // namespace pym
