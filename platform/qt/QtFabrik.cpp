/*
 * Names the widget class for each child kind to the shared Kinderfabrik template; their order must
 * match the template's parameters.
 */
#include "platform/qt/QtFabrik.h"

#include "platform/qt/QtBildfeld.h"
#include "platform/qt/QtKind.h"
#include "platform/qt/QtTextfeld.h"
#include "platform/qtgui/Kinderfabrik.h"

namespace pym {

std::unique_ptr<Fabrik> QtFabrik(const Dienste& dienste) {
  return std::make_unique<Kinderfabrik<QWidget, QtBildfeld, QtTaste, QtVWSIndex, QtTextfeld, QtBeschriftung>>(dienste);
}

}  // namespace pym
