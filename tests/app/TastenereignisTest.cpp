// The script's key events reach the control as QTest's keyClick delivers them, on a widget and on a
// window: QTest is the oracle.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

#include "app/Tastenereignis.h"

namespace pym::test {
namespace {

// Compared member by member, so a difference in a single field, such as the text or the
// spontaneous flag, makes two recordings unequal.
struct Ereignis {
  QEvent::Type art;
  int taste;
  QString text;
  Qt::KeyboardModifiers umschalter;
  bool wiederholt;
  int anzahl;
  bool spontan;
  bool operator==(const Ereignis&) const = default;
};

// Every key event (and shortcut override) `ziel` receives.
class Mitschrift : public QObject {
 public:
  std::vector<Ereignis> ereignisse;

 protected:
  // Returning false lets the event travel on to the watched object, so recording does not change
  // its delivery.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
        e->type() == QEvent::ShortcutOverride) {
      const auto* k = static_cast<const QKeyEvent*>(e);
      ereignisse.push_back({e->type(), k->key(), k->text(), k->modifiers(), k->isAutoRepeat(),
                            k->count(), e->spontaneous()});
    }
    return false;
  }
};

// The keys the script names.
const Qt::Key kTasten[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,  Qt::Key_Down,
                           Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Escape,
                           Qt::Key_Tab,    Qt::Key_0,      Qt::Key_5,   Qt::Key_9};

// The static type of `ziel` picks the QWidget or QWindow overload of keyClick, while `empfaenger`
// is the object whose events are recorded.
template <class Ziel>
void vergleichen(Ziel* ziel, QObject* empfaenger) {
  for (const Qt::Key taste : kTasten) {
    // Each sending gets a fresh recorder, and the filter comes off before the events are returned,
    // so the two recordings cannot mix.
    const auto mitschreiben = [&](const std::function<void()>& senden) {
      Mitschrift m;
      empfaenger->installEventFilter(&m);
      senden();
      empfaenger->removeEventFilter(&m);
      return m.ereignisse;
    };
    const auto soll = mitschreiben([&] { QTest::keyClick(ziel, taste); });
    const auto ist = mitschreiben([&] { panel::Tastenereignis(ziel, taste); });
    // A key click gives at least a press and a release; without this check two empty recordings
    // would compare equal. A failure ends the loop, skipping the remaining keys.
    ASSERT_GE(soll.size(), 2U) << taste;
    EXPECT_EQ(ist, soll) << taste;
  }
}

TEST(Tastenereignis, AKeyReachesAWidgetAsQTestsKeyClickDeliversIt) {
  QWidget w;
  vergleichen(&w, &w);
}

TEST(Tastenereignis, AKeyReachesAWindowAsQTestsKeyClickDeliversIt) {
  QWindow fenster;
  fenster.resize(40, 30);
  fenster.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  vergleichen(&fenster, &fenster);
}

}  // namespace
}  // namespace pym::test
