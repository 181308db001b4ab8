/*
 * Turns the accessibility interface of an object into nested JSON text by recursion. zugangsbaum
 * fetches the root interface, knoten writes one node and calls itself for its children, and
 * zustaende adds the state names that are set.
 */
#include "app/Zugangsbaum.h"

#include <QAccessible>
#include <QMetaEnum>

#include "app/Json.h"

namespace pym::panel {

namespace {

// Deep enough for any tree of the control; a cycle in a faulty tree cannot run away.
constexpr int kTiefe = 16;

std::string zustaende(const QAccessible::State& s) {
  const std::pair<bool, const char*> liste[] = {
      {s.disabled != 0, "unavailable"}, {s.selected != 0, "selected"},   {s.focused != 0, "focused"},
      {s.selectable != 0, "selectable"}, {s.focusable != 0, "focusable"}, {s.invisible != 0, "invisible"},
      {s.offscreen != 0, "offscreen"},  {s.readOnly != 0, "readOnly"}};
  std::string j = "[";
  for (const auto& [an, name] : liste) {
    if (!an) continue;
    // A length above 1 means a name already follows the bracket.
    if (j.size() > 1) j += ",";
    j += jsonText(name);
  }
  return j + "]";
}

std::string knoten(QAccessibleInterface* i, int tiefe) {
  // valueToKey gives null for a role without a key, which is written as an empty string.
  const char* rolle = QMetaEnum::fromType<QAccessible::Role>().valueToKey(i->role());
  std::string j = "{\"role\":" + jsonText(rolle != nullptr ? rolle : "") +
                  ",\"name\":" + jsonText(i->text(QAccessible::Name).toStdString()) +
                  ",\"description\":" + jsonText(i->text(QAccessible::Description).toStdString()) +
                  ",\"states\":" + zustaende(i->state()) + ",\"children\":[";
  // The root has depth 0, so nodes at depth 16 are still written, but with an empty children list.
  if (tiefe < kTiefe) {
    for (int k = 0; k < i->childCount(); ++k) {
      QAccessibleInterface* kind = i->child(k);
      if (kind == nullptr) continue;
      if (j.back() != '[') j += ",";
      j += knoten(kind, tiefe + 1);
    }
  }
  return j + "]}";
}

}  // namespace

std::string zugangsbaum(QObject& objekt) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&objekt);
  // Without an interface the result is the bare JSON word null.
  return i != nullptr ? knoten(i, 0) : "null";
}

}  // namespace pym::panel
