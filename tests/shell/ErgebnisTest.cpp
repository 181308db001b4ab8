/*
 * Checks what the shift selection control reports to its host when OK or Esc is pressed. Taps on a
 * day and then a shift set DatumStr and ErgebnisOrdner; OK raises the folder if there is one and
 * otherwise the shift id, while Esc raises an empty string. Ergebnis hands its string over by
 * reference, so a handler can replace it, and ErgebnisGemeldet then passes on the value that
 * stands. The later tests let the handler delete, change or reopen the control while the event is
 * still being raised.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

#include "calendar/Kalender.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// May 2024 with today the 20th: page 1 is May, which starts on a Wednesday, so day 13 is key 16.
constexpr int kTag13 = 16;

// Lays out three shifts of 13 May 2024 before the control reads anything. Shifts 1 and 2 lie in
// folder 3 and are reported as "3"; shift 3 is stored under 0 and is reported by its id, 24051303.
class Ergebnis : public ::testing::Test {
 protected:
  Panel panel;
  void SetUp() override {
    panel.schicht(3, "130524", "01", "S;06:00:00;14:00:00");
    panel.schicht(3, "130524", "02", "S;14:00:00;22:00:00");
    panel.schicht(0, "130524", "03", "S;22:00:00;06:00:00");
  }
  // Counts shifts from 1 and needs a day to be chosen first, since the shifts tapped are those of
  // that day.
  void tippeSchicht(int n) { panel.tippen(panel.schichtMitte(n)); }
};

TEST_F(Ergebnis, OkReportsTheFolderOfANumberedFolderShiftAndTheIdOfAnArchiveShift) {
  panel.initUndStart();
  panel.tippen(panel.tastenMitte(1, kTag13));
  tippeSchicht(2);
  ASSERT_TRUE(Innen::oberflaeche(panel.s()).TasteOK->enabled());
  panel.s().TasteOK_Click();
  // The second choice must clear the folder of the first, or OK would report "3" again instead of
  // the id.
  tippeSchicht(3);
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"3", "24051303"}));
  EXPECT_EQ(panel.s().DatumStr(), "24051303");
  EXPECT_EQ(panel.s().ErgebnisOrdner(), "");
}

TEST_F(Ergebnis, OkBeforeAnyTapReportsThePresetUnchanged) {
  panel.initUndStart("24051303");
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24051303"}));
}

TEST_F(Ergebnis, EscReportsEmptyWhateverWasChosenAndChangesNothing) {
  panel.initUndStart();
  panel.tippen(panel.tastenMitte(1, kTag13));
  tippeSchicht(1);
  // What a handler assigns on Esc is discarded: neither the date nor the folder may take up "vom
  // Host".
  QObject::connect(&panel.s(), &PYMShiftSelect::Ergebnis, &panel.s(),
                   [](QString& s) { s = "vom Host"; }, Qt::DirectConnection);
  panel.s().TasteEsc_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{""}));
  EXPECT_EQ(panel.s().DatumStr(), "24051301");
  EXPECT_EQ(panel.s().ErgebnisOrdner(), "3");
}

TEST_F(Ergebnis, WhatTheHostAssignsOnOkReplacesTheMemberAndASecondOkRaisesIt) {
  panel.initUndStart();
  panel.tippen(panel.tastenMitte(1, kTag13));
  tippeSchicht(1);
  // Only the first OK replaces the string. The second leaves it alone, so the "7" it raises must
  // come from the stored member.
  bool ersetzen = true;
  QObject::connect(&panel.s(), &PYMShiftSelect::Ergebnis, &panel.s(),
                   [&ersetzen](QString& s) {
                     if (ersetzen) s = "7";
                     ersetzen = false;
                   },
                   Qt::DirectConnection);
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.s().ErgebnisOrdner(), "7");
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"3", "7"}));
}

// The second signal carries what stands after the handlers of Ergebnis: a spy, a queued receiver
// and a direct one all see the value the host's handler assigned on OK, and "" on Esc.
TEST_F(Ergebnis, ErgebnisGemeldetFollowsEachEventWithTheValueThatStands) {
  panel.initUndStart();
  panel.tippen(panel.tastenMitte(1, kTag13));
  tippeSchicht(1);
  std::vector<QString> folge;
  QObject::connect(&panel.s(), &PYMShiftSelect::Ergebnis, &panel.s(),
                   [&folge](QString& s) {
                     // Noted before the assignment, so folge holds the value as raised and, from
                     // the second signal, the value as it stands afterwards.
                     folge.push_back("Ergebnis " + s);
                     s = s.isEmpty() ? "vom Host" : "7";
                   },
                   Qt::DirectConnection);
  QObject::connect(&panel.s(), &PYMShiftSelect::ErgebnisGemeldet, &panel.s(),
                   [&folge](const QString& s) { folge.push_back("gemeldet " + s); });
  QObject empfaenger;
  std::vector<QString> spaeter;
  // A queued call waits for the event loop, so spaeter stays empty until processEvents and then
  // receives both values in order.
  QObject::connect(&panel.s(), &PYMShiftSelect::ErgebnisGemeldet, &empfaenger,
                   [&spaeter](const QString& s) { spaeter.push_back(s); }, Qt::QueuedConnection);
  QSignalSpy spion(&panel.s(), &PYMShiftSelect::ErgebnisGemeldet);
  panel.s().TasteOK_Click();
  panel.s().TasteEsc_Click();
  EXPECT_EQ(folge, (std::vector<QString>{"Ergebnis 3", "gemeldet 7", "Ergebnis ", "gemeldet "}));
  ASSERT_EQ(spion.count(), 2);
  EXPECT_EQ(spion[0][0].toString(), "7");
  EXPECT_EQ(spion[1][0].toString(), "");
  EXPECT_TRUE(spaeter.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(spaeter, (std::vector<QString>{"7", ""}));
}

TEST_F(Ergebnis, ANewPresetForgetsTheFolderOfAnEarlierChoice) {
  panel.initUndStart();
  panel.tippen(panel.tastenMitte(1, kTag13));
  tippeSchicht(1);
  // The tap has already enabled OK and the new preset leaves it enabled, so OK reports the new id
  // and not the "3" of the earlier choice.
  panel.s().setDatumStr("24051303");
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24051303"}));
}

TEST_F(Ergebnis, TheSlotsEndAGlideWhereItWouldHaveComeToRest) {
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  // Reopens the calendar, drags a key 150 pixels to the right in steps of 10 and lets go, which
  // must leave the glide timer running. A failed ASSERT leaves only this lambda, not the test.
  const auto flick = [&] {
    panel.s().setStart(true);
    const QPoint mitte = panel.tastenMitte(1, 10);
    panel.druecken(mitte);
    for (int dx = 10; dx <= 150; dx += 10) panel.bewegen(mitte + QPoint(dx, 0));
    panel.loslassen(mitte + QPoint(150, 0));
    ASSERT_TRUE(o.TimerBewegung->enabled());
  };
  panel.initUndStart("24051303");
  flick();
  // The first glide runs out undisturbed and gives the resting position for comparison. The page
  // check guards against a flick that springs back to where it began.
  ASSERT_TRUE(panel.ruhe());
  const float ruhe = o.HauptPic->leftTwips();
  ASSERT_NE(panel.mittigeSeite(), 0);
  for (const bool ok : {true, false}) {
    flick();
    panel.warten(40);
    // The glide must still be under way here, or the check after the slot would prove nothing.
    ASSERT_NE(o.HauptPic->leftTwips(), ruhe);
    ok ? panel.s().TasteOK_Click() : panel.s().TasteEsc_Click();
    EXPECT_FALSE(o.TimerBewegung->enabled());
    EXPECT_EQ(o.HauptPic->leftTwips(), ruhe) << (ok ? "OK" : "Esc");
    // Waits on to show that no late tick moves the page again.
    panel.warten(200);
    EXPECT_EQ(o.HauptPic->leftTwips(), ruhe) << (ok ? "OK" : "Esc");
  }
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24051303", ""}));
}

TEST_F(Ergebnis, TheOkSlotDoesNothingWhileTheKeyIsDisabled) {
  panel.s().TasteOK_Click();  // before Init
  panel.init();
  panel.s().TasteOK_Click();
  panel.start();
  panel.s().TasteOK_Click();  // nothing chosen
  panel.tippen(panel.tastenMitte(1, kTag13));
  panel.s().TasteOK_Click();  // a day, no shift
  panel.s().setDatumStr("24051301");
  panel.s().TasteOK_Click();  // a preset the control has not looked up
  EXPECT_FALSE(Innen::oberflaeche(panel.s()).TasteOK->enabled());
  EXPECT_TRUE(panel.ergebnisse.empty());
  // Choosing a shift makes the same slot report, so the silence before came from the disabled key.
  tippeSchicht(1);
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"3"}));
}

// The host's slot may do anything with the control while the event is raised; OK and Esc are
// pressed through the window, as an operator presses them, so the key's own handling runs too.
class ErgebnisWiedereintritt : public Ergebnis {
 protected:
  // Leaves shift 1 of folder 3 chosen, so the next OK raises "3".
  void waehleOrdnerschicht() {
    panel.initUndStart();
    panel.tippen(panel.tastenMitte(1, kTag13));
    tippeSchicht(1);
    ASSERT_TRUE(Innen::oberflaeche(panel.s()).TasteOK->enabled());
  }
  // The centre is given in the control's coordinates because the mouse events go to its window.
  // The cast to a reference throws if the key is not a widget.
  QPoint mitteVon(const Taste& t) {
    const auto& w = dynamic_cast<const QWidget&>(t);
    return w.mapTo(&panel.s(), w.rect().center());
  }
  // The direct connection runs the slot inside the raising of the event, which is what these tests
  // are about.
  void beimErgebnis(std::function<void(QString&)> slot) {
    QObject::connect(&panel.s(), &PYMShiftSelect::Ergebnis, &panel.s(), std::move(slot),
                     Qt::DirectConnection);
  }
};

TEST_F(ErgebnisWiedereintritt, TheSlotDeletesTheControlOnOkAndOnEsc) {
  for (const bool ok : {true, false}) {
    // Each round needs a control of its own, because the handler deletes it. The properties are
    // set before Init and Start, so the preset is looked up and OK is enabled.
    auto* s = new PYMShiftSelect;
    s->show();
    s->setMaschinenBezeichnung("X7");
    s->setArchivAppendix("S");
    s->setArchivDir(QString::fromStdString((panel.wurzel / "Archiv").string()));
    s->setDatumStr("24051303");
    s->setInit(true);
    s->setStart(true);
    QPointer<PYMShiftSelect> wache(s);
    int gehoert = 0;
    QObject::connect(s, &PYMShiftSelect::Ergebnis, s,
                     [s, &gehoert](QString& text) {
                       ++gehoert;
                       delete s;
                       // Written after the control is gone, so the string handed to the handler
                       // must not be part of the control.
                       text = "danach";
                     },
                     Qt::DirectConnection);
    const Taste& taste = ok ? *Innen::oberflaeche(*s).TasteOK : *Innen::oberflaeche(*s).TasteEsc;
    ASSERT_TRUE(taste.enabled()) << "the preset enables OK";
    if (ok) {
      s->TasteOK_Click();
    } else {
      const auto& w = dynamic_cast<const QWidget&>(taste);
      const QPoint p = w.mapTo(s, w.rect().center());
      QTest::mouseClick(s->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    }
    EXPECT_EQ(gehoert, 1) << (ok ? "OK" : "Esc");
    EXPECT_TRUE(wache.isNull());
  }
}

TEST_F(ErgebnisWiedereintritt, TheSlotDeletesTheControlWhileTheOkKeyIsReleased) {
  waehleOrdnerschicht();
  PYMShiftSelect* s = &panel.s();
  QPointer<PYMShiftSelect> wache(s);
  const QPoint ok = mitteVon(*Innen::oberflaeche(*s).TasteOK);
  // The string is changed before the delete, so the control must not store the new value in itself
  // afterwards. From here on the test reads only the guard pointer and the panel's record.
  beimErgebnis([s](QString& text) {
    text = "geaendert";
    delete s;
  });
  QWindow* fenster = s->windowHandle();
  QTest::mousePress(fenster, Qt::LeftButton, Qt::NoModifier, ok);
  QTest::mouseRelease(fenster, Qt::LeftButton, Qt::NoModifier, ok);
  EXPECT_TRUE(wache.isNull());
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"3"}));
}

TEST_F(ErgebnisWiedereintritt, TheSlotSetsPropertiesAndTheirValuesStand) {
  waehleOrdnerschicht();
  // The handler leaves its string at "3". If that were written back after the handler, it would
  // overwrite the folder that setDatumStr has just cleared, and the second OK would report "3"
  // instead of the id.
  beimErgebnis([this](QString&) {
    panel.s().setDatumStr("24051303");
    panel.s().setDatumFormat(2);
  });
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.s().DatumStr(), "24051303");
  EXPECT_EQ(panel.s().ErgebnisOrdner(), "");
  EXPECT_EQ(panel.s().DatumFormat(), 2);
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"3", "24051303"}));
}

TEST_F(ErgebnisWiedereintritt, TheSlotOpensTheCalendarAgainOnTheNewPreset) {
  waehleOrdnerschicht();
  bool einmal = true;
  beimErgebnis([&](QString&) {
    if (!einmal) return;
    // Cleared before the calendar is reopened, so the second OK below only reports.
    einmal = false;
    panel.s().setDatumStr("24051303");
    panel.s().setInit(true);
    panel.s().setStart(true);
  });
  QTest::mouseClick(panel.s().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    mitteVon(*Innen::oberflaeche(panel.s()).TasteOK));
  // The new preset must have replaced the old choice completely: the same day with its three
  // shifts, shift 1 back to grey and shift 3 marked. Nothing in the first OK's remaining work may
  // undo this.
  const Kalender& k = Innen::kalender(panel.s());
  EXPECT_EQ(k.auswahl().Seite, 1);
  EXPECT_EQ(k.auswahl().Taste, kTag13);
  ASSERT_EQ(k.TagesAnzahl(), 3);
  EXPECT_EQ(k.o.ZeitInd(1).backColor(), kHellgrau);
  EXPECT_EQ(k.o.ZeitInd(3).backColor(), kHellblau);
  EXPECT_TRUE(k.o.TasteOK->enabled());
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"3", "24051303"}));
  EXPECT_TRUE(panel.berichte.empty());
}

TEST(Lebenszyklus, StartReadsFalseBeforeAnyAssignmentAndTerminateStopsLanguageChanges) {
  Panel panel;
  EXPECT_FALSE(panel.s().Start());
  panel.texte.texte["de"]["@Standard.205"] = "Mai";
  panel.initUndStart();
  EXPECT_TRUE(panel.s().Start());
  Innen::beenden(panel.s());
  EXPECT_TRUE(Innen::beendet(panel.s()));
  // German has a text for this caption, so "May" staying on shows that the ended control no longer
  // follows the language.
  panel.texte.setSprache("de");
  EXPECT_EQ(Innen::oberflaeche(panel.s()).TextMonat(100).text(), "May");
}

}  // namespace
}  // namespace pym::test
