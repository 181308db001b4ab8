#include "app/Zeigerereignis.h"

#include <QCoreApplication>
#include <QWindow>

// Qt's own entry point for synthetic pointer events, exported by Qt GUI for its test library.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace pym::panel {

namespace {

// As QTest: after a release the clock jumps by this, so a later press is never taken for the
// second click of a double click.
constexpr int kDoppelklickAbstand = 500;

struct Zeigeruhr {
  int eigeneZeit = 0;
  Qt::MouseButtons eigeneTasten;
  int* zeit = &eigeneZeit;
  Qt::MouseButtons* tasten = &eigeneTasten;
};

// Only the user-interface thread sends events, so the clock needs no lock.
Zeigeruhr& uhr() {
  static Zeigeruhr u;
  return u;
}

}  // namespace

void ZeigeruhrTeilen(int& zeit, Qt::MouseButtons& tasten) {
  uhr().zeit = &zeit;
  uhr().tasten = &tasten;
}

void Zeigerereignis(QWindow* fenster, QEvent::Type art, QPoint p) {
  int& zeit = *uhr().zeit;
  Qt::MouseButtons& tasten = *uhr().tasten;
  zeit += 1;
  if (art == QEvent::MouseButtonPress) tasten.setFlag(Qt::LeftButton, true);
  if (art == QEvent::MouseButtonRelease) tasten.setFlag(Qt::LeftButton, false);
  qt_handleMouseEvent(fenster, p, fenster->mapToGlobal(p), tasten,
                      art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, art, Qt::NoModifier,
                      zeit);
  if (art == QEvent::MouseButtonRelease) zeit += kDoppelklickAbstand;
  QCoreApplication::processEvents();
}

}  // namespace pym::panel
