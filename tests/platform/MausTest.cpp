// Pointer events of the picture box and the caption through the window as the panel delivers
// them: button, shift state, twips relative to the pressed object, capture until the release, and
// touch input arriving as the same events.
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTest>
#include <QWindow>

#include "platform/qt/QtBildfeld.h"
#include "platform/qt/QtKind.h"
#include "support/Grunddienste.h"

namespace pym {
namespace {

// One recorded call of a mouse handler. Comparison is exact even for the floats, which works
// because the expected positions are whole pixels times 15 twips.
struct Ereignis {
  char art;  // 'D' down, 'M' move, 'U' up
  int taste, umschalt;
  float x, y;
  friend bool operator==(const Ereignis&, const Ereignis&) = default;
};

// Lets a failed comparison print the events readably; it has to stand in the namespace of Ereignis
// for the test library to find it.
std::ostream& operator<<(std::ostream& o, const Ereignis& e) {
  return o << e.art << " " << e.taste << " " << e.umschalt << " " << e.x << "," << e.y;
}

// Two picture boxes side by side in one window, with a caption inside the left one. Handlers write
// into one log per object, so a test can tell who received an event as well as what arrived.
class MausTest : public ::testing::Test {
 protected:
  MausTest() : links(&wurzel, test::kGrunddienste), rechts(&wurzel, test::kGrunddienste), text(&links, test::kGrunddienste) {
    wurzel.resize(300, 200);
    links.setLeftTwips(150);  // pixel 10, 20
    links.setTopTwips(300);
    links.setWidthTwips(1500);
    links.setHeightTwips(1500);
    rechts.setLeftTwips(2250);  // pixel 150, 20
    rechts.setTopTwips(300);
    rechts.setWidthTwips(1500);
    rechts.setHeightTwips(1500);
    text.setLeftTwips(300);  // pixel 20, 60 in `links`
    text.setTopTwips(900);
    text.setWidthTwips(600);
    text.setHeightTwips(300);
    aufzeichnen(links, linksLog);
    aufzeichnen(rechts, rechtsLog);
    // The caption records releases alone, so textLog never shows its presses or moves.
    text.MouseUp = [this](Int16 t, Int16 u, float x, float y) {
      textLog.push_back({'U', t.wert(), u.wert(), x, y});
    };
    wurzel.show();
    // Events are sent to the native window, so it has to be on the screen before a test begins.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&wurzel));
  }
  static void aufzeichnen(QtBildfeld& f, std::vector<Ereignis>& log) {
    f.MouseDown = [&log](Int16 t, Int16 u, float x, float y) {
      log.push_back({'D', t.wert(), u.wert(), x, y});
    };
    f.MouseMove = [&log](Int16 t, Int16 u, float x, float y) {
      log.push_back({'M', t.wert(), u.wert(), x, y});
    };
    f.MouseUp = [&log](Int16 t, Int16 u, float x, float y) {
      log.push_back({'U', t.wert(), u.wert(), x, y});
    };
  }
  // windowHandle gives null until the widget has a native window, so this is of use only after
  // show().
  QWindow* fenster() { return wurzel.windowHandle(); }
  // The pointer passing over a box without a button is reported as well (button 0); these tests
  // look at what a press makes of it.
  static std::vector<Ereignis> mitTaste(const std::vector<Ereignis>& log) {
    std::vector<Ereignis> r;
    std::copy_if(log.begin(), log.end(), std::back_inserter(r), [](auto& e) { return e.taste != 0; });
    return r;
  }

