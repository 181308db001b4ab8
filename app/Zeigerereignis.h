#pragma once
// A pointer event delivered through a window as the window system would deliver it, with the left
// button. QTest's mouse functions read the point (0, 0) as "the window's centre", so a press on the
// corner of a control at the window's corner would land in its middle; this takes every point as
// it is. The events carry a clock and the held buttons as QTest's do; the program keeps its own,
// and a test program points them at QTest's (ZeigeruhrTeilen), so that both may be mixed.
#include <QEvent>
#include <QPoint>

class QWindow;

namespace pym::panel {

// `art` is MouseButtonPress, MouseMove or MouseButtonRelease; `p` is in the window's pixels.
void Zeigerereignis(QWindow* fenster, QEvent::Type art, QPoint p);

// From now on the events read and advance `zeit` and `tasten` instead of their own.
void ZeigeruhrTeilen(int& zeit, Qt::MouseButtons& tasten);

}  // namespace pym::panel
