// The keyboard, pressed as real key events on the control: every move checked against a calendar
// model built from std::chrono, every selection against what a tap on the same days draws.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "motion/Gesten.h"

namespace pym::test {
namespace {

using namespace std::chrono;

// The six pages of 20 May 2024: December 2023 to May 2024.
constexpr year_month_day kAelteste{2023y, December, 1d};
constexpr year_month_day kNeueste{2024y, May, 31d};

int seiteDes(year_month_day d) {
  return (2024 * 12 + 5) - (static_cast<int>(d.year()) * 12 + static_cast<int>(unsigned(d.month()))) + 1;
}

std::string caption(year_month_day d) {
  char t[16];
  std::snprintf(t, sizeof t, "%02u.%02u.%04d", unsigned(d.day()), unsigned(d.month()), int(d.year()));
  return t;
}

class Tastatur : public Gesten {
 protected:
  void SetUp() override {
    panel.schicht(0, "010524", "01");
    panel.schicht(0, "010524", "02");
    panel.schicht(3, "300424", "01");
    Gesten::SetUp();
  }

  // Shift files per day of the archive above and of the base fixture.
  int schichtenAm(year_month_day d) const {
    static const std::map<std::string, int> n = {
        {"01.05.2024", 2}, {"30.04.2024", 1}, {"13.05.2024", 1}, {"20.04.2024", 1}};
    const auto it = n.find(caption(d));
    return it == n.end() ? 0 : it->second;
  }

  // The key of a day on its own month's page.
  int tasteDes(year_month_day d) const {
    const MonatInfo& m = monat(seiteDes(d));
    for (int c = 1; c <= m.Anzahl; ++c)
      if (m.Status[c - 1] != 0 && m.Tag[c - 1] == static_cast<int>(unsigned(d.day()))) return c;
    return 0;
  }

  void waehle(year_month_day d) {
    zeige(seiteDes(d));
    panel.tippen(panel.tastenMitte(seiteDes(d), tasteDes(d)));
    ASSERT_EQ(o().DatumInd->text(), caption(d));
  }

  void taste(int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(&panel.s(), static_cast<Qt::Key>(key), m);
  }

  // Everything the tap leaves drawn, page by page.
  std::vector<Farbe> allePixel() const {
    std::vector<Farbe> px;
    for (int s = 1; s <= 6; ++s) {
      const Bildfeld& b = o().KalenderPic(100 * s);
      for (int y = 0; y < static_cast<int>(b.heightTwips() / 15); ++y)
        for (int x = 0; x < static_cast<int>(b.widthTwips() / 15); ++x) px.push_back(b.punkt(x, y));
    }
    return px;
  }

