#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "calendar/Kalender.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// May 2024 with today the 20th: page 1 is May, which starts on a Wednesday, so day 13 is key 16.
constexpr int kTag13 = 16;

class Ergebnis : public ::testing::Test {
 protected:
  Panel panel;
  void SetUp() override {
    panel.schicht(3, "130524", "01", "S;06:00:00;14:00:00");
    panel.schicht(3, "130524", "02", "S;14:00:00;22:00:00");
    panel.schicht(0, "130524", "03", "S;22:00:00;06:00:00");
  }
  void tippeSchicht(int n) { panel.tippen(panel.schichtMitte(n)); }
};

TEST_F(Ergebnis, OkReportsTheFolderOfANumberedFolderShiftAndTheIdOfAnArchiveShift) {
  panel.initUndStart();
  panel.tippen(panel.tastenMitte(1, kTag13));
  tippeSchicht(2);
  ASSERT_TRUE(Innen::oberflaeche(panel.s()).TasteOK->enabled());
  panel.s().TasteOK_Click();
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
                     folge.push_back("Ergebnis " + s);
                     s = s.isEmpty() ? "vom Host" : "7";
                   },
                   Qt::DirectConnection);
  QObject::connect(&panel.s(), &PYMShiftSelect::ErgebnisGemeldet, &panel.s(),
                   [&folge](const QString& s) { folge.push_back("gemeldet " + s); });
  QObject empfaenger;
  std::vector<QString> spaeter;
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
  panel.s().setDatumStr("24051303");
  panel.s().TasteOK_Click();
  EXPECT_EQ(panel.ergebnisse, (std::vector<QString>{"24051303"}));
}

TEST_F(Ergebnis, OkAndEscStopAGlideAndTheStripStaysWhereItIs) {
  panel.initUndStart();
  const QPoint mitte = panel.tastenMitte(1, 10);
  panel.druecken(mitte);
  for (int dx = 10; dx <= 150; dx += 10) panel.bewegen(mitte + QPoint(dx, 0));
  panel.loslassen(mitte + QPoint(150, 0));
  ASSERT_TRUE(Innen::oberflaeche(panel.s()).TimerBewegung->enabled());
  panel.warten(40);
  const float links = Innen::oberflaeche(panel.s()).HauptPic->left();
  panel.s().TasteEsc_Click();
  EXPECT_FALSE(Innen::oberflaeche(panel.s()).TimerBewegung->enabled());
  panel.warten(200);
  EXPECT_FLOAT_EQ(Innen::oberflaeche(panel.s()).HauptPic->left(), links);
  EXPECT_EQ(panel.ergebnisse.size(), 1u);
}

TEST(Lebenszyklus, StartReadsFalseBeforeAnyAssignmentAndTerminateStopsLanguageChanges) {
  Panel panel;
  EXPECT_FALSE(panel.s().Start());
  panel.texte.texte["de"]["@Standard.205"] = "Mai";
  panel.initUndStart();
  EXPECT_TRUE(panel.s().Start());
  Innen::beenden(panel.s());
  EXPECT_TRUE(Innen::beendet(panel.s()));
  panel.texte.setSprache("de");
  EXPECT_EQ(Innen::oberflaeche(panel.s()).TextMonat(100).text(), "May");
}

}  // namespace
}  // namespace pym::test
