#pragma once
// The accessibility tree of a widget or a Qt Quick item as one line of JSON: each node with its
// role, name, description, states and children, as a screen reader or a GUI test tool reads them.
#include <string>

class QObject;

namespace pym::panel {

std::string zugangsbaum(QObject& objekt);

}  // namespace pym::panel
