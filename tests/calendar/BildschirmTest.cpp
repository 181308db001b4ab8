// What the window shows after each step of a session (glides, drags, taps), painted bit by bit as
// the toolkit does it, against the reference of a full repaint of the control from scratch. The
// picture boxes paint each rectangle of the region on its own and keep lines without an image;
// either going wrong leaves the screen differing from a fresh painting somewhere.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "support/Panel.h"

namespace pym::test {
namespace {

// The control's pixels as the window's backing store holds them.
QImage aufDemBildschirm(PYMShiftSelect& s) {
  QCoreApplication::processEvents();
  const QPoint o = s.mapTo(s.window(), QPoint(0, 0));
  return s.screen()
      ->grabWindow(s.window()->winId(), o.x(), o.y(), s.width(), s.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage neuGemalt(PYMShiftSelect& s) { return s.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(Bildschirm, ShowsWhatAFullRepaintShowsAfterEveryStepOfASession) {
  Panel p;
  for (const char* tag : {"130524", "140524", "020424"}) p.schicht(0, tag, "01");
  p.initUndStart();
  ASSERT_TRUE(p.berichte.empty());
  int schritt = 0;
  const auto pruefen = [&](const char* was) {
    ++schritt;
    const QImage schirm = aufDemBildschirm(p.s()), voll = neuGemalt(p.s());
    ASSERT_EQ(schirm.size(), voll.size());
    ASSERT_TRUE(schirm == voll) << was << " (step " << schritt << ")";
  };
  pruefen("opened");
  const QPoint mitte = p.tastenMitte(1, 24);
  for (int runde = 0; runde < 4; ++runde) {
    const int richtung = runde % 2 == 0 ? 1 : -1;
    // A drag of 40 small steps, then a slow release: the strip springs back, tick by tick.
    p.druecken(mitte);
    for (int i = 1; i <= 40; ++i) {
      p.warten(16);
      p.bewegen(mitte + QPoint(richtung * 3 * i, 0));
      pruefen("drag step");
    }
    p.warten(300);
    p.loslassen(mitte + QPoint(richtung * 120, 0));
    for (int t = 0; t < 30; ++t) {
      p.warten(20);
      pruefen("glide tick");
    }
    p.ruhe();
    // A fast swipe: a glide onto the next page, tick by tick.
    p.druecken(mitte);
    for (int i = 1; i <= 4; ++i) {
      p.warten(10);
      p.bewegen(mitte + QPoint(-richtung * 30 * i, 0));
    }
    p.loslassen(mitte + QPoint(-richtung * 120, 0));
    for (int t = 0; t < 60; ++t) {
      p.warten(20);
      pruefen("glide tick");
    }
    p.ruhe();
    pruefen("settled");
  }
  for (int seite = 1; seite <= 6; ++seite) {
    if (!p.zentriert(seite)) continue;
    for (int taste : {17, 18, 24, 17}) {
      p.tippen(p.tastenMitte(seite, taste));
      pruefen("day tap");
    }
  }
  EXPECT_GT(schritt, 300);
}

}  // namespace
}  // namespace pym::test
