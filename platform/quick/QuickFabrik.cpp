/*
 * Builds the factory whose child objects are Qt Quick items, by naming one item type per kind to
 * the shared Kinderfabrik template.
 */
#include "platform/quick/QuickFabrik.h"

#include "platform/quick/QuickBildfeld.h"
#include "platform/quick/QuickKind.h"
#include "platform/qtgui/Kinderfabrik.h"

namespace pym {

std::unique_ptr<Fabrik> QuickFabrik(const Dienste& dienste) {
  return std::make_unique<Kinderfabrik<QQuickItem, QuickBildfeld, QuickTaste, QuickVWSIndex, QuickTextfeld,
                                        QuickBeschriftung>>(dienste);
}

}  // namespace pym
