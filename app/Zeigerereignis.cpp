#include "app/Zeigerereignis.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace pym::panel {

void Zeigerereignis(QWindow* fenster, QEvent::Type art, QPoint p) {
  using QTestPrivate::qtestMouseButtons;
  QTest::lastMouseTimestamp += 1;
  if (art == QEvent::MouseButtonPress) qtestMouseButtons.setFlag(Qt::LeftButton, true);
  if (art == QEvent::MouseButtonRelease) qtestMouseButtons.setFlag(Qt::LeftButton, false);
  qt_handleMouseEvent(fenster, p, fenster->mapToGlobal(p), qtestMouseButtons,
                      art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, art, Qt::NoModifier,
                      QTest::lastMouseTimestamp);
  // As QTest does: a later press is never taken for the second click of a double click.
  if (art == QEvent::MouseButtonRelease) QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  QCoreApplication::processEvents();
}

}  // namespace pym::panel
