// Touch on the Qt Quick face, delivered by QTest::touchEvent to its QQuickWindow: a tap on a day and
// on a shift, and a drag of the strip, leave the control as the same mouse input leaves the QWidget
// face (the same services, archive and date), state line for state line.
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>

#include "app/QuickDaneben.h"
#include "app/Zustand.h"
#include "shell/Steuerelement.h"

namespace pym {
namespace {

class QuickTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt Quick hands touch moves on once per rendered frame; offscreen, with no frames between the
    // test's moves, it would merge them: here the face takes each move as it comes.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    p.schicht(0, "200524", "01", "Frueh;06:00:00;14:00:00;");
    p.schicht(3, "200524", "02", "Spaet;14:00:00;22:00:00;");
    p.schicht(0, "100424", "01");
    p.initUndStart();
    quick = QuickDaneben(fenster, p);
  }

  std::string beide() {
    const std::string w = panel::zustandsZeile(panel::zustandVon(p.s()));
    const std::string q = panel::zustandsZeile(panel::zustandVon(quick->kern()));
    EXPECT_EQ(q, w);
    return q;
  }

  QTest::QTouchEventSequence beruehren() { return QTest::touchEvent(&fenster, geraet); }

  test::Panel p;
  QQuickWindow fenster;
  QuickShiftSelect* quick = nullptr;
  QPointingDevice* geraet = QTest::createTouchDevice();
};

// 20 May 2024 is key 23 of page 1 (May begins on a Wednesday).
TEST_F(QuickTouch, TapsOnADayAndAShiftActAsWithTheMouse) {
  const QPoint tag = p.tastenMitte(1, 23);
  beruehren().press(0, tag);
  beruehren().release(0, tag);
  p.tippen(tag);
  const std::string nachTag = beide();
  EXPECT_NE(nachTag.find("\"selectedKey\":23"), std::string::npos) << nachTag;
  const QPoint schicht = p.schichtMitte(2);
  beruehren().press(0, schicht);
  beruehren().release(0, schicht);
  p.tippen(schicht);
  const std::string nachSchicht = beide();
  EXPECT_NE(nachSchicht.find("\"ErgebnisOrdner\":\"3\""), std::string::npos) << nachSchicht;
}

// One face after the other, so the toolkit's pointer state of one never meets the other's.
TEST_F(QuickTouch, AFingerDragMovesAsTheMouseDoes) {
  const QPoint start = p.tastenMitte(1, 16);
  const auto zustand = [&](const Steuerelement& s) {
    return panel::zustandsZeile(panel::zustandVon(s));
  };
  beruehren().press(0, start);
  for (int dx = 8; dx <= 160; dx += 8) {
    p.warten(30);
    beruehren().move(0, start + QPoint(dx, 0));
  }
  const std::string quickWaehrend = zustand(quick->kern());
  beruehren().release(0, start + QPoint(160, 0));
  ASSERT_TRUE(p.ruhe());
  const std::string quickDanach = zustand(quick->kern());

  p.druecken(start);
  for (int dx = 8; dx <= 160; dx += 8) {
    p.warten(30);
    p.bewegen(start + QPoint(dx, 0));
  }
  EXPECT_EQ(quickWaehrend, zustand(Innen::kern(p.s())));
  EXPECT_EQ(quickWaehrend.find("\"stripLeft\":-39405"), std::string::npos) << "the strip did not move";
  p.loslassen(start + QPoint(160, 0));
  ASSERT_TRUE(p.ruhe());
  EXPECT_EQ(quickDanach, zustand(Innen::kern(p.s())));
}

}  // namespace
}  // namespace pym
