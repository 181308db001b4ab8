// A picture box shown as one picture with everything on it (the strip on the Qt Quick face): a move
// of it paints nothing, and what changes on it shows at once, as a plain model of the boxes' places
// and colours says (software scene graph, offscreen).
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGImageNode>
#include <QTest>

#include "global/Umgebung.h"
#include "platform/quick/QuickBildfeld.h"

namespace pym {
namespace {

// A picture box that counts how often it is painted and says what node of its own it shows by.
class ZaehlendesBildfeld : public QuickBildfeld {
 public:
  using QuickBildfeld::QuickBildfeld;
  void paint(QPainter* p) override {
    ++gemalt;
    QuickBildfeld::paint(p);
  }
  int gemalt = 0;
  enum class Knoten { Keiner, Bild, Anderer } knoten = Knoten::Keiner;

 protected:
  QSGNode* updatePaintNode(QSGNode* alt, UpdatePaintNodeData* daten) override {
    QSGNode* n = QuickBildfeld::updatePaintNode(alt, daten);
    knoten = !n ? Knoten::Keiner : dynamic_cast<QSGImageNode*>(n) ? Knoten::Bild : Knoten::Anderer;
    return n;
  }
};

using Knoten = ZaehlendesBildfeld::Knoten;

constexpr Farbe kRot = 0x0000FFU, kBlau = 0xFF0000U, kWeiss = 0xFFFFFFU;
constexpr QRgb kGrauQt = 0xFFC0C0C0U;

float twipsX(int pixel) { return static_cast<float>(pixel) * StandardUmgebung().dienste.twipsProPixelX; }
float twipsY(int pixel) { return static_cast<float>(pixel) * StandardUmgebung().dienste.twipsProPixelY; }

void platzieren(Objekt& o, QRect r) {
  o.setLeftTwips(twipsX(r.x()));
  o.setTopTwips(twipsY(r.y()));
  o.setWidthTwips(twipsX(r.width()));
  o.setHeightTwips(twipsY(r.height()));
}

// A white frame of 100 x 50 pixels that clips a light grey strip of 300 x 50 shown as one picture,
// and on the strip a red box of 10 x 10.
class QuickEinBild : public ::testing::Test {
 protected:
  void SetUp() override {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    fenster.resize(200, 100);
    rahmen = new QuickBildfeld(fenster.contentItem(), StandardUmgebung().dienste);
    platzieren(*rahmen, {0, 0, 100, 50});
    rahmen->setBackColor(kWeiss);
    strip = new ZaehlendesBildfeld(rahmen, StandardUmgebung().dienste);
    platzieren(*strip, {0, 0, 300, 50});
    strip->setBackColor(kHellgrau);
    strip->alsEinBildZeigen();
    kind = new ZaehlendesBildfeld(strip, StandardUmgebung().dienste);
    platzieren(*kind, {20, 10, 10, 10});
    kind->setBackColor(kRot);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  }

  // The frame as the model says: white, the strip's grey where the strip, left at `links`, lies,
  // and a box of `farbe` at `box` in the strip's pixels.
  static QImage erwartet(int links, QRect box, QRgb farbe) {
    QImage b(100, 50, QImage::Format_RGB32);
    b.fill(0xFFFFFFFFU);
    const auto fuellen = [&](QRect r, QRgb f) {
      r &= b.rect();
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) b.setPixel(x, y, f);
    };
    fuellen(QRect(links, 0, 300, 50), kGrauQt);
    fuellen(box.translated(links, 0), farbe);
    return b;
  }

  QImage rahmenBild() {
    return fenster.grabWindow().copy(0, 0, 100, 50).convertToFormat(QImage::Format_RGB32);
  }

