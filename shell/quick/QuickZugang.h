#pragma once
// The accessibility tree's view of the Qt Quick face: the same answers as the widget face's, from
// the items (effective visibility and enabling, size and place on the screen).
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/Zugangsart.h"

namespace pym {

struct Quickzugang {
  static QObject* halter(const QQuickItem& i) { return i.parentItem(); }
  static bool fokus(const QQuickItem& i) { return i.hasActiveFocus(); }
  static void fokussieren(QQuickItem& i) { i.forceActiveFocus(Qt::OtherFocusReason); }
  static QWindow* fenster(const QQuickItem& i) { return i.window(); }
  // Shown with its containers, in a window that is shown.
  static bool gezeigt(const QQuickItem& i) {
    return i.isVisible() && i.window() != nullptr && i.window()->isVisible();
  }
  static QSize groesse(const QQuickItem& i) { return i.size().toSize(); }
  static QPoint aufBildschirm(const QQuickItem& i, QPoint p) {
    return i.mapToGlobal(QPointF(p)).toPoint();
  }
};

using QuickZugang = Zugangsart<QQuickItem, Quickzugang>;

}  // namespace pym
