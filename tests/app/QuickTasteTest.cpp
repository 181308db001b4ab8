// The key control on the Qt Quick face: the same pointer rules as the widget's (TasteTest), and
// what only this toolkit does, taking the pointer from the key during a press. Beside them, the
// twips of this face's children next to the item's own pixels, as ObjektTest has them for widgets.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "platform/quick/QuickBildfeld.h"
#include "platform/quick/QuickKind.h"
#include "support/TwipsUndPixel.h"
#include "support/Grunddienste.h"

namespace pym {
namespace {

class QuickTasteTest : public ::testing::Test {
 protected:
  QuickTasteTest() : taste(fenster.contentItem(), test::kGrunddienste) {
    fenster.resize(200, 100);
    taste.setLeftTwips(150);
    taste.setTopTwips(150);
    taste.setWidthTwips(960);
    taste.setHeightTwips(960);
    taste.Click = [this] { ++klicks; };
    fenster.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  }
  QPoint mitte() { return taste.mapToScene(QPointF(taste.pixel().center())).toPoint(); }
  // The bevel's top-left pixel: white raised, grey sunken.
  QColor ecke() {
    const QPoint p = taste.mapToScene(QPointF(0, 0)).toPoint();
    return QColor(fenster.grabWindow().pixel(p));
  }

  QQuickWindow fenster;
  QuickTaste taste;
  int klicks = 0;
};

struct Druck {
  const char* was;
  Qt::MouseButton knopf;
  bool enabled;
  bool losDarueber;
  int klicks;
};

class QuickTastenDruck : public QuickTasteTest, public ::testing::WithParamInterface<Druck> {};

TEST_P(QuickTastenDruck, OnlyALeftReleaseOverTheEnabledKeyIsAClick) {
  const Druck& d = GetParam();
  taste.setEnabled(d.enabled);
  const QPoint los = d.losDarueber ? mitte() : QPoint(150, 80);
  QTest::mousePress(&fenster, d.knopf, {}, mitte());
  QTest::mouseMove(&fenster, los);
  QTest::mouseRelease(&fenster, d.knopf, {}, los);
  EXPECT_EQ(klicks, d.klicks);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QuickTastenDruck,
    ::testing::Values(Druck{"LeftOverTheKey", Qt::LeftButton, true, true, 1},
                      Druck{"LeftReleasedAway", Qt::LeftButton, true, false, 0},
                      Druck{"RightButton", Qt::RightButton, true, true, 0},
                      Druck{"Disabled", Qt::LeftButton, false, true, 0}),
    [](const ::testing::TestParamInfo<Druck>& info) { return std::string(info.param.was); });

TEST_F(QuickTasteTest, TwipsAndTheItemsOwnPixelsAreBothReadOnTheSameObject) {
  QuickBildfeld bild(fenster.contentItem(), test::kGrunddienste);
  {
    SCOPED_TRACE("PictureBox");
    test::TwipsUndPixelPruefen(bild);
  }
  {
    SCOPED_TRACE("Key");
    test::TwipsUndPixelPruefen(taste);
  }
}

TEST_F(QuickTasteTest, TakingThePointerAwayLetsGoWithoutAClick) {
  const QColor oben = ecke();
  QTest::mousePress(&fenster, Qt::LeftButton, {}, mitte());
  EXPECT_NE(ecke(), oben);  // drawn pressed
  taste.ungrabMouse();
  EXPECT_EQ(ecke(), oben);
  QTest::mouseRelease(&fenster, Qt::LeftButton, {}, mitte());
  EXPECT_EQ(klicks, 0);
  EXPECT_EQ(ecke(), oben);
}

}  // namespace
}  // namespace pym
