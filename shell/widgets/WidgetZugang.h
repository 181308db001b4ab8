#pragma once
// The accessibility tree's view of the QWidget face: the toolkit's answers as Qt's own widget
// interface gives them. Private to the widget face.
#include <QWidget>
#include <QWindow>

#include "shell/Zugangsart.h"

namespace pym {

struct Widgetzugang {
  static QObject* halter(const QWidget& w) { return w.parentWidget(); }
  static bool fokus(const QWidget& w) { return w.hasFocus(); }
  static void fokussieren(QWidget& w) { w.setFocus(Qt::OtherFocusReason); }
  static QWindow* fenster(const QWidget& w) { return w.window()->windowHandle(); }
  static bool gezeigt(const QWidget& w) { return w.isVisible(); }
  static QSize groesse(const QWidget& w) { return w.size(); }
  static QPoint aufBildschirm(const QWidget& w, QPoint p) { return w.mapToGlobal(p); }
};

using WidgetZugang = Zugangsart<QWidget, Widgetzugang>;

}  // namespace pym