  int sichtbareEintraege() const {
    int n = 0;
    for (int i = 1; i <= 9; ++i) n += o().ZeitInd(i).visible() ? 1 : 0;
    return n;
  }
};

// A second control of the same archive, for comparing with it.
struct Frisch : Tastatur {
  void TestBody() override {}
  using Gesten::o;
  using Gesten::zentrierteSeite;
  using Tastatur::allePixel;
  using Tastatur::SetUp;
  using Tastatur::taste;
  using Tastatur::waehle;
};

struct Fall {
  year_month_day von;
  int key;
  days schritt;  // what the key moves by; a day beyond the six pages leaves the selection
};

TEST_F(Tastatur, ArrowsMoveTheDayAndPageAtTheMonthEdges) {
  const Fall faelle[] = {
      {{2024y, May, 15d}, Qt::Key_Right, days{1}},  {{2024y, May, 15d}, Qt::Key_Left, days{-1}},
      {{2024y, May, 15d}, Qt::Key_Down, days{7}},   {{2024y, May, 15d}, Qt::Key_Up, days{-7}},
      // the grey April days at the top of May's page, and before the page's first key
      {{2024y, May, 1d}, Qt::Key_Left, days{-1}},   {{2024y, May, 2d}, Qt::Key_Up, days{-7}},
      {{2024y, May, 4d}, Qt::Key_Up, days{-7}},
      // the grey May days at the foot of April's page, and after its last key
      {{2024y, April, 30d}, Qt::Key_Right, days{1}}, {{2024y, April, 28d}, Qt::Key_Down, days{7}},
      {{2024y, April, 24d}, Qt::Key_Down, days{7}},
      {{2023y, December, 31d}, Qt::Key_Right, days{1}}, {{2024y, January, 1d}, Qt::Key_Left, days{-1}},
      // the ends of the strip
      {{2024y, May, 31d}, Qt::Key_Right, days{1}},  {{2024y, May, 27d}, Qt::Key_Down, days{7}},
      {{2023y, December, 1d}, Qt::Key_Left, days{-1}}, {{2023y, December, 5d}, Qt::Key_Up, days{-7}},
  };
  for (const Fall& f : faelle) {
    const year_month_day ziel{sys_days{f.von} + f.schritt};
    const bool drin = sys_days{ziel} >= sys_days{kAelteste} && sys_days{ziel} <= sys_days{kNeueste};
    const year_month_day erwartet = drin ? ziel : f.von;
    SCOPED_TRACE(caption(f.von) + " key " + std::to_string(f.key) + " → " + caption(erwartet));
    waehle(f.von);
    taste(f.key);
    EXPECT_FALSE(b().Verschoben);
    EXPECT_FALSE(o().TimerBewegung->enabled());
    EXPECT_EQ(zentrierteSeite(), seiteDes(erwartet));
    EXPECT_EQ(auswahl().Seite, seiteDes(erwartet));
    EXPECT_EQ(auswahl().Taste, tasteDes(erwartet));
    EXPECT_EQ(o().DatumInd->text(), caption(erwartet));
    EXPECT_EQ(sichtbareEintraege(), schichtenAm(erwartet));
    EXPECT_FALSE(o().TasteOK->enabled());
  }
  EXPECT_TRUE(panel.ergebnisse.empty());
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Tastatur, PagingKeysActLikeTheForwardAndBackKeys) {
  struct Blatt {
    int von, key;
    Qt::KeyboardModifiers m;
    int nach;
  };
  const Blatt faelle[] = {
      {1, Qt::Key_PageUp, Qt::NoModifier, 2},   {3, Qt::Key_PageUp, Qt::NoModifier, 4},
      {6, Qt::Key_PageUp, Qt::NoModifier, 6},   {3, Qt::Key_PageDown, Qt::NoModifier, 2},
      {1, Qt::Key_PageDown, Qt::NoModifier, 1}, {3, Qt::Key_Left, Qt::AltModifier, 4},
      {3, Qt::Key_Right, Qt::AltModifier, 2},   {6, Qt::Key_Left, Qt::AltModifier, 6},
      {1, Qt::Key_Right, Qt::AltModifier, 1},
  };
  waehle({2024y, May, 13d});
  for (const Blatt& f : faelle) {
    SCOPED_TRACE("page " + std::to_string(f.von) + " key " + std::to_string(f.key));
    zeige(f.von);
    taste(f.key, f.m);
    EXPECT_EQ(zentrierteSeite(), f.nach);
    EXPECT_EQ(b().AktSeite, f.nach == f.von ? b().AktSeite : Int16(f.nach));
    // Paging leaves the selection, its caption and its day list as they are.
    EXPECT_EQ(o().DatumInd->text(), "13.05.2024");
    EXPECT_EQ(gewaehlt(), 100 + tasteDes({2024y, May, 13d}));
    EXPECT_EQ(sichtbareEintraege(), 1);
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Tastatur, AKeyPressSelectsLikeATap) {
  // A fresh control taps the same two days, each on its own page: the same pixels on all six pages
  // and the same page centred.
  const std::pair<year_month_day, int> faelle[] = {
      {{2024y, May, 15d}, Qt::Key_Right},
      {{2024y, May, 1d}, Qt::Key_Left},
      {{2024y, April, 30d}, Qt::Key_Right},
      {{2024y, April, 3d}, Qt::Key_Up},
  };
  for (const auto& [von, key] : faelle) {
    SCOPED_TRACE(caption(von));
    // One control at a time: each installs the host services for itself.
    std::string datum;
    std::vector<Farbe> pixel;
    int seite = 0;
    {
      Frisch perTaste;
      perTaste.SetUp();
      perTaste.waehle(von);
      perTaste.taste(key);
      datum = perTaste.o().DatumInd->text();
      pixel = perTaste.allePixel();
      seite = perTaste.zentrierteSeite();
    }
    Frisch perTipp;
    perTipp.SetUp();
    perTipp.waehle(von);
    perTipp.waehle({sys_days{von} + days{key == Qt::Key_Up ? -7 : key == Qt::Key_Left ? -1 : 1}});
    EXPECT_EQ(perTipp.o().DatumInd->text(), datum);
    EXPECT_TRUE(perTipp.allePixel() == pixel) << "the key drew something else";
    EXPECT_EQ(perTipp.zentrierteSeite(), seite);
  }
}

TEST_F(Tastatur, DigitsChooseTheShiftReturnIsOkEscapeIsEsc) {
  waehle({2024y, May, 1d});
  ASSERT_EQ(sichtbareEintraege(), 2);
  taste(Qt::Key_Return);
  EXPECT_TRUE(panel.ergebnisse.empty()) << "Return with OK disabled";
  taste(Qt::Key_3);
  EXPECT_FALSE(o().TasteOK->enabled()) << "no third entry";
  EXPECT_TRUE(panel.s().DatumStr().isEmpty());
  taste(Qt::Key_2);
  EXPECT_EQ(panel.s().DatumStr(), "24050102");
  EXPECT_EQ(o().ZeitInd(2).backColor(), kHellblau);
  EXPECT_EQ(o().ZeitInd(1).backColor(), kHellgrau);
  EXPECT_TRUE(o().TasteOK->enabled());
  taste(Qt::Key_Enter, Qt::KeypadModifier);
  taste(Qt::Key_Escape);
  ASSERT_EQ(panel.ergebnisse.size(), 2U);
  EXPECT_EQ(panel.ergebnisse[0], "24050102");
  EXPECT_EQ(panel.ergebnisse[1], "");

  // A numbered folder's shift reports the folder; moving away disables OK, as a tap does.
  taste(Qt::Key_Left);
  taste(Qt::Key_1);
  taste(Qt::Key_Return);
  ASSERT_EQ(panel.ergebnisse.size(), 3U);
  EXPECT_EQ(panel.ergebnisse[2], "3");
  taste(Qt::Key_Left);
  EXPECT_FALSE(o().TasteOK->enabled());
  taste(Qt::Key_Return);
  EXPECT_EQ(panel.ergebnisse.size(), 3U);
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Tastatur, TheFirstKeyPressOnAPageWithoutASelectionPlacesTheCursor) {
  // Nothing selected: today on the current month, the first on an older one.
  taste(Qt::Key_Right);
  EXPECT_EQ(o().DatumInd->text(), "20.05.2024");
  taste(Qt::Key_Right);
  EXPECT_EQ(o().DatumInd->text(), "21.05.2024");
  // After paging the cursor keeps the day's number, cut to the month's length.
  waehle({2024y, March, 31d});
  taste(Qt::Key_PageUp);
  ASSERT_EQ(zentrierteSeite(), 4);
  taste(Qt::Key_Down);
  EXPECT_EQ(o().DatumInd->text(), "29.02.2024");
  EXPECT_EQ(zentrierteSeite(), 4);
  EXPECT_TRUE(panel.berichte.empty());
}

struct Gleitfall {
  int key;
  int seite;  // the page centred afterwards, relative to where the glide would have ended
  int richtung;  // +1 swiped towards the older months, -1 towards the newer ones
};

class KeysDuringAGlide : public Tastatur, public ::testing::WithParamInterface<Gleitfall> {
 protected:
  void gleiten() {
    const bool aelter = GetParam().richtung > 0;
    zeige(aelter ? 3 : 5);
    wischen(imFenster(aelter ? 40 : 400), aelter ? 200 : -200, 10, 10, 0);
    panel.warten(40);
    ASSERT_TRUE(o().TimerBewegung->enabled()) << "still gliding";
  }
};

TEST_P(KeysDuringAGlide, ActOnThePageTheGlideIsHeadingFor) {
  // The same swipe left to itself shows where the glide goes; once it has snapped, the glide's
  // kept values start afresh, so the second swipe glides the same way.
  waehle({2024y, May, 13d});
  gleiten();
  ASSERT_TRUE(panel.ruhe());
  const int ziel = zentrierteSeite();
  if (GetParam().richtung > 0) {
    ASSERT_GT(ziel, 3);
  } else {
    ASSERT_LT(ziel, 5);
    ASSERT_GT(ziel, 1) << "the paging and cursor keys need a page newer than the target";
  }
  zeige(1);
  gleiten();
  taste(GetParam().key);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  EXPECT_EQ(zentrierteSeite(), ziel + GetParam().seite);
  if (GetParam().key == Qt::Key_Right) {  // no selection on that page yet: the cursor appears there
    EXPECT_EQ(auswahl().Seite, ziel);
  }
  panel.warten(200);
  EXPECT_EQ(zentrierteSeite(), ziel + GetParam().seite) << "the glide does not resume";
  EXPECT_TRUE(panel.berichte.empty());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeysDuringAGlide,
                         ::testing::Values(Gleitfall{Qt::Key_PageUp, 1, 1}, Gleitfall{Qt::Key_PageDown, -1, 1},
                                           Gleitfall{Qt::Key_Right, 0, 1}, Gleitfall{Qt::Key_Left, 0, 1},
                                           Gleitfall{Qt::Key_PageUp, 1, -1}, Gleitfall{Qt::Key_PageDown, -1, -1},
                                           Gleitfall{Qt::Key_Right, 0, -1}, Gleitfall{Qt::Key_Left, 0, -1}));

TEST_F(Tastatur, WhileThePointerIsPressedKeysDoNothing) {
  waehle({2024y, May, 13d});
  panel.druecken(imFenster(200));
  taste(Qt::Key_PageUp);
  taste(Qt::Key_Right);
  EXPECT_EQ(zentrierteSeite(), 1);
  EXPECT_EQ(o().DatumInd->text(), "13.05.2024");
  panel.loslassen(imFenster(200));
}

TEST_F(Tastatur, DigitsReturnAndEscapeDoNothingWhileThePointerHoldsTheStripOrAfterTerminate) {
  for (const bool beenden : {false, true}) {
    SCOPED_TRACE(beenden ? "terminated" : "pointer held");
    panel.initUndStart();
    waehle({2024y, May, 1d});
    taste(Qt::Key_1);
    ASSERT_EQ(panel.s().DatumStr(), "24050101");
    ASSERT_TRUE(o().TasteOK->enabled());
    if (beenden) {
      Innen::beenden(panel.s());
    } else {
      panel.druecken(imFenster(200));
    }
    for (int k : {Qt::Key_2, Qt::Key_Return, Qt::Key_Escape}) taste(k);
    EXPECT_EQ(panel.s().DatumStr(), "24050101");
    EXPECT_EQ(o().ZeitInd(1).backColor(), kHellblau);
    EXPECT_EQ(o().ZeitInd(2).backColor(), kHellgrau);
    EXPECT_TRUE(panel.ergebnisse.empty());
    if (!beenden) panel.loslassen(imFenster(200));
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Tastatur, DigitNineChoosesTheNinthEntry) {
  for (int n = 1; n <= 9; ++n) panel.schicht(0, "150524", "0" + std::to_string(n));
  panel.initUndStart();
  waehle({2024y, May, 15d});
  ASSERT_EQ(sichtbareEintraege(), 9);
  taste(Qt::Key_9);
  EXPECT_EQ(panel.s().DatumStr(), "24051509");
  EXPECT_EQ(o().ZeitInd(9).backColor(), kHellblau);
  EXPECT_EQ(o().ZeitInd(8).backColor(), kHellgrau);
  EXPECT_TRUE(o().TasteOK->enabled());
  taste(Qt::Key_Return);
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24051509"}));
}

TEST_F(Tastatur, EveryArrowOnAPageWithoutTheSelectionPlacesTheCursorWithoutMovingIt) {
  struct Platz {
    std::optional<year_month_day> auswahl;  // the selection before, none when empty
    int seite;                              // the page centred when the arrow is pressed
    std::string erwartet;                   // the caption afterwards
  };
  const Platz faelle[] = {
      {std::nullopt, 1, "20.05.2024"},          // today on the current month
      {std::nullopt, 2, "01.04.2024"},          // the first on an older one
      {year_month_day{2024y, March, 15d}, 4, "15.02.2024"},  // the selected day's number
      {year_month_day{2024y, March, 15d}, 1, "15.05.2024"},
      {year_month_day{2024y, March, 31d}, 4, "29.02.2024"},  // cut to the month's length
  };
  for (const Platz& f : faelle) {
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
      SCOPED_TRACE(f.erwartet + " key " + std::to_string(key));
      panel.initUndStart();
      if (f.auswahl) waehle(*f.auswahl);
      zeige(f.seite);
      taste(key);
      EXPECT_EQ(o().DatumInd->text(), f.erwartet);
      EXPECT_EQ(auswahl().Seite, f.seite);
      EXPECT_EQ(zentrierteSeite(), f.seite);
    }
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Tastatur, BeforeStartKeysDoNothingAndReportNothing) {
  Panel ohne;
  ohne.init();
  for (int k : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_1, Qt::Key_Return})
    QTest::keyClick(&ohne.s(), static_cast<Qt::Key>(k));
  EXPECT_TRUE(ohne.berichte.empty());
  EXPECT_TRUE(ohne.ergebnisse.empty());
}

TEST_F(Tastatur, TheControlTakesTheFocusOnTabAndClick) {
  EXPECT_EQ(panel.s().focusPolicy(), Qt::StrongFocus);
  panel.s().window()->show();
  QWidget anderes(panel.s().window());
  anderes.setFocusPolicy(Qt::StrongFocus);
  anderes.show();
  anderes.setFocus();
  panel.tippen(panel.tastenMitte(1, tasteDes({2024y, May, 13d})));
  EXPECT_TRUE(panel.s().hasFocus() || QApplication::focusWidget() == &panel.s())
      << "a tap on a day key gives the control the focus";
}

}  // namespace
}  // namespace pym::test

namespace pym::test {
namespace {

TEST_F(Tastatur, ReturnWhenTheSlotDeletesTheControl) {
  waehle({2024y, May, 1d});
  taste(Qt::Key_1);
  PYMShiftSelect* s = &panel.s();
  QPointer<PYMShiftSelect> wache(s);
  QObject::connect(s, &PYMShiftSelect::Ergebnis, s, [s](QString&) { delete s; },
                   Qt::DirectConnection);
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(s, &druck);
  EXPECT_TRUE(wache.isNull());
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24050101"}));
}

}  // namespace
}  // namespace pym::test

namespace pym::test {
namespace {

// Start false only stores the value: the pages stay and take taps, so they take keys as well.
TEST_F(Tastatur, AfterStartFalseKeysActAsTapsDo) {
  waehle({2024y, May, 13d});
  panel.s().setStart(false);
  taste(Qt::Key_Right);
  EXPECT_EQ(o().DatumInd->text(), caption({2024y, May, 14d}));
  taste(Qt::Key_PageUp);
  EXPECT_EQ(panel.mittigeSeite(), 2);
  EXPECT_TRUE(panel.berichte.empty());
}

// A key on the page in the window selects as a tap on the same day does: the page stays where the
// motion placed it, also where centring would put it a fraction of a pixel elsewhere (800 pixels).
TEST(TastaturBeiAchthundert, AKeyLeavesAPageAtRestWhereItIs) {
  Panel p({.aufloesung = 800});
  p.schicht(0, "130524", "01");
  p.initUndStart();
  const QPoint mitte = p.tastenMitte(1, 10);
  p.druecken(mitte);
  for (int dx = 10; dx <= 60; dx += 10) p.bewegen(mitte + QPoint(dx, 0));
  p.loslassen(mitte + QPoint(60, 0));
  ASSERT_TRUE(p.ruhe());
  const int seite = p.mittigeSeite();
  ASSERT_NE(seite, 0);
  const float links = Innen::oberflaeche(p.s()).HauptPic->leftTwips();
  for (int k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
    QTest::keyClick(&p.s(), static_cast<Qt::Key>(k));
    EXPECT_EQ(Innen::oberflaeche(p.s()).HauptPic->leftTwips(), links) << k;
  }
  EXPECT_EQ(p.mittigeSeite(), seite);
}

// During a glide a key acts on the page the glide comes to rest on, and the strip comes to rest
// there as the glide would have left it.
TEST_F(Tastatur, DuringAGlideAKeyActsOnThePageTheGlideComesToRestOn) {
  const auto flick = [&] {
    zeige(1);
    panel.druecken(imFenster(60));
    for (int i = 1; i <= 4; ++i) {
      panel.warten(5);
      panel.bewegen(imFenster(60 + 20 * i));
    }
    panel.loslassen(imFenster(140));
    panel.warten(40);
    ASSERT_TRUE(o().TimerBewegung->enabled());
  };
  flick();
  ASSERT_TRUE(panel.ruhe());
  const float ruhe = o().HauptPic->leftTwips();
  const int seite = zentrierteSeite();
  ASSERT_GT(seite, 1);
  flick();
  taste(Qt::Key_Down);
  EXPECT_FALSE(o().TimerBewegung->enabled());
  EXPECT_EQ(b().Zustand, Geste::Ruhe);
  EXPECT_EQ(o().HauptPic->leftTwips(), ruhe);
  EXPECT_EQ(auswahl().Seite, seite);
}

}  // namespace
}  // namespace pym::test
