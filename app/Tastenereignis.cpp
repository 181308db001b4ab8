#include "app/Tastenereignis.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>  // header only: the one way to mark an event spontaneous

// Qt's own entry points for synthetic key events, exported by Qt GUI for its test library.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false,
                                    ushort count = 1);
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace pym::panel {

namespace {

// The text the key types, as QTest gives it.
QString text(Qt::Key taste) {
  switch (taste) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default:
      if (taste >= Qt::Key_0 && taste <= Qt::Key_9) return QString(QChar(u'0' + (taste - Qt::Key_0)));
      return {};
  }
}

void senden(QWidget* ziel, QEvent::Type art, Qt::Key taste) {
  QKeyEvent e(art, taste, Qt::NoModifier, text(taste));
  QSpontaneKeyEvent::setSpontaneous(&e);
  if (art == QEvent::KeyPress &&
      qt_sendShortcutOverrideEvent(ziel, e.timestamp(), taste, Qt::NoModifier, text(taste)))
    return;
  QCoreApplication::instance()->notify(ziel, &e);
}

void senden(QWindow* ziel, QEvent::Type art, Qt::Key taste) {
  // The count QTest's window path passes: its delay argument, -1, in the count's place.
  qt_handleKeyEvent(ziel, art, taste, Qt::NoModifier, text(taste), false, static_cast<ushort>(-1));
  QCoreApplication::processEvents();
}

template <class Ziel>
void klicken(Ziel* ziel, Qt::Key taste) {
  QPointer<Ziel> bleibt(ziel);
  senden(ziel, QEvent::KeyPress, taste);
  if (bleibt) senden(ziel, QEvent::KeyRelease, taste);
}

}  // namespace

void Tastenereignis(QWidget* ziel, Qt::Key taste) { klicken(ziel, taste); }
void Tastenereignis(QWindow* ziel, Qt::Key taste) { klicken(ziel, taste); }

}  // namespace pym::panel
