#pragma once
// A pointer event delivered through a window as the window system would deliver it, with the left
// button. QTest's mouse functions read the point (0, 0) as "the window's centre", so a press on the
// corner of a control at the window's corner would land in its middle; this takes every point as
// it is, and keeps QTest's button state and clock, so both may be mixed.
#include <QEvent>
#include <QPoint>

class QWindow;

namespace pym::panel {

// `art` is MouseButtonPress, MouseMove or MouseButtonRelease; `p` is in the window's pixels.
void Zeigerereignis(QWindow* fenster, QEvent::Type art, QPoint p);

}  // namespace pym::panel
