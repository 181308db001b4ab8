#pragma once
// The accessibility tree of a widget as one line of JSON: each node with its role, name,
// description, states and children, as a screen reader or a GUI test tool reads them.
#include <string>

class QWidget;

namespace pym::panel {

std::string zugangsbaum(QWidget& widget);

}  // namespace pym::panel
