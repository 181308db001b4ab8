// Pointer events of the script and the test panel reach the point they name, the window's corner
// included (QTest reads (0, 0) as the window's centre).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "support/Panel.h"

namespace pym::test {
namespace {

// Every mouse event a widget receives, with the receiver and the point in the control's pixels.
class Mitschrift : public QObject {
 public:
  explicit Mitschrift(const QWidget& steuerelement) : s_(steuerelement) {}
  struct Eintrag {
    QEvent::Type art;
    const QObject* empfaenger;
    QPoint imSteuerelement;
  };
  std::vector<Eintrag> eintraege;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
              e->type() == QEvent::MouseButtonRelease))
      eintraege.push_back({e->type(), o, w->mapTo(&s_, static_cast<QMouseEvent*>(e)->position().toPoint())});
    return false;
  }

 private:
  const QWidget& s_;
};

TEST(Zeigerereignis, APressMoveAndReleaseAtTheCornerReachTheCornerNotTheCentre) {
  Panel panel;
  panel.initUndStart();
  ASSERT_EQ(panel.s().mapTo(panel.s().window(), QPoint(0, 0)), QPoint(0, 0));  // the case that failed
  Mitschrift m(panel.s());
  qApp->installEventFilter(&m);
  for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
    m.eintraege.clear();
    panel.druecken(p);
    panel.bewegen(p);
    panel.loslassen(p);
    const QWidget* unter = panel.s().childAt(p);
    const QObject* soll = unter ? static_cast<const QObject*>(unter) : &panel.s();
    ASSERT_EQ(m.eintraege.size(), 3U) << p.x() << "," << p.y();
    for (const auto& e : m.eintraege) {
      EXPECT_EQ(e.empfaenger, soll) << p.x() << "," << p.y();
      EXPECT_EQ(e.imSteuerelement, p) << p.x() << "," << p.y();
    }
  }
  qApp->removeEventFilter(&m);
}

}  // namespace
}  // namespace pym::test