  QQuickWindow fenster;
  QuickBildfeld* rahmen = nullptr;
  ZaehlendesBildfeld* strip = nullptr;
  ZaehlendesBildfeld* kind = nullptr;
};

TEST_F(QuickEinBild, AMoveOfTheStripPaintsNothingAndShowsItsPictureAtTheNewPlace) {
  ASSERT_EQ(rahmenBild(), erwartet(0, {20, 10, 10, 10}, 0xFFFF0000U));
  // One image node for the strip and all on it.
  EXPECT_EQ(strip->knoten, Knoten::Bild);
  EXPECT_EQ(kind->knoten, Knoten::Keiner);
  const int stripVorher = strip->gemalt, kindVorher = kind->gemalt;
  EXPECT_GT(kindVorher, 0);
  for (int links : {-5, -13, -25, -200, 7, 0}) {
    SCOPED_TRACE(links);
    strip->setLeftTwips(twipsX(links));
    EXPECT_EQ(rahmenBild(), erwartet(links, {20, 10, 10, 10}, 0xFFFF0000U));
  }
  EXPECT_EQ(strip->gemalt, stripVorher);
  EXPECT_EQ(kind->gemalt, kindVorher);
}

TEST_F(QuickEinBild, WhatChangesOnTheStripShowsInItsPicture) {
  strip->setLeftTwips(twipsX(-5));
  ASSERT_EQ(rahmenBild(), erwartet(-5, {20, 10, 10, 10}, 0xFFFF0000U));
  // Drawing, a new back colour, a move and a new size of the box, hiding and showing it.
  kind->fillRect(0, 0, twipsX(4), twipsY(9), kBlau);
  QImage halb = erwartet(-5, {20, 10, 10, 10}, 0xFFFF0000U);
  for (int y = 10; y < 20; ++y)
    for (int x = 15; x < 20; ++x) halb.setPixel(x, y, 0xFF0000FFU);
  EXPECT_EQ(rahmenBild(), halb);
  kind->setBackColor(kBlau);
  EXPECT_EQ(rahmenBild(), erwartet(-5, {20, 10, 10, 10}, 0xFF0000FFU));
  platzieren(*kind, {40, 20, 10, 10});
  EXPECT_EQ(rahmenBild(), erwartet(-5, {40, 20, 10, 10}, 0xFF0000FFU));
  platzieren(*kind, {40, 20, 30, 5});
  EXPECT_EQ(rahmenBild(), erwartet(-5, {40, 20, 30, 5}, 0xFF0000FFU));
  kind->setVisible(false);
  EXPECT_EQ(rahmenBild(), erwartet(-5, {}, 0));
  kind->setVisible(true);
  EXPECT_EQ(rahmenBild(), erwartet(-5, {40, 20, 30, 5}, 0xFF0000FFU));
}

TEST_F(QuickEinBild, ABoxMovedOffTheStripOrOntoItShowsWhereItIs) {
  ASSERT_EQ(rahmenBild(), erwartet(0, {20, 10, 10, 10}, 0xFFFF0000U));
  // Off the strip, into the frame: its own node, which stays when the strip moves.
  kind->setContainer(*rahmen);
  strip->setLeftTwips(twipsX(-5));
  EXPECT_EQ(rahmenBild(), erwartet(0, {20, 10, 10, 10}, 0xFFFF0000U));
  EXPECT_EQ(kind->knoten, Knoten::Anderer);
  // Back onto the strip: painted into its picture, where it moves with it.
  kind->setContainer(*strip);
  EXPECT_EQ(rahmenBild(), erwartet(-5, {20, 10, 10, 10}, 0xFFFF0000U));
  EXPECT_EQ(kind->knoten, Knoten::Keiner);
  strip->setLeftTwips(twipsX(-12));
  EXPECT_EQ(rahmenBild(), erwartet(-12, {20, 10, 10, 10}, 0xFFFF0000U));
  // A new element of a control array, made on the strip and then shown.
  Bildfeld* neu = kind->klonen();
  neu->setLeftTwips(twipsX(60));
  neu->setVisible(true);
  QImage beide = erwartet(-12, {20, 10, 10, 10}, 0xFFFF0000U);
  for (int y = 10; y < 20; ++y)
    for (int x = 48; x < 58; ++x) beide.setPixel(x, y, 0xFFFF0000U);
  EXPECT_EQ(rahmenBild(), beide);
}

}  // namespace
}  // namespace pym
