/*
 * Looks up a window word in the text store and falls back to built-in English, for the labels and
 * the placeholder alike.
 */
#include "app/Panelwoerter.h"

#include <string>

#include "platform/Host.h"

namespace pym::panel {

QString PanelText(const TextSpeicher& texte, Panelwort wort) {
  // Ordered as Panelwort, which counts from 1: Titel is 5, so its key ends in ".5" and its entry
  // here has index 4.
  static constexpr const char* kEingebaut[] = {"Display language", "Ergebnis", "Open the calendar again",
                                               "(none yet)", "Shift selection panel"};
  const int nummer = static_cast<int>(wort);
  const std::string t = texte.text("@ShiftSelectPanel." + std::to_string(nummer));
  return t.empty() ? QString::fromUtf8(kEingebaut[nummer - 1]) : QString::fromStdString(t);
}

QString ErgebnisZeile(const TextSpeicher& texte, const std::optional<QString>& ergebnis) {
  return ergebnis ? QStringLiteral("\"%1\"").arg(*ergebnis) : PanelText(texte, Panelwort::NochKeines);
}

}  // namespace pym::panel
