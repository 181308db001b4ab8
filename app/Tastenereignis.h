#pragma once
// A key pressed and released as QTest's keyClick delivers it (the events' text, spontaneity and the
// shortcut override before the press), without the test library in the program: the script's key
// command sends it to the control's widget on the widget face and to the window on the Qt Quick face.
#include <Qt>

class QWidget;
class QWindow;

namespace pym::panel {

// `taste` is one of the keys the script names: the arrows, PageUp, PageDown, Return, Escape, Tab
// and the digits.
void Tastenereignis(QWidget* ziel, Qt::Key taste);
void Tastenereignis(QWindow* ziel, Qt::Key taste);

}  // namespace pym::panel
