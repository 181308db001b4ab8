// The accessibility events of the Qt Quick face: the same keys and taps send the control's same
// events, each addressed to an interface of the same name, as on the QWidget face (the same
// services, archive and date), with a listener connected as a screen reader connects. Qt Widgets
// sends more of its own (a widget shown, hidden or enabled), which Qt Quick items do not.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <set>
#include <utility>

#include "app/QuickDaneben.h"

namespace pym {
namespace {

using Ereignisse = std::set<std::pair<QAccessible::Event, std::string>>;

Ereignisse* gesehen = nullptr;

// The events the control sends itself.
bool vomSteuerelement(QAccessible::Event art) {
  switch (art) {
    case QAccessible::NameChanged:
    case QAccessible::Selection:
    case QAccessible::SelectionRemove:
    case QAccessible::Focus:
    case QAccessible::ObjectReorder:
    case QAccessible::StateChanged: return true;
    default: return false;
  }
}

class QuickZugang : public ::testing::Test {
 protected:
  void SetUp() override {
    p.schicht(0, "200524", "01", "Frueh;06:00:00;14:00:00;");
    p.schicht(3, "200524", "02", "Spaet;14:00:00;22:00:00;");
    p.schicht(0, "100524", "01");
    p.initUndStart();
    quick = QuickDaneben(fenster, p);
    gesehen = &liste;
    vorher_ = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
      QAccessibleInterface* i = e->accessibleInterface();
      if (gesehen != nullptr && i != nullptr && vomSteuerelement(e->type()))
        gesehen->emplace(e->type(), i->text(QAccessible::Name).toStdString());
    });
    // As a screen reader does when it connects; the offscreen platform has no other way.
    plattform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(plattform_, nullptr);
    plattform_->setActive(true);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(vorher_);
    if (plattform_ != nullptr) plattform_->setActive(false);
    gesehen = nullptr;
  }

  // What one step sends, with the face's window active (only one window is at a time).
  template <class F>
  Ereignisse nach(QWindow* aktiv, F schritt) {
    aktiv->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(aktiv));
    liste.clear();
    schritt();
    return liste;
  }

  test::Panel p;
  QQuickWindow fenster;
  QuickShiftSelect* quick = nullptr;
  Ereignisse liste;

 private:
  QAccessible::UpdateHandler vorher_ = nullptr;
  QPlatformAccessibility* plattform_ = nullptr;
};

// 10 May 2024 is key 13 of page 1, 20 May key 23 (May begins on a Wednesday).
TEST_F(QuickZugang, KeysAndTapsSendTheWidgetFacesEvents) {
  const QPoint tag = p.tastenMitte(1, 13);
  const QPoint schicht = p.schichtMitte(1);
  QWindow* widgetFenster = p.s().windowHandle();
  p.s().setFocus();
  quick->forceActiveFocus();
  const Ereignisse widgetTaste = nach(widgetFenster, [&] { QTest::keyClick(&p.s(), Qt::Key_Right); });
  const Ereignisse quickTaste = nach(&fenster, [&] { QTest::keyClick(&fenster, Qt::Key_Right); });
  EXPECT_TRUE(widgetTaste.count({QAccessible::Selection, "Monday, 20 May 2024"}) == 1);
  EXPECT_EQ(quickTaste, widgetTaste);
  const Ereignisse widgetTag = nach(widgetFenster, [&] { p.tippen(tag); });
  const Ereignisse quickTag =
      nach(&fenster, [&] { QTest::mouseClick(&fenster, Qt::LeftButton, {}, tag); });
  EXPECT_TRUE(widgetTag.count({QAccessible::SelectionRemove, "Monday, 20 May 2024"}) == 1);
  EXPECT_EQ(quickTag, widgetTag);
  const Ereignisse widgetSchicht = nach(widgetFenster, [&] { p.tippen(schicht); });
  const Ereignisse quickSchicht =
      nach(&fenster, [&] { QTest::mouseClick(&fenster, Qt::LeftButton, {}, schicht); });
  EXPECT_TRUE(widgetSchicht.count({QAccessible::StateChanged, "OK"}) == 1);
  EXPECT_EQ(quickSchicht, widgetSchicht);
}

// Its action, as Qt's widget interface offers it for a widget that takes the focus. (The widget's
// window gives its only focusable widget the focus when it activates, so there the action is only
// offered; the Qt Quick item gets the focus by the action alone.)
TEST_F(QuickZugang, TheControlTakesTheFocusByItsActionOnBothFaces) {
  const auto fokussieren = [](QObject& gesicht, QWindow* fenster) {
    fenster->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    QAccessibleActionInterface* a = QAccessible::queryAccessibleInterface(&gesicht)->actionInterface();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->actionNames(), QStringList{QAccessibleActionInterface::setFocusAction()});
    a->doAction(QAccessibleActionInterface::setFocusAction());
  };
  fokussieren(p.s(), p.s().windowHandle());
  EXPECT_TRUE(p.s().hasFocus());
  fokussieren(*quick, &fenster);
  EXPECT_TRUE(quick->hasActiveFocus());
}

}  // namespace
}  // namespace pym