  // Declared before its children and therefore destroyed after them: a QWidget deletes the
  // children it still has, and these are members that must not be deleted that way. For the same
  // reason the caption follows its box.
  QWidget wurzel;
  QtBildfeld links, rechts;
  QtVWSIndex text;
  std::vector<Ereignis> linksLog, rechtsLog, textLog;
};

TEST_F(MausTest, PressedBoxKeepsThePointerUntilTheRelease) {
  QTest::mousePress(fenster(), Qt::LeftButton, {}, QPoint(15, 25));
  QTest::mouseMove(fenster(), QPoint(160, 30));  // over the other box
  QTest::mouseRelease(fenster(), Qt::LeftButton, {}, QPoint(170, 40));
  // Positions count from the pressed box at pixel 10, 20, even outside it: 160, 30 in the window
  // is 150, 10 in the box, or 2250, 150 twips. The release at a new place first reports a move
  // there and then the button going up.
  const std::vector<Ereignis> erwartet = {
      {'D', 1, 0, 75, 75}, {'M', 1, 0, 2250, 150}, {'M', 1, 0, 2400, 300}, {'U', 1, 0, 2400, 300}};
  EXPECT_EQ(mitTaste(linksLog), erwartet);
  EXPECT_TRUE(rechtsLog.empty());
}

TEST_F(MausTest, ButtonsAndShiftStateArePassedOn) {
  QTest::mousePress(fenster(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(12, 22));
  QTest::mouseRelease(fenster(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(12, 22));
  QTest::mousePress(fenster(), Qt::MiddleButton, Qt::AltModifier, QPoint(12, 22));
  QTest::mouseRelease(fenster(), Qt::MiddleButton, Qt::AltModifier, QPoint(12, 22));
  // Right arrives as button 2 and middle as 4; Shift and Ctrl together give 3, Alt gives 4. Pixel
  // 2, 2 in the box is 30 twips each way.
  EXPECT_EQ(mitTaste(linksLog), (std::vector<Ereignis>{{'D', 2, 3, 30, 30},
                                                       {'U', 2, 3, 30, 30},
                                                       {'D', 4, 4, 30, 30},
                                                       {'U', 4, 4, 30, 30}}));
}

TEST_F(MausTest, CaptionTakesItsOwnPressAndItsContainerHearsNothing) {
  QTest::mouseMove(fenster(), QPoint(35, 85));  // 5, 5 in the caption
  QTest::mousePress(fenster(), Qt::LeftButton, {}, QPoint(35, 85));
  QTest::mouseMove(fenster(), QPoint(36, 86));
  QTest::mouseRelease(fenster(), Qt::LeftButton, {}, QPoint(36, 86));
  // The caption begins at window pixel 30, 80, so the release at 36, 86 is 6, 6 inside it, or 90
  // twips.
  EXPECT_EQ(textLog, (std::vector<Ereignis>{{'U', 1, 0, 90, 90}}));
  // Checked without the filter, so the box must not hear even the first move, made with no button
  // down.
  EXPECT_TRUE(linksLog.empty());
}

TEST_F(MausTest, EachPressOfADoubleClickIsAMouseDown) {
  QTest::mouseDClick(fenster(), Qt::LeftButton, {}, QPoint(15, 25));
  EXPECT_EQ(mitTaste(linksLog), (std::vector<Ereignis>{{'D', 1, 0, 75, 75},
                                                       {'U', 1, 0, 75, 75},
                                                       {'D', 1, 0, 75, 75},
                                                       {'U', 1, 0, 75, 75}}));
}

TEST_F(MausTest, TouchArrivesAsMouseDownMoveAndUp) {
  const std::unique_ptr<QPointingDevice> geraet(QTest::createTouchDevice());
  // The sequence is sent when the temporary is destroyed at the end of the statement, so press,
  // move and release arrive as three separate events.
  QTest::touchEvent(fenster(), geraet.get()).press(0, QPoint(20, 30), fenster());
  QTest::touchEvent(fenster(), geraet.get()).move(0, QPoint(60, 35), fenster());
  QTest::touchEvent(fenster(), geraet.get()).release(0, QPoint(60, 35), fenster());
  // A touch counts as the left button. Window pixel 60, 35 is 50, 15 in the box, hence 750, 225;
  // the release stays at that point, so no second move appears.
  EXPECT_EQ(mitTaste(linksLog), (std::vector<Ereignis>{{'D', 1, 0, 150, 150},
                                                       {'M', 1, 0, 750, 225},
                                                       {'U', 1, 0, 750, 225}}));
  EXPECT_TRUE(rechtsLog.empty());
}

}  // namespace
}  // namespace pym
